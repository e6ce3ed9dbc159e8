#pragma once

#include <cstdint>
#include <string>

// The edits the generator moves the focus to.
enum class HostEdit { StartNo, DataCount, Increment, Digits, SubAddressMaxCount };

// Answers of the message boxes, with the values of the original program.
namespace BoxAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace BoxAnswer

// What the generator needs of the window: the window implements it, the command
// line and the tests provide their own.
class SeriesHost {
public:
    virtual ~SeriesHost() = default;

    // Modal notice with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // Modal question with Yes, No and Cancel (Yes the default, no icon); returns a BoxAnswer.
    virtual int AskYesNoCancel(const std::string& text, const std::string& caption) = 0;
    virtual void SetFocus(HostEdit edit) = 0;
    // Current texts of Edt_Increment and Edt_SubAddress_MaxCount, as typed.
    virtual std::string IncrementText() = 0;
    virtual std::string SubAddressMaxCountText() = 0;
    // The screen values ScrPadding, ScrDigits and ScrSubAddOn.
    virtual int32_t PaddingOnScreen() = 0;
    virtual int32_t DigitsOnScreen() = 0;
    virtual bool SubAddressOnScreen() = 0;
    // Writes Edt_Digits; its ordinary change handling runs at once.
    virtual void SetDigitsText(const std::string& text) = 0;
    // Re-reads the controls into the screen values and Current.
    virtual void ReadScreen() = 0;
    // Dispatches pending window messages during long generations.
    virtual void ProcessMessages() = 0;
};
