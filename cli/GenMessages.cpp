#include "GenMessages.h"

using series::SettingField;

namespace {

// The window moves the focus to the edit to mend; a command line names the option.
const char* OptionRule(SettingField field)
{
    switch (field) {
    case SettingField::StartNo:
        return "--start is needed";
    case SettingField::DataCount:
        return "--count must not be 0";
    case SettingField::Increment:
        return "--step is needed";
    case SettingField::Digits:
        return "--digits must not be 0 with --pad space or zero";
    case SettingField::SubAddressMaxCount:
        return "--sub is needed";
    }
    return "";
}

}  // namespace

std::string RefusalMessage(const std::string& windowMessage, SettingField field)
{
    if (windowMessage.empty())
        return OptionRule(field);
    return windowMessage + " (" + OptionRule(field) + ")";
}

std::string NumberRefusalMessage(const std::string& option, const std::string& conversionMessage)
{
    return conversionMessage + " (" + option + " in radix 10 must be a whole number from -2147483648 to 2147483647)";
}
