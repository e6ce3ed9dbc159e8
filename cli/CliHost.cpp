#include "CliHost.h"

#include "IntegerText.h"

CliHost::CliHost(SERIES_SETTING& screen, bool widenDigits)
    : screen_(screen), widenDigits_(widenDigits)
{
}

void CliHost::ShowMessage(const std::string& text)
{
    messages_.push_back(text);
}

int CliHost::AskYesNoCancel(const std::string&, const std::string&)
{
    return widenDigits_ ? BoxAnswer::Yes : BoxAnswer::No;
}

// There is no focus to move on a command line; the edit tells which option to name.
void CliHost::SetFocus(HostEdit edit)
{
    focus_ = edit;
}

// The step always has a value here, so its edit is never empty.
std::string CliHost::IncrementText()
{
    return IntToStr(screen_.Increment);
}

// The sub-address count is given exactly when sub-addresses are on.
std::string CliHost::SubAddressMaxCountText()
{
    return screen_.SubAdd_Enable ? IntToStr(screen_.SubAdd_Count) : std::string();
}

int32_t CliHost::PaddingOnScreen()
{
    return screen_.Padding;
}

int32_t CliHost::DigitsOnScreen()
{
    return screen_.Digits;
}

bool CliHost::SubAddressOnScreen()
{
    return screen_.SubAdd_Enable;
}

// Read leniently, as the window reads its digit edit.
void CliHost::SetDigitsText(const std::string& text)
{
    screen_.Digits = StrToIntDef(text, 0);
}

// The setting is the screen: there is nothing else to re-read.
void CliHost::ReadScreen() {}

// No window, no messages to dispatch.
void CliHost::ProcessMessages() {}
