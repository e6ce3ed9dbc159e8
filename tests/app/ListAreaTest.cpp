// The list area: shown and hidden beside today's layout, its options in the preview, the
// copy and the save as kuiretto-gen writes them for the same setting.dat, and the options
// kept in the slots, the slot files and setting.dat.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/widgets/LinesEdit.h"
#include "storage/PresetsFile.h"
#include "tests/app/FormFixture.h"
#include "tests/cli/GenProcess.h"

namespace {

using storage::ListEncoding;
using storage::ListOptions;
using storage::ListPreset;

class ListAreaTest : public FormTest {
protected:
    ListAreaTest() { QGuiApplication::clipboard()->setText("kept"); }

    LinesEdit* Header() const { return Control<LinesEdit>(QStringLiteral("Edt_Header")); }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(QString::fromUtf8(name)); }
    QString Message() const { return Control<QLabel>(QStringLiteral("Lbl_ListMessage"))->text(); }
    void ShowArea()
    {
        if (!Control<QWidget>(QStringLiteral("GroupBox7"))->isVisible())
            Click("Btn_ListArea");
    }
    // Lines typed into the header edit, a line break between them.
    void TypeHeader(const std::vector<std::string>& lines)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(Header(), Qt::Key_Return);
            TypeInto(Header(), QString::fromStdString(lines[i]));
        }
    }
    // The combo's item that names the preset.
    int PresetItem(const std::string& name) const
    {
        return Control<QComboBox>(QStringLiteral("Cmb_Preset"))->findText(QString::fromStdString(name));
    }
    std::string PresetsFile() const { return folder.File("config/presets.txt"); }
    // A window started anew, its list area shown, for the next case of a table.
    void Restart()
    {
        form.reset();
        Start();
        ShowArea();
        dialogs.shown.clear();
    }

    // The list on the clipboard, as its bytes.
    static std::string Clipboard()
    {
        return QGuiApplication::clipboard()->mimeData()->data("text/plain").toStdString();
    }
};

// What the clipboard takes of a list written with CR LF: LF alone, but on Windows.
std::string AsCopied(std::string list)
{
#ifndef Q_OS_WIN
    for (std::size_t at; (at = list.find("\r\n")) != std::string::npos;)
        list.erase(at, 1);
#endif
    return list;
}

// Every named control but those of the list area, each where its parent has it.
std::map<QString, QRect> PlacesOutsideTheListArea(const QWidget* form)
{
    const QWidget* area = form->findChild<QWidget*>(QStringLiteral("GroupBox7"));
    std::map<QString, QRect> places;
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && widget != area && !area->isAncestorOf(widget))
            places[name] = widget->geometry();
    }
    return places;
}

TEST_F(ListAreaTest, ShowsBelowTheOtherAreasAndLeavesTodaysLayoutAsItIsWhileHidden)
{
    QWidget* area = Control<QWidget>("GroupBox7");
    QWidget* bar = Control<QWidget>("Pnl_BottomBar");
    const auto check = [&](int height, bool shown, int areaTop) {
        SCOPED_TRACE(height);
        EXPECT_EQ(form->height(), height);
        EXPECT_EQ(form->minimumHeight(), height);
        EXPECT_EQ(form->maximumHeight(), height);
        EXPECT_EQ(area->isVisible(), shown);
        EXPECT_EQ(Control<QPushButton>("Btn_ListArea")->text(), shown ? "ﾘｽﾄ形式▲" : "ﾘｽﾄ形式▼");
        EXPECT_EQ(bar->geometry(), QRect(0, height - 41, 403, 41));
        if (shown) {
            EXPECT_EQ(area->geometry(), QRect(8, areaTop, 385, 246));
            EXPECT_FALSE(area->geometry().intersects(bar->geometry()));
            QWidget* slotArea = Control<QWidget>("GroupBox5");
            EXPECT_FALSE(slotArea->isVisible() && area->geometry().intersects(slotArea->geometry()));
        }
    };
    EXPECT_EQ(Control<QWidget>("Btn_ListArea")->geometry(), QRect(160, 8, 81, 25));
    const std::map<QString, QRect> collapsed = PlacesOutsideTheListArea(form.get());
    check(257, false, 0);
    Click("Btn_ListArea");
    check(514, true, 220);
    Click("Btn_ListArea");
    check(257, false, 0);
    EXPECT_EQ(PlacesOutsideTheListArea(form.get()), collapsed);

    Click("Btn_Expand");
    const std::map<QString, QRect> expanded = PlacesOutsideTheListArea(form.get());
    check(409, false, 0);
    Click("Btn_ListArea");
    check(663, true, 369);
    Click("Btn_Expand");  // the slot area hides: the list area takes its place
    check(514, true, 220);
    Click("Btn_Expand");
    check(663, true, 369);
    Click("Btn_ListArea");
    check(409, false, 0);
    EXPECT_EQ(PlacesOutsideTheListArea(form.get()), expanded);
    Click("Btn_Expand");
    EXPECT_EQ(PlacesOutsideTheListArea(form.get()), collapsed);
}

TEST_F(ListAreaTest, TabGoesThroughTheAreaInItsOrderOnceItShows)
{
    ShowArea();
    QStringList visited;
    QWidget* focus = Control<QWidget>("Btn_Preview");
    focus->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        visited << focus->objectName();
    }
    // The disabled ones (the delete button, the join text and the end value) are passed by.
    const QStringList expected = {"Chk_SubAddress_Enable",
                                  "Cmb_Preset",
                                  "Btn_PresetSave",
                                  "Edt_Template",
                                  "Btn_TemplateFields",
                                  "Edt_Header",
                                  "Edt_Columns",
                                  "Chk_Join",
                                  "Edt_Repeat",
                                  "Edt_SubStart",
                                  "Cmb_SubRadix",
                                  "Chk_Lowercase",
                                  "Chk_End",
                                  "Chk_Binary",
                                  "Cmb_Encoding",
                                  "Cmb_LineEnd",
                                  "Btn_Copy",
                                  "Btn_Exit",
                                  "Btn_Expand",
                                  "Btn_ListArea"};
    EXPECT_EQ(visited, expected);
}

TEST_F(ListAreaTest, TypingATemplatePreviewsAtOnceAndABadOneShowsWhyWithoutABox)
{
    ShowArea();
    Type("Edt_Template", "T{n");
    EXPECT_EQ(MemoLines(), std::vector<std::string>{"???"});
    EXPECT_TRUE(Message().startsWith("'ﾃﾝﾌﾟﾚｰﾄ'を読めません。\n")) << Message().toStdString();
    EXPECT_TRUE(Message().contains("'{' without its '}'")) << Message().toStdString();
    Type("Edt_Template", ":02}={entry}");
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"T01=D0", "T02=D1", "T03=D2", "T04=D3", "T05=D4", "T06=D5",
                                                     "T07=D6", "T08=D7", "T09=D8", "T10=D9"}));
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListAreaTest, TypingHeaderLinesPreviewsThemAtOnce)
{
    ShowArea();
    Write("Edt_DataCount", "2");
    TypeHeader({"Name,Address", "x\\ty"});
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"Name,Address", "x\ty", "D0", "D1"}));
    TypeInto(Header(), "\\q");
    EXPECT_EQ(MemoLines(), std::vector<std::string>{"???"});
    EXPECT_TRUE(Message().startsWith("'ﾍｯﾀﾞｰ'を読めません。\n")) << Message().toStdString();
}

TEST_F(ListAreaTest, ACopyOfAListItCannotMakeShowsWhyAndLeavesTheClipboard)
{
    struct Refused {
        const char* what;
        std::function<void()> set;
        const char* message;  // how it begins
        const char* field;    // where the focus goes
    };
    const Refused cases[] = {
        {"a template that does not read", [this] { Write("Edt_Template", "{nothing}"); }, "'ﾃﾝﾌﾟﾚｰﾄ'を読めません。\n",
         "Edt_Template"},
        {"arithmetic past 32 bits", [this] { Write("Edt_Template", "{value*1000000000}"); },
         "'ﾃﾝﾌﾟﾚｰﾄ'の計算結果を表せない値があります。\n'{value*1000000000}' gives", "Edt_Template"},
        {"an end the steps move away from",
         [this] {
             Check("Chk_End")->setChecked(true);
             Write("Edt_EndNo", "-5");
         },
         "'増分量'の向きでは'終了番号'に届きません。", "Edt_Increment"},
        {"an end value not typed", [this] { Check("Chk_End")->setChecked(true); }, "'終了番号'を入力して下さい。",
         "Edt_EndNo"},
        {"no repeat", [this] { Write("Edt_Repeat", "0"); }, "'繰返し'には1以上の数を入力して下さい。", "Edt_Repeat"},
        {"a join text that does not read",
         [this] {
             Check("Chk_Join")->setChecked(true);
             Write("Edt_Join", "\\x");
         },
         "'列区切り'を読めません。\n", "Edt_Join"},
    };
    ShowArea();
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.set();
        EXPECT_EQ(MemoLines(), std::vector<std::string>{"???"});
        EXPECT_TRUE(Message().startsWith(QString::fromUtf8(c.message))) << Message().toStdString();
        dialogs.shown.clear();
        Click("Btn_Copy");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, Box::Notice);
        EXPECT_EQ(dialogs.shown[0].text, Message().toStdString());
        EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(c.field));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    }
}

// One setting of the list area and the controls that make it, and the options it is.
struct OptionsCase {
    const char* what;
    std::function<void()> set;
    std::function<void(ListOptions&)> options;  // from the defaults
};

class ListAreaListTest : public ListAreaTest {
protected:
    // The window's copy and save against kuiretto-gen on the setting.dat the window
    // writes for the same screen.
    void ExpectTheProgramsBytes(const char* what)
    {
        SCOPED_TRACE(what);
        const std::string settings = folder.File("case-setting.dat");
        ASSERT_EQ(form->SaveLastSettings(settings), 1);
        const std::string fromFile = folder.File("gen.txt");
        const GenResult inFileEncoding = RunGenProcess({"--settings", settings, "--output", fromFile});
        ASSERT_EQ(inFileEncoding.exitCode, 0) << inFileEncoding.err;
        // The clipboard takes UTF-8 whatever the file's encoding.
        const GenResult utf8 = RunGenProcess({"--settings", settings, "--encoding", "utf-8"});
        ASSERT_EQ(utf8.exitCode, 0) << utf8.err;
        ASSERT_FALSE(utf8.out.empty());

        dialogs.shown.clear();
        Click("Btn_Copy");
        EXPECT_EQ(Clipboard(), AsCopied(utf8.out));
        // The file in the area's encoding, or UTF-8 where the area leaves it to the user,
        // as kuiretto-gen leaves it to UTF-8.
        const std::string saved = folder.File("saved.txt");
        dialogs.fileNames = {saved};
        if (!form->ListOptionValues().encoding)
            dialogs.fileTypes = {1};
        QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(FileContents(saved), FileContents(fromFile));
    }
};

TEST_F(ListAreaListTest, TheCopyAndTheSaveAreWhatKuirettoGenWritesForTheSameSettings)
{
    const OptionsCase cases[] = {
        {"a template with arithmetic, formats and quotes",
         [this] {
             Write("Edt_DataCount", "5");
             Write("Edt_Template", "Tag{n:03},{entry:q},{value*2+0x100:04X},{i:A}");
         },
         [](ListOptions& o) { o.templateText = "Tag{n:03},{entry:q},{value*2+0x100:04X},{i:A}"; }},
        {"header lines and LF line ends",
         [this] {
             TypeHeader({"Name,Address", "a\\tb {x}"});
             Write("Edt_Template", "{entry}\\t{value}");
             Pick("Cmb_LineEnd", 1);
         },
         [](ListOptions& o) {
             o.header = {"Name,Address", "a\\tb {x}"};
             o.templateText = "{entry}\\t{value}";
             o.lfLineEnds = true;
         }},
        {"columns joined by a text of their own",
         [this] {
             Write("Edt_DataCount", "7");
             Write("Edt_Columns", "3");
             Check("Chk_Join")->setChecked(true);
             Write("Edt_Join", ", ");
         },
         [](ListOptions& o) {
             o.columns = 3;
             o.join = ", ";
         }},
        {"columns between tabs", [this] { Write("Edt_Columns", "4"); }, [](ListOptions& o) { o.columns = 4; }},
        {"every entry on one line",
         [this] {
             Check("Chk_Join")->setChecked(true);
             Write("Edt_Join", ";\\t");
         },
         [](ListOptions& o) { o.join = ";\t"; }},
        {"hexadecimal in lower case, sub-indexes from 8 in hexadecimal, each line twice",
         [this] {
             Pick("Cmb_DataType", 2);
             Write("Edt_StartNo", "FA");
             Write("Edt_DataCount", "3");
             Write("Edt_SubAddress_MaxCount", "4");
             Check("Chk_SubAddress_Enable")->setChecked(true);
             Write("Edt_SubStart", "8");
             Pick("Cmb_SubRadix", 2);
             Write("Edt_Repeat", "2");
             Check("Chk_Lowercase")->setChecked(true);
         },
         [](ListOptions& o) {
             o.subStart = 8;
             o.subRadix = 16;
             o.repeat = 2;
             o.lowercase = true;
         }},
        {"radix 2, the start read in it, zero-padded",
         [this] {
             Check("Chk_Binary")->setChecked(true);
             Write("Edt_StartNo", "101");
             Write("Edt_DataCount", "4");
             Write("Edt_Digits", "8");
             Pick("Cmb_Padding", 2);
         },
         [](ListOptions& o) { o.binary = true; }},
        {"an end value in place of the count",
         [this] {
             Write("Edt_StartNo", "10");
             Write("Edt_Increment", "5");
             Check("Chk_End")->setChecked(true);
             Write("Edt_EndNo", "42");
         },
         [](ListOptions& o) {
             o.useEnd = true;
             o.endText = "42";
         }},
        {"a built-in preset",
         [this] {
             Write("Edt_DataCount", "3");
             Pick("Cmb_Preset", PresetItem("kepserverex-modbus"));
         },
         [](ListOptions& o) { o = storage::WithPreset(o, storage::BuiltInPresets()[0]); }},
        {"a preset saved in UTF-16",
         [this] {
             Write("Edt_Prefix", "ﾀｸﾞ");
             Pick("Cmb_Preset", PresetItem("studio5000"));
             Pick("Cmb_Encoding", 4);
         },
         [](ListOptions& o) {
             o = storage::WithPreset(o, storage::BuiltInPresets()[4]);
             o.encoding = ListEncoding::Utf16Le;
         }},
        {"Japanese texts saved in Shift-JIS",
         [this] {
             Write("Edt_Prefix", "ﾀｸﾞ");
             TypeHeader({"名前"});
             Write("Edt_Template", "入力{n}\\t{entry}");
             Pick("Cmb_Encoding", 1);
         },
         [](ListOptions& o) {
             o.header = {"名前"};
             o.templateText = "入力{n}\\t{entry}";
             o.encoding = ListEncoding::Cp932;
         }},
    };
    ShowArea();
    for (const OptionsCase& c : cases) {
        Restart();
        c.set();
        ListOptions expected;
        c.options(expected);
        EXPECT_EQ(form->ListOptionValues(), expected) << c.what;
        EXPECT_EQ(Message(), "") << c.what;
        ExpectTheProgramsBytes(c.what);
    }
}

TEST_F(ListAreaTest, ThePresetsOfTheUserAreSavedChosenAndDeleted)
{
    ShowArea();
    Write("Edt_Template", "{entry},{n}");
    Write("Edt_Columns", "2");
    // A name the presets file cannot hold, a built-in one, then one of the user's own.
    dialogs.texts = {"my tags", "studio5000", "my-tags"};
    Click("Btn_PresetSave");
    Click("Btn_PresetSave");
    Click("Btn_PresetSave");
    ASSERT_EQ(dialogs.shown.size(), 6u);
    EXPECT_EQ(dialogs.shown[0], (Box{Box::Text, "ﾌﾟﾘｾｯﾄの名前 (英数字と - _ .):", "ﾌﾟﾘｾｯﾄの保存"}));
    EXPECT_EQ(dialogs.shown[1].text, "ﾌﾟﾘｾｯﾄの名前に使えるのは英数字と - _ . です。");
    EXPECT_EQ(dialogs.shown[3].text, "'studio5000'は組込みのﾌﾟﾘｾｯﾄの名前です。\n別の名前を付けて下さい。");
    EXPECT_EQ(dialogs.shown[5].text, "ﾌﾟﾘｾｯﾄ'my-tags'を保存しました。");
    const storage::PresetsRead read = storage::ReadPresets(FileContents(PresetsFile()));
    ASSERT_TRUE(std::holds_alternative<std::vector<ListPreset>>(read));
    EXPECT_EQ(std::get<std::vector<ListPreset>>(read),
              std::vector<ListPreset>{storage::PresetOf(form->ListOptionValues(), "my-tags", "")});
    auto* presets = Control<QComboBox>("Cmb_Preset");
    EXPECT_EQ(presets->currentIndex(), PresetItem("my-tags"));
    EXPECT_TRUE(Control<QWidget>("Btn_PresetDelete")->isEnabled());

    // No preset is the plain list; the user's brings its layout back.
    Pick("Cmb_Preset", 0);
    EXPECT_EQ(Edit("Edt_Template")->text(), "");
    EXPECT_EQ(Edit("Edt_Columns")->text(), "0");
    EXPECT_FALSE(Control<QWidget>("Btn_PresetDelete")->isEnabled());
    Pick("Cmb_Preset", PresetItem("my-tags"));
    EXPECT_EQ(Edit("Edt_Template")->text(), "{entry},{n}");
    EXPECT_EQ(MemoLines().front(), "D0,1\tD1,2");

    // Saved again under its name: asked first, Cancel keeps the file.
    const std::string before = FileContents(PresetsFile());
    Write("Edt_Columns", "3");
    dialogs.shown.clear();
    dialogs.texts = {"my-tags"};
    dialogs.answers = {BoxAnswer::Cancel};
    Click("Btn_PresetSave");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1],
              (Box{Box::OkCancel,
                   "現在のﾘｽﾄ形式をﾌﾟﾘｾｯﾄ'my-tags'に保存します。\n既存のﾌﾟﾘｾｯﾄは上書きされますが、よろしいですか？",
                   "ﾌﾟﾘｾｯﾄの保存"}));
    EXPECT_EQ(FileContents(PresetsFile()), before);

    dialogs.shown.clear();
    dialogs.answers = {BoxAnswer::Ok};
    Click("Btn_PresetDelete");
    EXPECT_EQ(dialogs.shown,
              (std::vector<Box>{{Box::OkCancel, "ﾌﾟﾘｾｯﾄ'my-tags'を削除します。\nよろしいですか？", "ﾌﾟﾘｾｯﾄの削除"}}));
    EXPECT_EQ(std::get<std::vector<ListPreset>>(storage::ReadPresets(FileContents(PresetsFile()))),
              std::vector<ListPreset>{});
    EXPECT_EQ(PresetItem("my-tags"), -1);
    EXPECT_EQ(presets->currentIndex(), 0);
    EXPECT_EQ(Edit("Edt_Template")->text(), "{entry},{n}");  // the layout stays
}

TEST_F(ListAreaTest, TheUsersPresetsFileIsReadAtTheStartAndKeptWhenItCannotBeRead)
{
    form.reset();
    std::filesystem::create_directories(folder.File("config"));
    WriteFile(PresetsFile(), "[io-sheet]\nabout = two columns\ncolumns = 2\n");
    Start();
    ShowArea();
    Pick("Cmb_Preset", PresetItem("io-sheet"));
    EXPECT_EQ(form->ListOptionValues().columns, 2);
    EXPECT_EQ(form->ListOptionValues().preset, "io-sheet");

    // A file this program cannot read is not written over by a save.
    form.reset();
    WriteFile(PresetsFile(), "[io-sheet]\ncolumns = many\n");
    dialogs.shown.clear();
    Start();
    ShowArea();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.starts_with("ﾌﾟﾘｾｯﾄのﾌｧｲﾙを読めません。\n -> ")) << dialogs.shown[0].text;
    EXPECT_EQ(PresetItem("io-sheet"), -1);
    dialogs.shown.clear();
    dialogs.texts = {"other"};
    Click("Btn_PresetSave");
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(FileContents(PresetsFile()), "[io-sheet]\ncolumns = many\n");
}

// Texts of every kind the options take: blanks, tabs, braces, backslashes, NULL, Japanese.
ListOptions TrickyOptions()
{
    ListOptions o;
    o.templateText = " NULL {{x}} \\\\ \\t{entry}\t漢字 ";
    o.header = {" NULL ", "a\\tb {x}", "", "ｶﾅ,漢字"};
    o.columns = 2;
    o.join = "\t; ";
    o.repeat = 3;
    o.subStart = 4;
    o.subRadix = 8;
    o.lowercase = true;
    o.useEnd = true;
    o.endText = "25";
    o.encoding = ListEncoding::Utf8Bom;
    o.lfLineEnds = true;
    o.preset = "kepserverex-modbus";
    return o;
}

TEST_F(ListAreaTest, StoreAndRetrieveCarryTheOptionsBesideTheSetting)
{
    ShowArea();
    const ListOptions tricky = TrickyOptions();
    Write("Edt_Template", QString::fromStdString(tricky.templateText));
    Write("Edt_Columns", "2");
    Check("Chk_Join")->setChecked(true);
    Write("Edt_Join", "\\t; ");
    Write("Edt_Repeat", "3");
    Check("Chk_End")->setChecked(true);
    Write("Edt_EndNo", "25");
    Pick("Cmb_Encoding", 3);
    const ListOptions stored = form->ListOptionValues();
    dialogs.answers = {BoxAnswer::Ok, BoxAnswer::Ok};
    Click("Btn_Store");
    Pick("Cmb_Preset", 0);
    Write("Edt_Repeat", "1");
    Check("Chk_End")->setChecked(false);
    ASSERT_NE(form->ListOptionValues(), stored);
    Click("Btn_Retrieve");
    EXPECT_EQ(form->ListOptionValues(), stored);
    EXPECT_EQ(Edit("Edt_Template")->text().toStdString(), tricky.templateText);
    EXPECT_EQ(Edit("Edt_Join")->text(), "\\t; ");
    EXPECT_TRUE(Edit("Edt_EndNo")->isEnabled());
    EXPECT_FALSE(Edit("Edt_DataCount")->isEnabled());
    // The summary of the slot is what it always was.
    EXPECT_EQ(SlotSummary()[0], "基数: 10  開始番号: 0  ｶｳﾝﾄ: 26  増分量: 1");
}

TEST_F(ListAreaTest, ASlotFileKeepsEachSlotsOptions)
{
    const ListOptions tricky = TrickyOptions();
    form->SlotOptions[3] = tricky;
    const std::string path = folder.File("slots.kvex");
    dialogs.fileNames = {path, path};
    Click("Btn_Expand");
    Click("Btn_Save");
    form->SlotOptions.fill({});
    Click("Btn_Load");
    EXPECT_EQ(form->SlotOptions[3], tricky);
    EXPECT_EQ(form->SlotOptions[0], ListOptions{});

    // Retrieved, the controls show them all.
    Pick("Cmb_StoreNo", 3);
    dialogs.answers = {BoxAnswer::Ok};
    Click("Btn_Retrieve");
    EXPECT_EQ(form->ListOptionValues(), tricky);
    EXPECT_EQ(Header()->lines(), tricky.header);
    EXPECT_EQ(Control<QComboBox>("Cmb_Preset")->currentText(), "kepserverex-modbus");
}

TEST_F(ListAreaTest, TheOptionsAndTheAreaComeBackAfterACloseAndAStart)
{
    ShowArea();
    form->SlotOptions[0] = TrickyOptions();
    dialogs.answers = {BoxAnswer::Ok};
    Click("Btn_Expand");
    Click("Btn_Retrieve");
    const ListOptions shown = form->ListOptionValues();
    ASSERT_EQ(shown, TrickyOptions());
    ASSERT_TRUE(form->close());
    EXPECT_NE(FileContents(folder.File("setting.dat")).find("Kuiretto_Options: 1\r\n"), std::string::npos);

    form.reset();
    dialogs.shown.clear();
    Start();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->ListOptionValues(), shown);
    EXPECT_EQ(Edit("Edt_Template")->text().toStdString(), shown.templateText);
    EXPECT_EQ(Header()->lines(), shown.header);
    EXPECT_TRUE(Control<QWidget>("GroupBox7")->isVisible());
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "26");
}

TEST_F(ListAreaTest, AnEndValueCountsTheValuesIntoTheCountEdit)
{
    ShowArea();
    Write("Edt_StartNo", "3");
    Write("Edt_Increment", "4");
    Check("Chk_End")->setChecked(true);
    EXPECT_FALSE(Edit("Edt_DataCount")->isEnabled());
    Type("Edt_EndNo", "30");
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "7");  // 3, 7, ..., 27
    EXPECT_EQ(MemoLines().back(), "D27");
    // Read as the start is: in hexadecimal after a change of radix.
    Pick("Cmb_DataType", 2);
    Write("Edt_EndNo", "1C");
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "8");  // 0, 4, ..., 28
    Check("Chk_End")->setChecked(false);
    EXPECT_TRUE(Edit("Edt_DataCount")->isEnabled());
}

TEST_F(ListAreaTest, RadixTwoIsARadixForTheStartTheEndAndTheirKeys)
{
    ShowArea();
    Write("Edt_StartNo", "12");
    Check("Chk_Binary")->setChecked(true);
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "0");
    Replace("Edt_StartNo", "1021");  // the 2 is refused
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "101");
    Write("Edt_DataCount", "3");
    PressEnter("Edt_DataCount");
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"D101", "D110", "D111"}));
}

TEST_F(ListAreaTest, TheSaveDialogOffersTheAreasEncodingAlone)
{
    ShowArea();
    const std::string path = folder.File("list.txt");
    Write("Edt_DataCount", "1");
    Pick("Cmb_Encoding", 4);
    dialogs.fileNames = {path};
    QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0], (Box{Box::SaveFile, "ﾃｷｽﾄﾌｧｲﾙ UTF-16LE (*.txt)", "txt"}));
    EXPECT_EQ(FileContents(path), std::string("\xFF\xFE"
                                              "D\0"
                                              "0\0"
                                              "\r\0"
                                              "\n\0",
                                              10));
    // Left to the program, the two of today.
    Pick("Cmb_Encoding", 0);
    dialogs.shown.clear();
    dialogs.fileNames = {std::nullopt};
    QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown,
              (std::vector<Box>{{Box::SaveFile, "ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt);;ﾃｷｽﾄﾌｧｲﾙ UTF-8 (*.txt)", "txt"}}));
}

// Only a preset of the user's can bring such a text in: the edits take none.
TEST_F(ListAreaTest, AShiftJisSaveRefusesATemplateCodePage932CannotHold)
{
    form.reset();
    std::filesystem::create_directories(folder.File("config"));
    WriteFile(PresetsFile(), "[euro]\ntemplate = {n} €\nencoding = cp932\n");
    Start();
    ShowArea();
    Pick("Cmb_Preset", PresetItem("euro"));
    const std::string path = folder.File("list.txt");
    WriteFile(path, "kept");
    dialogs.fileNames = {path};
    QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown,
              (std::vector<Box>{
                  {Box::SaveFile, "ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt)", "txt"},
                  {Box::Notice, "'ﾃﾝﾌﾟﾚｰﾄ'にShift-JISで保存できない文字があります。\nUTF-8で保存して下さい。", ""}}));
    EXPECT_EQ(FileContents(path), "kept");
}

TEST_F(ListAreaTest, TheFieldMenuInsertsAFieldAtTheCaret)
{
    ShowArea();
    Write("Edt_Template", "Tag,");
    Edit("Edt_Template")->setCursorPosition(3);
    QMenu* menu = Control<QPushButton>("Btn_TemplateFields")->menu();
    ASSERT_NE(menu, nullptr);
    QAction* inserted = nullptr;
    for (QAction* field : menu->actions()) {
        for (QAction* text : field->menu()->actions()) {
            if (text->text().startsWith("{value+40001}"))
                inserted = text;
        }
    }
    ASSERT_NE(inserted, nullptr);
    inserted->trigger();
    EXPECT_EQ(Edit("Edt_Template")->text(), "Tag{value+40001},");
    EXPECT_EQ(MemoLines().front(), "Tag40001,");
    EXPECT_EQ(QApplication::focusWidget(), Edit("Edt_Template"));
}

}  // namespace
