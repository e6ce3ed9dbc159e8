// Saving all ten slots to a slot file and loading them back, through the file dialogs.
#include <filesystem>
#include <iterator>

#include "storage/SlotFile.h"
#include "tests/app/FormFixture.h"

namespace {

const char* const kFilter = "連番作成設定ﾌｧｲﾙ (*.kvex)";
const Box kSaveDialog{Box::SaveFile, kFilter, "kvex"};
const Box kOpenDialog{Box::OpenFile, kFilter, "kvex"};
const Box kSaved{Box::Notice, "設定値をﾌｧｲﾙに保存しました。", ""};
const Box kLoaded{Box::Notice, "ﾌｧｲﾙから設定値を読出しました。", ""};

class SlotFileButtonsTest : public FormTest {
protected:
    SlotFileButtonsTest() { Click("Btn_Expand"); }

    void Save(std::optional<std::string> path)
    {
        dialogs.fileNames.push_back(std::move(path));
        Click("Btn_Save");
    }
    void Load(std::optional<std::string> path)
    {
        dialogs.fileNames.push_back(std::move(path));
        Click("Btn_Load");
    }
};

TEST_F(SlotFileButtonsTest, SavedSlotsLoadBackWithTheSummaryRefreshedBeforeTheMessage)
{
    Replace("Edt_Prefix", "ｺｲﾙ");
    dialogs.answers = {BoxAnswer::Ok};
    Click("Btn_Store");
    const storage::SlotArray before = form->Slots;
    const std::vector<std::string> stored = SlotSummary();
    dialogs.shown.clear();

    const std::string path = folder.File("slots.kvex");
    Save(path);
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, kSaved}));
    EXPECT_EQ(FileContents(path).substr(0, 15), "DataCount: 10\r\n");

    form->SetDefaults();
    form->ShowSlotSummary(0);
    std::vector<std::string> summaryAtMessage;
    dialogs.whileShown = [&](const Box&) { summaryAtMessage = SlotSummary(); };
    Load(path);
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, kSaved, kOpenDialog, kLoaded}));
    EXPECT_EQ(form->Slots, before);
    EXPECT_EQ(summaryAtMessage, stored);
}

TEST_F(SlotFileButtonsTest, AFileOfTheWindowsProgramLoadsWithItsKanaAndKanji)
{
    const std::string path = folder.File("fixture.kvex");
    WriteFile(path, Fixture("slots.kvex"));
    Pick("Cmb_StoreNo", 1);
    Load(path);
    EXPECT_EQ(SlotSummary(), (std::vector<std::string>{"基数: 16  開始番号: 255  ｶｳﾝﾄ: 256  増分量: 0", "ﾃﾞｰﾀ", "番地",
                                                       "ﾀｲﾌﾟ: ｾﾞﾛ  桁数: 2",
                                                       "有効  桁埋: 有  区切り: [ ｰ ]  ｶｳﾝﾄ: 8"}));
    // Saved again, it is the same file to the byte.
    Save(folder.File("again.kvex"));
    EXPECT_EQ(FileContents(folder.File("again.kvex")), Fixture("slots.kvex"));
}

TEST_F(SlotFileButtonsTest, CancellingEitherDialogDoesNothing)
{
    const storage::SlotArray before = form->Slots;
    Save(std::nullopt);
    Load(std::nullopt);
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, kOpenDialog}));
    EXPECT_EQ(form->Slots, before);
    // Nothing was written beside the settings file.
    const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(entries, 1);
}

TEST_F(SlotFileButtonsTest, AFailedLoadShowsOnlyTheReadersMessageAndKeepsTheSummary)
{
    // Block 0 whole, then the file ends inside block 1.
    const std::string fixture = Fixture("slots.kvex");
    std::size_t end = 0;
    for (int line = 0; line < 1 + 15 + 4; ++line)
        end = fixture.find("\r\n", end) + 2;
    const std::string path = folder.File("cut.kvex");
    WriteFile(path, fixture.substr(0, end));

    Load(path);
    EXPECT_EQ(form->Slots[0].Digits, 1);  // slot 0 was replaced before the failure
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
    Load(folder.File("absent.kvex"));
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kOpenDialog, {Box::Notice, "'増分量'ﾊﾟﾗﾒｰﾀ読出異常です。 (No.1)", ""},
                                               kOpenDialog,
                                               {Box::Notice, "ﾌｧｲﾙを開けません。(読出し)\n -> " + folder.File("absent.kvex") +
                                                                   "\nﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。", ""}}));
}

TEST_F(SlotFileButtonsTest, AFailedSaveShowsOnlyTheWritersMessage)
{
    const std::string unreachable = folder.File("missing/slots.kvex");
    Save(unreachable);
    form->Slots[3].Prefix_Str = "A B";
    const std::string refusal = storage::UnreadableSlotText(form->Slots);
    ASSERT_FALSE(refusal.empty());
    Save(folder.File("slots.kvex"));
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kSaveDialog, {Box::Notice, "ﾌｧｲﾙを開けません。(保存)\n -> " + unreachable + "\nﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。", ""},
                                               kSaveDialog, {Box::Notice, refusal, ""}}));
}

}  // namespace
