#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SeriesHost.h"
#include "SeriesSetting.h"

// The generator's host when there is no window: the "screen" is the setting itself.
// Messages, and the edit a failed check moves the focus to, are kept for the caller
// to report; the width question is answered Yes (widen the digit count) or No (write
// longer numbers in full) as decided up front.
class CliHost : public SeriesHost {
public:
    // `screen` must outlive the host; a digit-count correction is written into it.
    CliHost(SERIES_SETTING& screen, bool widenDigits);

    const std::vector<std::string>& Messages() const { return messages_; }
    const std::optional<HostEdit>& Focus() const { return focus_; }

    void ShowMessage(const std::string& text) override;
    int AskYesNoCancel(const std::string& text, const std::string& caption) override;
    void SetFocus(HostEdit edit) override;
    std::string IncrementText() override;
    std::string SubAddressMaxCountText() override;
    int32_t PaddingOnScreen() override;
    int32_t DigitsOnScreen() override;
    bool SubAddressOnScreen() override;
    void SetDigitsText(const std::string& text) override;
    void ReadScreen() override;
    void ProcessMessages() override;

private:
    SERIES_SETTING& screen_;
    bool widenDigits_;
    std::vector<std::string> messages_;
    std::optional<HostEdit> focus_;
};
