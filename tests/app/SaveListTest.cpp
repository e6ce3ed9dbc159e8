// The save of the whole list to a file: Ctrl+S and the memo's menu, the two file types,
// and a file left as it was whenever nothing is saved.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <filesystem>

#include "tests/app/FormFixture.h"

namespace {

// The order of the two filters gives the file types their indexes: Shift-JIS is 0 and UTF-8 is 1,
// the value of kUtf8.
const Box kSaveDialog{Box::SaveFile, "ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt);;ﾃｷｽﾄﾌｧｲﾙ UTF-8 (*.txt)", "txt"};
constexpr std::size_t kUtf8 = 1;

Box SavedNotice(const char* count)
{
    return {Box::Notice, std::string("ﾃﾞｰﾀをﾌｧｲﾙに保存しました。\n( ｶｳﾝﾄ = ") + count + " )", ""};
}

class SaveListTest : public FormTest {
protected:
    // The key goes straight to the named edit, so a test can pick one whose own key handling might
    // swallow the shortcut.
    void PressCtrlS(const QString& edit = QStringLiteral("Edt_Prefix"))
    {
        QTest::keyClick(Edit(edit), Qt::Key_S, Qt::ControlModifier);
    }
    // Files a save may leave behind beside the list.
    bool TemporaryFileLeft() const
    {
        // Looks only at the list's own folder, not into subfolders, and goes by a part of the
        // name, so whatever else the name holds does not matter.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().find(".kuiretto-") != std::string::npos)
                return true;
        return false;
    }

    // Base class members are constructed before this one, so `folder` is ready here. Tests that
    // need an older file at this path write it themselves.
    std::string path = folder.File("list.txt");
};

TEST_F(SaveListTest, CtrlSSavesTheWholeListInCodePage932WithCrLfAndReportsItsLines)
{
    Write("Edt_Prefix", "ﾃﾞｰﾀ");
    Write("Edt_DataCount", "3");
    dialogs.fileNames = {path};
    PressCtrlS();
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, SavedNotice("3")}));
    // The literals are split before each digit because a hex escape takes every hex digit after
    // it: "\xC00" would be one escape, not the byte C0 and a "0". In code page 932 the four
    // half-width characters ﾃﾞｰﾀ take one byte each.
    EXPECT_EQ(FileContents(path), "\xC3\xDE\xB0\xC0" "0\r\n" "\xC3\xDE\xB0\xC0" "1\r\n" "\xC3\xDE\xB0\xC0" "2\r\n");
    EXPECT_FALSE(TemporaryFileLeft());
}

TEST_F(SaveListTest, TheUtf8FileTypeSavesUtf8)
{
    Write("Edt_Prefix", "ﾃﾞｰﾀ");
    Write("Edt_DataCount", "2");
    dialogs.fileNames = {path};
    // The same kind of list as above; only the type picked in the dialog differs, and it alone
    // decides the encoding.
    dialogs.fileTypes = {kUtf8};
    PressCtrlS();
    EXPECT_EQ(FileContents(path), Lines({"ﾃﾞｰﾀ0", "ﾃﾞｰﾀ1"}));
}

TEST_F(SaveListTest, TheDialogSuggestsANameForTheListOnTheScreen)
{
    // Three dialogs, each cancelled: the suggestion is recorded although nothing is saved.
    dialogs.fileNames = {std::nullopt, std::nullopt, std::nullopt};
    PressCtrlS();
    Write("Edt_DataCount", "100");
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(series::IndexOf(series::Padding::Zeros));
    PressCtrlS();
    // What the screen shows, not yet read by any handler.
    Write("Edt_DataCount", "0");
    PressCtrlS();
    // The name joins the first and last text of the list: 10 lines from 0 give D0-D9, and 100
    // lines padded to three digits give D000-D099. A count of 0 has no first line, so the name is
    // empty.
    EXPECT_EQ(dialogs.suggested, (std::vector<TypedFileName>{{"D0-D9.txt", 0}, {"D000-D099.txt", 0}, {"", 0}}));
}

TEST_F(SaveListTest, TheFileTypePickedIsOfferedFirstAtTheNextSaves)
{
    Write("Edt_DataCount", "2");
    dialogs.fileNames = {path, std::nullopt, path};
    // One type fewer than there are names: the third dialog has none queued and goes with the type
    // it was offered.
    dialogs.fileTypes = {kUtf8, 0};
    PressCtrlS();
    PressCtrlS();  // cancelled with the first type picked: the one saved with stays
    // The first save held ASCII only, which is the same in both encodings. This prefix makes the
    // bytes of the third save tell them apart.
    Write("Edt_Prefix", "ﾃﾞｰﾀ");
    PressCtrlS();  // the type not touched
    // Stops the test here if a dialog is missing, as the lines below index the list.
    ASSERT_EQ(dialogs.suggested.size(), 3u);
    EXPECT_EQ(dialogs.suggested[0].type, 0u);
    EXPECT_EQ(dialogs.suggested[1].type, kUtf8);
    EXPECT_EQ(dialogs.suggested[2].type, kUtf8);
    EXPECT_EQ(FileContents(path), Lines({"ﾃﾞｰﾀ0", "ﾃﾞｰﾀ1"}));  // UTF-8
}

TEST_F(SaveListTest, CtrlSWorksFromAFieldThatFiltersItsKeys)
{
    dialogs.fileNames = {path};
    PressCtrlS("Edt_StartNo");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, SavedNotice("10")}));
    // The S was neither typed into the number field nor lost: the list of 10 was saved and the
    // text is unchanged.
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "0");
}

TEST_F(SaveListTest, TheMemosContextMenuOffersTheSave)
{
    Write("Edt_SubAddress_MaxCount", "16");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    // A scroll area gets its context menu events through its viewport, so the event is sent there
    // and not to the memo itself.
    QWidget* viewport = Memo()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    // sendEvent() has returned and the menu is still there as a child of the memo, so the menu
    // must not be run in a blocking loop of its own.
    auto* menu = Memo()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* save = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "ﾌｧｲﾙに保存...")
            save = action;
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));

    dialogs.fileNames = {path};
    save->trigger();
    // The menu would otherwise stay up for the rest of the test; `save` is not used after this.
    delete menu;
    // 10 numbers with 16 sub-addresses each make 160 lines, from D0.0 to D9.15.
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, SavedNotice("160")}));
    const std::string text = FileContents(path);
    EXPECT_TRUE(text.starts_with("D0.0\r\nD0.1\r\n"));
    EXPECT_TRUE(text.ends_with("D9.15\r\n"));
}

TEST_F(SaveListTest, ReplacesAnOlderLongerFileWhole)
{
    // The new list takes only 40 bytes, ten lines of "D0" and CR LF, so old bytes left behind it
    // would show up as trailing x characters.
    WriteFile(path, std::string(10000, 'x'));
    dialogs.fileNames = {path};
    PressCtrlS();
    EXPECT_EQ(FileContents(path), Lines({"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"}));
    EXPECT_FALSE(TemporaryFileLeft());
}

TEST_F(SaveListTest, AcceptingTheWidthCorrectionSavesTheCorrectedList)
{
    Write("Edt_StartNo", "998");
    Write("Edt_DataCount", "3");
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(series::IndexOf(series::Padding::Zeros));
    dialogs.fileNames = {path};
    // The numbers 998, 999 and 1000 need four digits where three are set, which raises the width
    // question. Yes widens the setting to 4, so even the first line becomes D0998, and the digits
    // field shows the new width.
    dialogs.answers = {BoxAnswer::Yes};
    PressCtrlS();
    EXPECT_EQ(FileContents(path), Lines({"D0998", "D0999", "D1000"}));
    EXPECT_EQ(Edit("Edt_Digits")->text(), "4");
}

// Every way of saving nothing: the file keeps what it held and no notice tells of a save.
TEST_F(SaveListTest, NothingSavedLeavesTheFileAsItWas)
{
    const Box cancelled{Box::Notice, "連番作成を中止しました。", ""};
    const Box widthQuestion{Box::YesNoCancel,
                            "作成されるﾃﾞｰﾀの桁数が設定の桁数を超えます。(最大長:4桁 ⇔ 設定:3桁)\n補正しますか?",
                            "桁数補正確認"};
    // `prepare` sets up the screen after the start, an empty `fileName` cancels the dialog, and
    // `shown` lists the boxes from Ctrl+S on. The dialog comes first in each case, even when the
    // list turns out to have no lines; only the cancelled width question is followed by a notice.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::optional<std::string> fileName;
        std::vector<Box> shown;
    };
    const Case cases[] = {
        {"the dialog cancelled", [] {}, std::nullopt, {kSaveDialog}},
        {"a count of 0", [this] { Write("Edt_DataCount", "0"); }, path, {kSaveDialog}},
        {"no sub-address lines",
         [this] {
             Write("Edt_SubAddress_MaxCount", "0");
             Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
         },
         path,
         {kSaveDialog}},
        {"the width question cancelled",
         [this] {
             // The count stays at 10, so the numbers run from 998 to 1007 and the longest has four
             // digits against the three set.
             Write("Edt_StartNo", "998");
             Control<QComboBox>("Cmb_Padding")->setCurrentIndex(series::IndexOf(series::Padding::Zeros));
             dialogs.answers = {BoxAnswer::Cancel};
         },
         path,
         {kSaveDialog, widthQuestion, cancelled}},
    };
    for (const Case& c : cases) {
        // Started anew for each case, because the cases change controls and must not build on one
        // another's settings.
        Start();
        WriteFile(path, "kept");
        c.prepare();
        // Drops any box that came up while starting or preparing, so only those of the save are
        // compared.
        dialogs.shown.clear();
        dialogs.fileNames = {c.fileName};
        PressCtrlS();
        EXPECT_EQ(dialogs.shown, c.shown) << c.name;
        EXPECT_EQ(FileContents(path), "kept") << c.name;
        EXPECT_FALSE(TemporaryFileLeft()) << c.name;
    }
}

TEST_F(SaveListTest, ATextCodePage932CannotHoldIsRefusedAndTheUtf8TypeTakesIt)
{
    // Only a program write gets such a character into an edit.
    Control<QCheckBox>("Chk_Suffix")->setChecked(true);
    Write("Edt_Suffix", "😀");
    Write("Edt_DataCount", "1");
    WriteFile(path, "kept");
    // The same path twice: first for the refused save, then for the one as UTF-8.
    dialogs.fileNames = {path, path};
    dialogs.fileTypes = {0, kUtf8};
    PressCtrlS();
    EXPECT_EQ(dialogs.shown,
              (std::vector<Box>{kSaveDialog,
                                {Box::Notice, "'ｻﾌｨｯｸｽ'にShift-JISで保存できない文字があります。\nUTF-8で保存して下さい。", ""}}));
    // The refusal must come before the old file is replaced.
    EXPECT_EQ(FileContents(path), "kept");

    PressCtrlS();
    EXPECT_EQ(FileContents(path), Lines({"D0😀"}));
}

TEST_F(SaveListTest, AFileThatCannotBeWrittenShowsTheSaveMessage)
{
    // The first target lies in a folder that does not exist, the second is the test's folder
    // itself. Each gives its own reason below the path in the message.
    const std::pair<std::string, std::string> cases[] = {
        {folder.File("missing/list.txt"), "ﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。"},
        {folder.File(""), "ﾌｫﾙﾀﾞです。"},
    };
    for (const auto& [target, reason] : cases) {
        dialogs.shown.clear();
        dialogs.fileNames = {target};
        PressCtrlS();
        EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog,
                                                   {Box::Notice, "ﾌｧｲﾙを開けません。(保存)\n -> " + target + "\n" + reason, ""}}));
        // A wait cursor set for the save must be taken back on the failing path too, or it would
        // stay for the whole application.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(TemporaryFileLeft());
}

}  // namespace
