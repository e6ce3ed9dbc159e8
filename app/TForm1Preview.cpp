// The preview in Memo1 and the copy to the clipboard.
#include <optional>
#include <variant>

#include "ClipboardText.h"
#include "IntegerText.h"
#include "MemoryLimit.h"
#include "SeriesGenerator.h"
#include "TForm1.h"
#include "WaitCursor.h"
#include "ui_TForm1.h"

namespace {

// What the memo shows when the setting failed its check.
constexpr const char* kCheckFailedText = "???";

}  // namespace

void TForm1::UpdatePreview(bool Interactive)
{
    std::string Text;
    const std::optional<SeriesOutcome> outcome = RunGeneration(
        Interactive, [&](const SERIES_SETTING& Local, const ScreenFacts& screen, const SeriesOptions& options) {
            SeriesText made = MakeSeries(Local, screen, options, GenerationByteLimit());
            Text = std::move(made.text);
            return made.outcome;
        });
    if (!outcome)
        return;
    // A cancelled width question and a list without lines leave the memo empty.
    if (std::holds_alternative<CheckFailure>(*outcome))
        Text = kCheckFailedText;
    ui->Memo1->setContents(std::move(Text));
    ui->Memo1->selectFirstLine();
}

bool TForm1::CopyToClipboard()
{
    // From the first generation to the end, prompts included, on every path.
    std::optional<WaitCursor> wait;
    ClipboardText text(GenerationByteLimit());
    const std::optional<SeriesOutcome> outcome =
        RunGeneration(true, [&](const SERIES_SETTING& Local, const ScreenFacts& screen, const SeriesOptions& options) {
            if (!wait)
                wait.emplace();
            return GenerateSeries(Local, screen, options, text);
        });
    if (!outcome || !std::holds_alternative<SeriesWritten>(*outcome) || text.Empty())
        return false;
    text.PutOnClipboard();
    return true;
}

void TForm1::Btn_PreviewClick() { UpdatePreview(true); }

// 64 bits: a count and a sub-address count read from a file may overflow 32.
int64_t TForm1::ListLineCount() const
{
    return Current.SubAdd_Enable ? int64_t{values_.ScrCount} * values_.ScrSubAddCount : values_.ScrCount;
}

void TForm1::Btn_CopyClick()
{
    if (!CopyToClipboard())
        return;
    ShowMessage("ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = " + IntToStr(ListLineCount()) + " )");
}
