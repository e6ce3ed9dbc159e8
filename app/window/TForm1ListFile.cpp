// The whole list into a file the user names: what the copy puts on the clipboard,
// streamed to the file in code page 932 or UTF-8, with CR LF line ends.
#include <QAction>

#include <stdexcept>
#include <system_error>
#include <variant>

#include "app/dialogs/Dialogs.h"
#include "app/widgets/WaitCursor.h"
#include "app/window/TForm1.h"
#include "series/IntegerText.h"
#include "storage/FileBytes.h"
#include "storage/ListFile.h"
#include "storage/ListFileName.h"
#include "storage/ListTextCp932.h"
#include "ui_TForm1.h"

using storage::ListText;

namespace {

// Code page 932 first: the Windows programs these lists are pasted into read it.
const std::vector<std::string> kListFileFilters = {"ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt)", "ﾃｷｽﾄﾌｧｲﾙ UTF-8 (*.txt)"};
constexpr std::size_t kShiftJisType = 0;
constexpr const char* kListFileSuffix = "txt";

std::string FieldName(ListText text)
{
    switch (text) {
    case ListText::Prefix:
        return "'ﾌﾟﾚﾌｨｯｸｽ'";
    case ListText::Suffix:
        return "'ｻﾌｨｯｸｽ'";
    case ListText::Delimiter:
        return "'ｻﾌﾞｱﾄﾞﾚｽ'-'区切り'";
    }
    return "";
}

// A text of the setting that code page 932 cannot hold; only a text the program
// wrote into an edit can, as the edits take no such character from the user.
class UnencodableListText : public std::runtime_error {
public:
    explicit UnencodableListText(ListText text)
        : std::runtime_error(FieldName(text) + "にShift-JISで保存できない文字があります。\nUTF-8で保存して下さい。")
    {
    }
};

}  // namespace

void TForm1::AddListActions()
{
    // Ctrl+S anywhere in the window, and an entry of the memo's context menu.
    Act_SaveList = new QAction(QStringLiteral("ﾌｧｲﾙに保存..."), this);
    Act_SaveList->setShortcut(QKeySequence::Save);
    Act_SaveList->setShortcutContext(Qt::WindowShortcut);
    addAction(Act_SaveList);
    ui->Memo1->addAction(Act_SaveList);
}

bool TForm1::SaveListToFile()
{
    // The dialog suggests a name for the list on the screen.
    ReadScreen();
    const std::optional<TypedFileName> file = dialogs_.SaveTypedFileName(
        kListFileFilters, kListFileSuffix, {storage::SuggestedListFileName(Current, kListFileSuffix), listFileType_});
    if (!file)
        return false;
    listFileType_ = file->type;
    // From the first generation to the end, prompts included, as for the copy.
    std::optional<WaitCursor> wait;
    storage::ListFile list(file->name);
    try {
        const std::optional<series::SeriesOutcome> outcome =
            RunGeneration(true, UnderWaitCursor(wait, [&](const series::SERIES_SETTING& Local,
                                                           const series::ScreenFacts& screen,
                                                           const series::SeriesOptions& options) {
                series::SERIES_SETTING setting = Local;
                if (file->type == kShiftJisType) {
                    if (const std::optional<ListText> failed = storage::EncodeListTextsCp932(setting))
                        throw UnencodableListText(*failed);
                }
                return series::GenerateSeries(setting, screen, options, list);
            }));
        // Nothing to write leaves the file alone, as the copy leaves the clipboard.
        if (!outcome || !std::holds_alternative<series::SeriesWritten>(*outcome) || list.Bytes() == 0)
            return false;
        list.Commit();
        return true;
    } catch (const UnencodableListText& e) {
        ShowMessage(e.what());
    } catch (const std::system_error& e) {
        ShowMessage(storage::SaveFailureMessage(file->name, e.code()));
    }
    return false;
}

void TForm1::Act_SaveListExecute()
{
    if (SaveListToFile())
        ShowMessage("ﾃﾞｰﾀをﾌｧｲﾙに保存しました。\n( ｶｳﾝﾄ = " + series::IntToStr(ListLineCount()) + " )");
}
