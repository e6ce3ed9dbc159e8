// The whole list into a file the user names: what the copy puts on the clipboard,
// streamed to the file in the list area's encoding, or code page 932 or UTF-8 as the
// user picks, with the line ends of the list area (CR LF unless it asks for LF).
#include <QAction>

#include <algorithm>
#include <iterator>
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

using storage::ListEncoding;
using storage::ListText;

namespace {

// The file types offered while the list area leaves the encoding to the program: code
// page 932 first, as the Windows programs these lists are pasted into read it.
constexpr ListEncoding kProgramsEncodings[] = {ListEncoding::Cp932, ListEncoding::Utf8};
constexpr const char* kListFileSuffix = "txt";

std::string FilterOf(ListEncoding encoding)
{
    switch (encoding) {
    case ListEncoding::Cp932:
        return "ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt)";
    case ListEncoding::Utf8:
        return "ﾃｷｽﾄﾌｧｲﾙ UTF-8 (*.txt)";
    case ListEncoding::Utf8Bom:
        return "ﾃｷｽﾄﾌｧｲﾙ UTF-8 BOM付 (*.txt)";
    case ListEncoding::Utf16Le:
        return "ﾃｷｽﾄﾌｧｲﾙ UTF-16LE (*.txt)";
    }
    return "";
}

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

// A text of the list that code page 932 cannot hold; only a text the program wrote
// into an edit, or a preset of the user's, can, as the edits take no such character
// from the user.
class UnencodableListText : public std::runtime_error {
public:
    explicit UnencodableListText(const std::string& field)
        : std::runtime_error(field + "にShift-JISで保存できない文字があります。\nUTF-8で保存して下さい。")
    {
    }
};

std::string FieldName(storage::FormatText text)
{
    switch (text) {
    case storage::FormatText::Join:
        return "'列区切り'";
    case storage::FormatText::Template:
        return "'ﾃﾝﾌﾟﾚｰﾄ'";
    case storage::FormatText::Header:
        break;
    }
    return "'ﾍｯﾀﾞｰ'";
}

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
    // The dialog suggests a name for the list on the screen, and offers the one file type
    // the list area names, so that the file is what the area says; without one, the two
    // of the program, the one last picked first.
    ReadScreen();
    const std::optional<ListEncoding> named = listOptions_.encoding;
    std::vector<std::string> filters;
    if (named)
        filters.push_back(FilterOf(*named));
    else
        std::transform(std::begin(kProgramsEncodings), std::end(kProgramsEncodings), std::back_inserter(filters),
                       FilterOf);
    const std::optional<TypedFileName> file = dialogs_.SaveTypedFileName(
        filters, kListFileSuffix,
        {storage::SuggestedListFileName(Current, kListFileSuffix), named ? 0 : listFileType_});
    if (!file)
        return false;
    if (!named)
        listFileType_ = file->type;
    const ListEncoding encoding = named ? *named : kProgramsEncodings[file->type];
    // From the first generation to the end, prompts included, as for the copy.
    std::optional<WaitCursor> wait;
    storage::ListFile list(file->name, encoding);
    try {
        const std::optional<series::SeriesOutcome> outcome =
            RunGeneration(true, UnderWaitCursor(wait, [&](const series::SERIES_SETTING& Local,
                                                           const series::ScreenFacts& screen,
                                                           const series::SeriesOptions& options) {
                series::SERIES_SETTING setting = Local;
                series::SeriesOptions written = options;
                if (encoding == ListEncoding::Cp932) {
                    if (const std::optional<ListText> failed = storage::EncodeListTextsCp932(setting))
                        throw UnencodableListText(FieldName(*failed));
                    if (const std::optional<storage::FormatTextAt> failed =
                            storage::EncodeFormatTextsCp932(written.format))
                        throw UnencodableListText(FieldName(failed->text));
                }
                return series::GenerateSeries(setting, screen, written, list);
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
