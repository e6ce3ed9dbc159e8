// The start from setting.dat (or a new one), where that file is kept, and the save at every close.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

#include "storage/FileBytes.h"
#include "storage/FileCalls.h"
#include "storage/FileErrors.h"
#include "tests/app/FormFixture.h"

using series::IndexOf;
using series::Radix;
using storage::PathFromUtf8;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kStartLines = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};

Box Notice(const std::string& text) { return {Box::Notice, text, ""}; }
Box CannotSave(const std::string& path, const std::string& reason)
{
    return Notice("ﾌｧｲﾙを開けません。(保存)\n -> " + path + "\n" + reason);
}
// What a folder that is gone, or a plain file in its place, gives as the reason.
const std::string kNoFolder = "ﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。";
Box KeptAside(const std::string& copy) { return Notice("読み出せなかった設定ﾌｧｲﾙを保存しました。\n -> " + copy); }
Box Ending() { return Notice("ﾌﾟﾛｸﾞﾗﾑを終了します。"); }
// What a copy that a folder of its name keeps from being made gives: the reason is the
// system's for a new file where a folder is.
Box CannotKeep(const std::string& copy)
{
    const int fd = storage::CreateNewFile(PathFromUtf8(copy));
    const std::error_code reason(errno, std::generic_category());
    EXPECT_LT(fd, 0);
    return Notice("書き換える前の設定ﾌｧｲﾙを保存できないため、設定ﾌｧｲﾙは書き換えません。\n -> " + copy + "\n" +
                  storage::ReasonText(reason));
}

// The file of a first start with one line changed.
std::string FirstStartWith(const std::string& line, const std::string& replacement)
{
    std::string bytes = Fixture("setting_first_start.dat");
    return bytes.replace(bytes.find(line), line.size(), replacement);
}

class StartCloseTest : public FormTest {
protected:
    StartCloseTest() : FormTest(false) {}

    std::string Path(const char* name) const { return folder.File(name); }
    // A program folder of its own, empty, which a test can take away after the start.
    void UseProgramFolder()
    {
        fs::remove_all(PathFromUtf8(Path("program")));
        fs::create_directory(PathFromUtf8(Path("program")));
        folders.ProgramDir = Path("program") + "/";
    }
    // From now on nothing can be written there: a plain file takes the folder's place.
    void BlockProgramFolder()
    {
        fs::remove_all(PathFromUtf8(Path("program")));
        WriteFile(Path("program"), "");
    }

    const std::vector<std::pair<const char*, std::function<void()>>> closeWays = {
        {"exit button", [this] { Click("Btn_Exit"); }},
        {"close box", [this] { form->windowHandle()->close(); }},
    };
};

TEST_F(StartCloseTest, AFirstStartWritesTheControlsAsTheyAreAndShowsTheDefaultSlot)
{
    Start();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(FileContents(Path("setting.dat")), Fixture("setting_first_start.dat"));
    EXPECT_EQ(form->AppDir, folder.File(""));
    EXPECT_EQ(form->SettingsPath(), Path("setting.dat"));
    EXPECT_FALSE(fs::exists(PathFromUtf8(folders.ConfigDir)));
    EXPECT_EQ(MemoLines(), kStartLines);
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
}

TEST_F(StartCloseTest, AFileThatCannotBeReadShowsItsMessageAndIsWrittenAnewFromTheControls)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "'基数ﾀｲﾌﾟ'ﾊﾟﾗﾒｰﾀ読出異常です。"},
        {"Radix: 2\r\nStart_No: 5\r\nCount: ten\r\n", "'ｶｳﾝﾄ'ﾊﾟﾗﾒｰﾀ読出異常です。"},
        {"Radix: 0 Start_No: 7 Count: 12ab Increment: 1", "'増分量'ﾊﾟﾗﾒｰﾀ読出異常です。"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        WriteFile(Path("setting.dat"), bytes);
        dialogs.shown.clear();
        Start();
        // The file is kept beside it before the defaults replace it, over an earlier copy.
        EXPECT_EQ(dialogs.shown, (std::vector<Box>{Notice(message), KeptAside(Path("setting.dat.bak"))}));
        EXPECT_EQ(FileContents(Path("setting.dat.bak")), bytes);
        EXPECT_EQ(FileContents(Path("setting.dat")), Fixture("setting_first_start.dat"));
        // Nothing of the failed read survives.
        EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), IndexOf(Radix::Decimal));
        EXPECT_EQ(Edit("Edt_StartNo")->text(), "0");
        EXPECT_EQ(form->ScreenValues().ScrCount, 10);
        EXPECT_EQ(MemoLines(), kStartLines);
    }
}

// Read by position, as the Windows program reads it, foreign lines give values that are
// not the user's: before the close writes over them, a copy keeps the file as it was.
TEST_F(StartCloseTest, AFileOfForeignLinesIsReadByPositionAndKeptAsACopyBeforeTheCloseWritesIt)
{
    const std::string foreign =
        FirstStartWith("Radix: 1\r\nStart_No: 0\r\nCount: 10\r\n", "Base: 2\r\nFrom: 7\r\nLines: 10\r\n");
    WriteFile(Path("setting.dat"), foreign);
    Start();
    EXPECT_EQ(dialogs.shown,
              (std::vector<Box>{Notice("設定ﾌｧｲﾙに本来の項目名と違う行があるため、書き換える前のﾌｧｲﾙを保存しました。\n -> " +
                                       Path("setting.dat.bak"))}));
    EXPECT_EQ(FileContents(Path("setting.dat.bak")), foreign);
    EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), IndexOf(Radix::Hexadecimal));
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "7");

    Click("Btn_Exit");
    EXPECT_EQ(FileContents(Path("setting.dat.bak")), foreign);
    EXPECT_NE(FileContents(Path("setting.dat")), foreign);
}

// A file larger than any setting file is refused unread, and kept whole all the same.
TEST_F(StartCloseTest, AFileTooLargeToBeReadIsKeptWholeBeforeTheDefaultsReplaceIt)
{
    std::string bytes = Fixture("setting_kana.dat");
    bytes.resize(storage::kMaxSettingFileBytes + 1, 'x');
    WriteFile(Path("setting.dat"), bytes);
    Start();
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{Notice("ﾌｧｲﾙを開けません。(読出し)\n -> " + Path("setting.dat") +
                                                      "\n設定ﾌｧｲﾙとしては大きすぎます。(1MB超)"),
                                               KeptAside(Path("setting.dat.bak"))}));
    EXPECT_EQ(FileContents(Path("setting.dat.bak")), bytes);
    EXPECT_EQ(FileContents(Path("setting.dat")), Fixture("setting_first_start.dat"));
}

// Here a folder keeps the copy's name, as a link that someone keeps putting there would:
// with no copy, nothing is written over the file, neither at the start nor at the close.
TEST_F(StartCloseTest, AnUnreadableFileThatCannotBeCopiedIsLeftAsItIsWhileTheDefaultsServe)
{
    WriteFile(Path("setting.dat"), "Radix: x");
    fs::create_directories(PathFromUtf8(Path("setting.dat.bak/inside")));
    Start();
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{Notice("'基数ﾀｲﾌﾟ'ﾊﾟﾗﾒｰﾀ読出異常です。"),
                                               CannotKeep(Path("setting.dat.bak"))}));
    EXPECT_EQ(FileContents(Path("setting.dat")), "Radix: x");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(MemoLines().front(), "D0");  // the defaults' list
    Replace("Edt_DataCount", "25");
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FileContents(Path("setting.dat")), "Radix: x");
}

TEST_F(StartCloseTest, AFileOfForeignLinesThatCannotBeCopiedIsReadButNotWrittenAtClose)
{
    const std::string foreign =
        FirstStartWith("Radix: 1\r\nStart_No: 0\r\nCount: 10\r\n", "Base: 2\r\nFrom: 7\r\nLines: 10\r\n");
    WriteFile(Path("setting.dat"), foreign);
    fs::create_directories(PathFromUtf8(Path("setting.dat.bak/inside")));
    Start();
    EXPECT_EQ(dialogs.shown, std::vector<Box>{CannotKeep(Path("setting.dat.bak"))});
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "7");
    Replace("Edt_DataCount", "25");
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FileContents(Path("setting.dat")), foreign);
}

// An edit holds at most 32767 characters and cuts a longer text that is written into it:
// the close would write the cut text over the file, so a copy keeps the file first, as
// for foreign lines.
TEST_F(StartCloseTest, ATextLongerThanItsEditHoldsIsKeptAsACopyBeforeTheCloseWritesItCut)
{
    constexpr std::size_t kEditHolds = 32767;
    struct Case {
        const char* line;
        const char* edit;
        std::size_t length;
    };
    const Case cases[] = {
        {"Prefix_Str: D", "Edt_Prefix", kEditHolds},
        {"Prefix_Str: D", "Edt_Prefix", kEditHolds + 1},
        {"Prefix_Str: D", "Edt_Prefix", 900000},
        {"Suffix_Str: NULL", "Edt_Suffix", 40000},
        {"SubAdd_Delimiter: .", "Edt_SubAddress_Delimiter", 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + std::to_string(c.length));
        const std::string line = c.line;
        const std::string key = line.substr(0, line.find(' ') + 1);
        const std::string bytes = FirstStartWith(line, key + std::string(c.length, 'P'));
        WriteFile(Path("setting.dat"), bytes);
        fs::remove(PathFromUtf8(Path("setting.dat.bak")));
        dialogs.shown.clear();
        Start();
        EXPECT_EQ(Edit(c.edit)->text().size(), static_cast<qsizetype>(std::min(c.length, kEditHolds)));
        Click("Btn_Exit");
        EXPECT_EQ(FileContents(Path("setting.dat")),
                  FirstStartWith(line, key + std::string(std::min(c.length, kEditHolds), 'P')));
        if (c.length <= kEditHolds) {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_FALSE(fs::exists(PathFromUtf8(Path("setting.dat.bak"))));
            continue;
        }
        EXPECT_EQ(dialogs.shown,
                  std::vector<Box>{Notice(
                      "設定ﾌｧｲﾙに入力欄に収まらない長さの値があるため、書き換える前のﾌｧｲﾙを保存しました。\n -> " +
                      Path("setting.dat.bak"))});
        EXPECT_EQ(FileContents(Path("setting.dat.bak")), bytes);
    }
}

// A blank inside a prefix once made the next start lose all fourteen values.
TEST_F(StartCloseTest, TypedTextsComeBackAfterARestartWithEveryOtherValue)
{
    Start();
    Replace("Edt_DataCount", "25");
    Replace("Edt_Prefix", "A B");
    Control<QCheckBox>("Chk_Suffix")->setChecked(true);
    Replace("Edt_Suffix", "ｱ～\\¥");
    Click("Btn_Exit");

    Start();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "A");
    EXPECT_EQ(Edit("Edt_Suffix")->text(), QString::fromUtf8("ｱ～\\"));
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "25");
    EXPECT_FALSE(fs::exists(PathFromUtf8(Path("setting.dat.bak"))));
}

TEST_F(StartCloseTest, AFileOfTheWindowsProgramComesBackIntoTheControlsAndIsSavedAlike)
{
    WriteFile(Path("setting.dat"), Fixture("setting_kana.dat"));
    Start();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), IndexOf(Radix::Hexadecimal));
    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(series::Padding::Zeros));
    const std::pair<const char*, const char*> texts[] = {
        {"Edt_StartNo", "FFFFFFFF"}, {"Edt_DataCount", "99999"}, {"Edt_Increment", "-5"},
        {"Edt_Prefix", "ﾃﾞｰﾀ"}, {"Edt_Suffix", "番地"}, {"Edt_Digits", "5"},
        {"Edt_SubAddress_Delimiter", "ｰ"}, {"Edt_SubAddress_MaxCount", "999"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(Edit(name)->text(), QString::fromUtf8(text)) << name;
    for (const char* name : {"Chk_Prefix", "Chk_SubAddress_Enable", "Chk_SubAddress_Padding"})
        EXPECT_TRUE(Control<QCheckBox>(name)->isChecked()) << name;
    EXPECT_FALSE(Control<QCheckBox>("Chk_Suffix")->isChecked());
    // The enabling rules follow what was read.
    EXPECT_FALSE(Edit("Edt_Suffix")->isEnabled());
    for (const char* name : {"Edt_Prefix", "Edt_Digits", "Edt_SubAddress_Delimiter", "Chk_SubAddress_Padding"})
        EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
    // The file holds no slots: they keep the built-in defaults.
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
    EXPECT_EQ(FileContents(Path("setting.dat")), Fixture("setting_kana.dat"));

    Click("Btn_Exit");
    EXPECT_EQ(FileContents(Path("setting.dat")), Fixture("setting_kana.dat"));
}

TEST_F(StartCloseTest, AProgramFolderThatCannotTakeTheFileSendsItToTheConfigurationFolder)
{
    WriteFile(Path("blocker"), "");
    folders.ProgramDir = Path("blocker") + "/";
    Start();
    const std::string file = folders.ConfigDir + "setting.dat";
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->AppDir, folders.ProgramDir);
    EXPECT_EQ(form->SettingsPath(), file);
    EXPECT_EQ(FileContents(file), Fixture("setting_first_start.dat"));

    Replace("Edt_DataCount", "25");
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FileContents(file), FirstStartWith("Count: 10", "Count: 25"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Whatever is named setting.dat beside the program is the user's file, even one that
// cannot be written: it is never passed over for another place with other values.
TEST_F(StartCloseTest, AFolderNamedLikeTheFileIsNoFileAndEndsTheStartWithTheSaveMessage)
{
    fs::create_directory(PathFromUtf8(Path("setting.dat")));
    Start();
    EXPECT_EQ(form->SettingsPath(), Path("setting.dat"));
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{CannotSave(Path("setting.dat"), "通常のﾌｧｲﾙではありません。"), Ending()}));
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(Path("setting.dat"))));
    EXPECT_FALSE(fs::exists(PathFromUtf8(folders.ConfigDir)));
}

// A read-only setting.dat is Linux's: PermissionsLinuxTest.cpp.

TEST_F(StartCloseTest, WhenNoPlaceCanTakeTheFileTheProgramEndsAfterItsMessageWithoutSaving)
{
    UseProgramFolder();
    BlockProgramFolder();
    folders.ConfigDir = Path("program") + "/config/";
    form = std::make_unique<TForm1>(dialogs, folders);
    const std::string file = folders.ProgramDir + "setting.dat";
    EXPECT_EQ(form->SettingsPath(), file);
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{CannotSave(file, kNoFolder), Ending()}));
    // The start runs to its end all the same.
    EXPECT_EQ(MemoLines(), kStartLines);
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);

    // Were anything saved at the end, it would now land here.
    UseProgramFolder();
    form->show();
    QTimer safetyNet;  // ends the loop should the quit never come
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(fs::exists(PathFromUtf8(file)));
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(StartCloseTest, TheExitButtonAndTheCloseBoxBothSaveWhatTheControlsShow)
{
    Start();
    int count = 20;
    for (const auto& [way, close] : closeWays) {
        SCOPED_TRACE(way);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Replace("Edt_DataCount", QString::number(++count));
        close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(FileContents(Path("setting.dat")), FirstStartWith("Count: 10", "Count: " + std::to_string(count)));
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartCloseTest, AFileThatCannotBeWrittenAtCloseCostsOnlyItsMessage)
{
    UseProgramFolder();
    Start();
    BlockProgramFolder();
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.shown, std::vector<Box>{CannotSave(folders.ProgramDir + "setting.dat", kNoFolder)});
}

TEST_F(StartCloseTest, AStartTextThatIsNotAnIntegerKeepsTheWindowOpenAndTheFileAsItWas)
{
    Start();
    Replace("Edt_DataCount", "25");
    Write("Edt_StartNo", "-");
    for (const auto& [way, close] : closeWays) {
        SCOPED_TRACE(way);
        dialogs.shown.clear();
        close();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::Error, "'-' は整数ではありません.", ""}}));
        EXPECT_EQ(FileContents(Path("setting.dat")), Fixture("setting_first_start.dat"));
    }
    // Corrected, the window closes and saves.
    Write("Edt_StartNo", "7");
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FileContents(Path("setting.dat")),
              FirstStartWith("Start_No: 0\r\nCount: 10", "Start_No: 7\r\nCount: 25"));
}

TEST_F(StartCloseTest, ACloseDuringALongGenerationSavesOnceAfterItHasUnwound)
{
    UseProgramFolder();
    Start();
    Write("Edt_DataCount", "99999");
    Write("Edt_SubAddress_MaxCount", "100");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    const auto closeDuringPreview = [&] {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTimer::singleShot(0, form.get(), [this] { Click("Btn_Exit"); });
        Click("Btn_Preview");
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(dialogs.shown.empty());  // nothing is saved while the preview unwinds
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    };

    closeDuringPreview();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_NE(FileContents(folders.ProgramDir + "setting.dat").find("Count: 99999\r\n"), std::string::npos);

    // With the file unwritable, every save shows itself: there is exactly one.
    BlockProgramFolder();
    closeDuringPreview();
    EXPECT_EQ(dialogs.shown, std::vector<Box>{CannotSave(folders.ProgramDir + "setting.dat", kNoFolder)});
}

}  // namespace
