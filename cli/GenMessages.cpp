#include "GenMessages.h"

namespace {

// The window moves the focus to the edit to mend; a command line names the option.
const char* OptionRule(HostEdit edit)
{
    switch (edit) {
    case HostEdit::StartNo:
        return "--start is needed";
    case HostEdit::DataCount:
        return "--count must not be 0";
    case HostEdit::Increment:
        return "--step is needed";
    case HostEdit::Digits:
        return "--digits must not be 0 with --pad space or zero";
    case HostEdit::SubAddressMaxCount:
        return "--sub is needed";
    }
    return "";
}

}  // namespace

std::string RefusalMessage(const std::string& windowMessage, HostEdit edit)
{
    if (windowMessage.empty())
        return OptionRule(edit);
    return windowMessage + " (" + OptionRule(edit) + ")";
}

std::string StartRefusalMessage(const std::string& conversionMessage)
{
    return conversionMessage + " (--start in radix 10 must be a whole number from -2147483648 to 2147483647)";
}
