// Generations under way: the exchange with the user around the generator, the
// window's messages pumped while long lists are built, so every handler, a close
// included, can run nested inside one, and the progress of long work.
#include <QTimer>

#include <new>
#include <variant>

#include "app/dialogs/Dialogs.h"
#include "app/widgets/GenerationProgress.h"
#include "app/widgets/WaitCursor.h"
#include "app/window/TForm1.h"
#include "series/IntegerText.h"
#include "ui_TForm1.h"

using series::IntToStr;
using series::ScreenFacts;
using series::SeriesOutcome;
using series::SettingField;

namespace {

// Lists of more than this many values let the window's messages run while they are
// written, so every handler can run nested inside them.
constexpr int32_t kMessagePumpCount = 50000;

std::string TooLargeText(uint64_t bytes)
{
    constexpr uint64_t kMegabyte = uint64_t{1000} * 1000;
    return "ﾃﾞｰﾀが大きすぎるため作成できません。(約" + IntToStr(static_cast<int64_t>((bytes + kMegabyte - 1) / kMegabyte)) +
           "MB)\nｶｳﾝﾄを減らして下さい。";
}

std::string WidthQuestion(const series::WidthTooSmall& width)
{
    return "作成されるﾃﾞｰﾀの桁数が設定の桁数を超えます。(最大長:" + IntToStr(width.longest) + "桁 ⇔ 設定:" +
           IntToStr(width.digits) + "桁)\n補正しますか?";
}

}  // namespace

TForm1::SeriesAttempt TForm1::UnderWaitCursor(std::optional<WaitCursor>& wait, SeriesAttempt attempt)
{
    return [&wait, attempt = std::move(attempt)](const series::SERIES_SETTING& Local, const ScreenFacts& screen,
                                                 const series::SeriesOptions& options) {
        if (!wait)
            wait.emplace();
        return attempt(Local, screen, options);
    };
}

std::optional<SeriesOutcome> TForm1::RunGeneration(bool Interactive, const SeriesAttempt& attempt)
{
    struct Frame {
        TForm1& form;
        explicit Frame(TForm1& f) : form(f) { ++form.generations_; }
        ~Frame()
        {
            if (--form.generations_ == 0 && form.closeRequested_) {
                form.closeRequested_ = false;
                QTimer::singleShot(0, &form, &QWidget::close);
            }
        }
    } frame(*this);
    try {
        SeriesOutcome outcome = GenerateWithUser(Interactive, attempt);
        if (std::holds_alternative<series::SeriesStopped>(outcome))
            return std::nullopt;
        return outcome;
    } catch (const series::SeriesTooLarge& e) {
        dialogs_.Error(TooLargeText(e.Bytes()));
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        dialogs_.Error("ﾒﾓﾘが不足しているため作成できません。");
        return std::nullopt;
    }
}

SeriesOutcome TForm1::GenerateWithUser(bool Interactive, const SeriesAttempt& attempt)
{
    series::SeriesOptions options;
    options.Interactive = Interactive;
    // The quiet previews that follow typing are short; the rest is work the user waits for.
    GenerationProgress progress(this, Interactive, QStringLiteral("連番を作成しています..."));
    for (;;) {
        ReadScreen();
        // A copy of its own: the handlers that run meanwhile replace Current.
        const series::SERIES_SETTING Local = Current;
        const ScreenFacts screen = CheckedScreen();
        // The list area's options lay the lines out; what they cannot make is refused as
        // the check refuses a setting: the memo shows "???" and the copy writes nothing.
        if (const std::optional<ListFailure> failure = ListFormat(Local, screen, options.format)) {
            if (Interactive) {
                ShowMessage(failure->message);
                if (failure->field->isVisible())
                    failure->field->setFocus();
            }
            return series::CheckFailure{failure->message, series::SettingField::StartNo, Interactive, false};
        }
        // Stops when the user cancels, or when a close waits for the running generations.
        options.progress = [&, pump = Local.Count > kMessagePumpCount](int64_t written, int64_t inAll) {
            return progress.Report(written, inAll, pump) && !closeRequested_;
        };
        SeriesOutcome outcome = attempt(Local, screen, options);
        if (const auto* failure = std::get_if<series::CheckFailure>(&outcome)) {
            if (failure->showMessage)
                ShowMessage(failure->message);
            if (failure->moveFocus)
                FocusField(failure->field);
            return outcome;
        }
        const auto* width = std::get_if<series::WidthTooSmall>(&outcome);
        if (!width)
            return outcome;
        switch (dialogs_.AskYesNoCancel(WidthQuestion(*width), "桁数補正確認")) {
        case BoxAnswer::Yes:
            // The edit's change handling runs at once: a quiet preview with the new count.
            ui->Edt_Digits->setText(QString::fromStdString(IntToStr(width->longest)));
            ReadScreen();
            break;  // and round again with the screen as it now is
        case BoxAnswer::Cancel:
            ShowMessage("連番作成を中止しました。");
            return outcome;
        default:  // No, or any other answer: the same setting, longer numbers in full
            options.width = series::WidthAnswer::KeepAsIs;
            return attempt(Local, screen, options);
        }
    }
}

ScreenFacts TForm1::CheckedScreen() const
{
    ScreenFacts screen;
    screen.incrementEmpty = ui->Edt_Increment->text().isEmpty();
    screen.subAddressCountEmpty = ui->Edt_SubAddress_MaxCount->text().isEmpty();
    screen.padding = values_.ScrPadding;
    screen.digits = values_.ScrDigits;
    screen.subAddressOn = values_.ScrSubAddOn;
    return screen;
}

// Before the window is shown Qt only notes the focus widget, which is all a move
// at start-up needs.
void TForm1::FocusField(SettingField field)
{
    switch (field) {
    case SettingField::StartNo:
        ui->Edt_StartNo->setFocus();
        break;
    case SettingField::DataCount:
        ui->Edt_DataCount->setFocus();
        break;
    case SettingField::Increment:
        ui->Edt_Increment->setFocus();
        break;
    case SettingField::Digits:
        ui->Edt_Digits->setFocus();
        break;
    case SettingField::SubAddressMaxCount:
        ui->Edt_SubAddress_MaxCount->setFocus();
        break;
    }
}
