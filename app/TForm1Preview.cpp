// The preview in Memo1 and the copy to the clipboard.
#include <optional>

#include "ClipboardText.h"
#include "IntegerText.h"
#include "MemoryLimit.h"
#include "SeriesGenerator.h"
#include "TForm1.h"
#include "WaitCursor.h"

void TForm1::UpdatePreview(bool Interactive)
{
    std::string Text;
    const bool finished = RunGeneration([&] {
        do {
            ReadScreen();
            const SERIES_SETTING Local = Current;
            Text = MakeSeries(Local, Interactive, *this, GenerationByteLimit());
        } while (Text == kRetry);
    });
    if (!finished)
        return;
    Memo1->setContents(std::move(Text));
    Memo1->selectFirstLine();
}

bool TForm1::CopyToClipboard()
{
    // From the first generation to the end, prompts included, on every path.
    std::optional<WaitCursor> wait;
    ClipboardText text(GenerationByteLimit());
    SeriesOutcome outcome = SeriesOutcome::CheckFailed;
    const bool finished = RunGeneration([&] {
        do {
            ReadScreen();
            if (!wait)
                wait.emplace();
            outcome = GenerateSeries(Current, true, *this, text);
        } while (outcome == SeriesOutcome::Retry);
    });
    if (!finished || outcome != SeriesOutcome::Written || text.Empty())
        return false;
    text.PutOnClipboard();
    return true;
}

void TForm1::Btn_PreviewClick() { UpdatePreview(true); }

void TForm1::Btn_CopyClick()
{
    if (!CopyToClipboard())
        return;
    // 64 bits: a count and a sub-address count read from a file may overflow 32.
    const int64_t lines = Current.SubAdd_Enable ? int64_t{ScrCount} * ScrSubAddCount : ScrCount;
    ShowMessage("ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = " + IntToStr(lines) + " )");
}
