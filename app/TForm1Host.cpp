// What the generator asks of the window.
#include "Dialogs.h"
#include "TForm1.h"

void TForm1::ShowMessage(const std::string& text) { dialogs_.Notice(text); }

int TForm1::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    return dialogs_.AskYesNoCancel(text, caption);
}

// Before the window is shown Qt only notes the focus widget, which is all a move
// at start-up needs.
void TForm1::SetFocus(HostEdit edit)
{
    switch (edit) {
    case HostEdit::StartNo:
        Edt_StartNo->setFocus();
        break;
    case HostEdit::DataCount:
        Edt_DataCount->setFocus();
        break;
    case HostEdit::Increment:
        Edt_Increment->setFocus();
        break;
    case HostEdit::Digits:
        Edt_Digits->setFocus();
        break;
    case HostEdit::SubAddressMaxCount:
        Edt_SubAddress_MaxCount->setFocus();
        break;
    }
}

std::string TForm1::IncrementText() { return Edt_Increment->text().toStdString(); }

std::string TForm1::SubAddressMaxCountText() { return Edt_SubAddress_MaxCount->text().toStdString(); }

int32_t TForm1::PaddingOnScreen() { return ScrPadding; }

int32_t TForm1::DigitsOnScreen() { return ScrDigits; }

bool TForm1::SubAddressOnScreen() { return ScrSubAddOn; }

void TForm1::SetDigitsText(const std::string& text) { Edt_Digits->setText(QString::fromStdString(text)); }
