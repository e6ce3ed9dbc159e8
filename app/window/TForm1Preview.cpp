// The preview in Memo1 and the copy to the clipboard.
#include <optional>
#include <variant>

#include "app/platform/MemoryLimit.h"
#include "app/preview/ClipboardText.h"
#include "app/widgets/WaitCursor.h"
#include "app/window/ListRequest.h"
#include "app/window/TForm1.h"
#include "series/IntegerText.h"
#include "series/SeriesGenerator.h"
#include "ui_TForm1.h"

using series::SeriesOutcome;
using series::SeriesWritten;

namespace {

// What the memo shows when the setting failed its check.
constexpr const char* kCheckFailedText = "???";

}  // namespace

void TForm1::UpdatePreview(bool Interactive)
{
    // The list is written in the clipboard's form, so that the Copy button can share it.
    ClipboardText Text(GenerationByteLimit());
    ListRequest request;
    const std::optional<SeriesOutcome> outcome =
        RunGeneration(Interactive, [&](const series::SERIES_SETTING& Local, const series::ScreenFacts& screen,
                                       const series::SeriesOptions& options) {
            request = RequestOf(Local, screen, options);
            // Lines too long to show are cut, and then the list is not the one Copy writes.
            series::SeriesOptions shownOptions = options;
            shownOptions.shown = true;
            return series::GenerateSeries(Local, screen, shownOptions, Text);
        });
    if (!outcome)
        return;
    const auto* written = std::get_if<SeriesWritten>(&*outcome);
    // A cancelled width question and a list without lines leave the memo empty.
    QByteArray shown;
    if (written)
        shown = Text.Text();
    else if (std::holds_alternative<series::CheckFailure>(*outcome))
        shown = kCheckFailedText;
    memoRequest_ = written && !written->cut ? std::optional<ListRequest>(request) : std::nullopt;
    ui->Memo1->setContents(std::move(shown));
    ui->Memo1->selectFirstLine();
}

bool TForm1::CopyToClipboard()
{
    // From the first generation to the end, prompts included, on every path.
    std::optional<WaitCursor> wait;
    ClipboardText text(GenerationByteLimit());
    const std::optional<SeriesOutcome> outcome =
        RunGeneration(true, UnderWaitCursor(wait, [&](const series::SERIES_SETTING& Local,
                                                       const series::ScreenFacts& screen,
                                                       const series::SeriesOptions& options) {
            // The memo shows this very list in full: the clipboard shares its bytes.
            if (memoRequest_ && *memoRequest_ == RequestOf(Local, screen, options)) {
                text.Take(ui->Memo1->contents());
                return SeriesOutcome(SeriesWritten{});
            }
            return series::GenerateSeries(Local, screen, options, text);
        }));
    if (!outcome || !std::holds_alternative<SeriesWritten>(*outcome) || text.Empty())
        return false;
    text.PutOnClipboard();
    return true;
}

void TForm1::Btn_PreviewClick() { UpdatePreview(true); }

// 64 bits: a count and a sub-address count read from a file may overflow 32. Of a list
// that was written, so it fits in memory, and so does this count of its entries.
int64_t TForm1::ListLineCount() const
{
    const int64_t lines = Current.SubAdd_Enable ? int64_t{values_.ScrCount} * values_.ScrSubAddCount : values_.ScrCount;
    return lines * listOptions_.repeat;
}

void TForm1::Btn_CopyClick()
{
    if (!CopyToClipboard())
        return;
    ShowMessage("ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = " + series::IntToStr(ListLineCount()) + " )");
}
