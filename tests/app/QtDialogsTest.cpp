// The real boxes, looked at while they are up and then answered by a timer.
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/dialogs/QtDialogs.h"
#include "tests/app/FormFixture.h"
#include "tests/app/RealDialogs.h"
#include "tests/support/TempFolder.h"

namespace {

struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Runs `show` while a timer looks at the box it opens and presses `press` on it.
Seen WhileUp(const std::function<void()>& show, const std::function<void(QMessageBox*)>& press)
{
    Seen seen;
    WhileBoxesUp(show, [&](QMessageBox* box) {
        seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}, QMessageBox::NoButton};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << box->standardButton(button);
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        press(box);
    });
    return seen;
}

TEST(QtDialogsTest, NoticeIsAPlainOkBoxUnderTheApplicationTitle)
{
    QtDialogs dialogs("クイレット");
    const Seen seen =
        WhileUp([&] { dialogs.Notice("a <b>bold</b>\nline"); }, [](QMessageBox* box) { Press(box, QMessageBox::Ok); });
    EXPECT_EQ(seen.title, "クイレット");
    EXPECT_EQ(seen.text, "a <b>bold</b>\nline");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

TEST(QtDialogsTest, ErrorBoxShowsTheStopIcon)
{
    QtDialogs dialogs("クイレット");
    const Seen seen = WhileUp([&] { dialogs.Error("'-' は整数ではありません."); },
                              [](QMessageBox* box) { Press(box, QMessageBox::Ok); });
    EXPECT_EQ(seen.title, "クイレット");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

TEST(QtDialogsTest, YesNoCancelHasYesAsDefaultAndAnswersWithTheBoxValues)
{
    QtDialogs dialogs("クイレット");
    const std::pair<QMessageBox::StandardButton, BoxAnswer> answers[] = {
        {QMessageBox::Yes, BoxAnswer::Yes}, {QMessageBox::No, BoxAnswer::No}, {QMessageBox::Cancel, BoxAnswer::Cancel}};
    for (const auto& [button, expected] : answers) {
        BoxAnswer answer{};
        const Seen seen = WhileUp([&] { answer = dialogs.AskYesNoCancel("補正しますか?", "桁数補正確認"); },
                                  [button = button](QMessageBox* box) { Press(box, button); });
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(seen.title, "桁数補正確認");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    }
    BoxAnswer escaped{};
    WhileUp([&] { escaped = dialogs.AskYesNoCancel("?", "c"); },
            [](QMessageBox* box) { QTest::keyPress(box, Qt::Key_Escape); });
    EXPECT_EQ(escaped, BoxAnswer::Cancel);
}

TEST(QtDialogsTest, OkCancelAnswersOkOrCancel)
{
    QtDialogs dialogs("クイレット");
    BoxAnswer answer{};
    const Seen seen = WhileUp([&] { answer = dialogs.AskOkCancel("格納しますか?", "設定値の格納"); },
                              [](QMessageBox* box) { Press(box, QMessageBox::Cancel); });
    EXPECT_EQ(answer, BoxAnswer::Cancel);
    EXPECT_EQ(seen.title, "設定値の格納");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
    WhileUp([&] { answer = dialogs.AskOkCancel("?", "c"); }, [](QMessageBox* box) { Press(box, QMessageBox::Ok); });
    EXPECT_EQ(answer, BoxAnswer::Ok);
}

// Runs the text question while a timer works it with `answer` once it is up.
std::optional<std::string> AskTextAnswered(QtDialogs& dialogs, const std::function<void(QInputDialog*)>& answer)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
            answer(box);
    });
    timer.start(10);
    return dialogs.AskText("ﾌﾟﾘｾｯﾄの名前:", "ﾌﾟﾘｾｯﾄの保存", "old-name");
}

TEST(QtDialogsTest, TextQuestionGivesWhatIsTypedOverWhatItSuggestsOrNothingForCancel)
{
    QtDialogs dialogs("クイレット");
    QString title, label, suggested;
    const std::optional<std::string> typed = AskTextAnswered(dialogs, [&](QInputDialog* box) {
        title = box->windowTitle();
        label = box->labelText();
        suggested = box->textValue();
        box->setTextValue(QStringLiteral("my-tags"));
        box->accept();
    });
    EXPECT_EQ(typed, "my-tags");
    EXPECT_EQ(title, "ﾌﾟﾘｾｯﾄの保存");
    EXPECT_EQ(label, "ﾌﾟﾘｾｯﾄの名前:");
    EXPECT_EQ(suggested, "old-name");
    EXPECT_EQ(AskTextAnswered(dialogs, [](QInputDialog* box) { box->reject(); }), std::nullopt);
}

const char* const kFilter = "連番作成設定ﾌｧｲﾙ (*.kvex)";

TEST(QtDialogsTest, SaveDialogAddsTheSuffixAsksBeforeReplacingAndWantsAnExistingFolder)
{
    TempFolder folder;
    WriteFile(folder.File("old.kvex"), "");
    QtDialogs dialogs("クイレット");
    std::optional<std::string> chosen;
    const auto save = [&] { chosen = dialogs.SaveFileName(kFilter, "kvex"); };
    const auto look = [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{kFilter});
        EXPECT_EQ(dialog->defaultSuffix(), "kvex");
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    };

    std::vector<QString> boxes =
        WorkFileDialog(save, {look, Choose(folder, "missing/new"), Choose(folder, "new")});
    EXPECT_EQ(chosen, folder.File("new.kvex"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].endsWith(QDir::toNativeSeparators("missing/new.kvex") + "\nﾌｫﾙﾀﾞが見つかりません。"))
        << boxes[0].toStdString();

    boxes = WorkFileDialog(save, {Choose(folder, "old")});
    EXPECT_EQ(chosen, folder.File("old.kvex"));
    EXPECT_EQ(boxes.size(), 1u);  // Qt's question before replacing
}

TEST(QtDialogsTest, SaveDialogWithFileTypesOffersThemAllFirstTheFirstAndTellsWhichWasPicked)
{
    TempFolder folder;
    QtDialogs dialogs("クイレット");
    const std::vector<std::string> filters = {"ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt)", "ﾃｷｽﾄﾌｧｲﾙ UTF-8 (*.txt)"};
    std::optional<TypedFileName> chosen;
    const auto save = [&] { chosen = dialogs.SaveTypedFileName(filters, "txt", {}); };
    const auto look = [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{QString::fromStdString(filters[0]), QString::fromStdString(filters[1])}));
        EXPECT_EQ(dialog->selectedNameFilter().toStdString(), filters[0]);
    };
    const auto pickUtf8 = [&](QFileDialog* dialog) { dialog->selectNameFilter(QString::fromStdString(filters[1])); };

    WorkFileDialog(save, {look, Choose(folder, "list")});
    EXPECT_EQ(chosen, (TypedFileName{folder.File("list.txt"), 0}));
    WorkFileDialog(save, {pickUtf8, Choose(folder, "other")});
    EXPECT_EQ(chosen, (TypedFileName{folder.File("other.txt"), 1}));
    WorkFileDialog(save, {[](QFileDialog* dialog) { dialog->reject(); }});
    EXPECT_EQ(chosen, std::nullopt);
}

TEST(QtDialogsTest, SaveDialogWithFileTypesStartsWithTheSuggestedNameAndType)
{
    TempFolder folder;
    QtDialogs dialogs("クイレット");
    const std::vector<std::string> filters = {"ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt)", "ﾃｷｽﾄﾌｧｲﾙ UTF-8 (*.txt)"};
    // Into the folder first, where the next dialog then opens.
    WorkFileDialog([&] { dialogs.SaveTypedFileName(filters, "txt", {}); }, {Choose(folder, "first")});
    QString field, type;
    const auto look = [&](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        field = edit->text();
        type = dialog->selectedNameFilter();
    };
    const auto acceptAsItStands = [](QFileDialog* dialog) {
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
    std::optional<TypedFileName> chosen;
    WorkFileDialog(
        [&] {
            chosen = dialogs.SaveTypedFileName(filters, "txt", {"D000-D099.txt", 1});
        },
        {look, acceptAsItStands});
    EXPECT_EQ(field, "D000-D099.txt");
    EXPECT_EQ(type.toStdString(), filters[1]);
    EXPECT_EQ(chosen, (TypedFileName{folder.File("D000-D099.txt"), 1}));

    // No name suggested: the field stays empty.
    WorkFileDialog(
        [&] {
            chosen = dialogs.SaveTypedFileName(filters, "txt", {"", 0});
        },
        {look, [](QFileDialog* dialog) { dialog->reject(); }});
    EXPECT_EQ(field, "");
    EXPECT_EQ(type.toStdString(), filters[0]);
}

TEST(QtDialogsTest, OpenDialogWantsAnExistingFileAndCancelGivesNothing)
{
    TempFolder folder;
    WriteFile(folder.File("present.kvex"), "");
    QtDialogs dialogs("クイレット");
    std::optional<std::string> chosen;
    const auto open = [&] { chosen = dialogs.OpenFileName(kFilter, "kvex"); };
    const auto look = [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), QStringList{kFilter});
    };

    // Qt's box tells of a name without a file, and the dialog stays open for another.
    const std::vector<QString> boxes =
        WorkFileDialog(open, {look, Choose(folder, "absent"), Choose(folder, "present")});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].contains("absent.kvex")) << boxes[0].toStdString();
    EXPECT_EQ(chosen, folder.File("present.kvex"));

    WorkFileDialog(open, {[](QFileDialog* dialog) { dialog->reject(); }});
    EXPECT_EQ(chosen, std::nullopt);
}

// Qt's own dialogs would open in the last folder any of them showed.
TEST(QtDialogsTest, AFileDialogOpensWhereAFileOfItsTypeWasLastChosen)
{
    TempFolder lists;
    TempFolder slotFiles;
    QtDialogs dialogs("クイレット");
    const std::vector<std::string> listTypes = {"ﾃｷｽﾄﾌｧｲﾙ Shift-JIS (*.txt)"};
    QString openedIn;
    const auto lookWhere = [&](QFileDialog* dialog) { openedIn = dialog->directory().absolutePath(); };
    const auto cancel = [](QFileDialog* dialog) { dialog->reject(); };
    const auto folder = [](const TempFolder& f) { return QDir(QString::fromStdString(f.File(""))).absolutePath(); };
    const auto saveList = [&] { dialogs.SaveTypedFileName(listTypes, "txt", {}); };

    WorkFileDialog(saveList, {Choose(lists, "list")});
    WorkFileDialog([&] { dialogs.SaveFileName(kFilter, "kvex"); }, {Choose(slotFiles, "slots")});
    WorkFileDialog(saveList, {lookWhere, cancel});
    EXPECT_EQ(openedIn, folder(lists));
    // The slot files' save and open dialogs share theirs.
    WorkFileDialog([&] { dialogs.OpenFileName(kFilter, "kvex"); }, {lookWhere, cancel});
    EXPECT_EQ(openedIn, folder(slotFiles));
    // A cancelled dialog changes nothing.
    WorkFileDialog(saveList, {[&](QFileDialog* dialog) { dialog->setDirectory(folder(slotFiles)); }, cancel});
    WorkFileDialog(saveList, {lookWhere, cancel});
    EXPECT_EQ(openedIn, folder(lists));
}

TEST(QtDialogsTest, TheFileListWritesSizesAndDatesInTheWindowsLanguage)
{
    TempFolder folder;
    WriteFile(folder.File("list.txt"), "D0\r\nD1\r\n");
    QDir().mkdir(QString::fromStdString(folder.File("sub")));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // The dialog takes the font of the window it stands over from its style sheet, as
    // the program's window gives its own.
    QWidget window;
    window.setStyleSheet("QWidget { font-size: 24px; }");
    window.show();
    QtDialogs dialogs("クイレット");
    dialogs.SetWindow(&window);
    QString size, date, folderSize;
    QDateTime modified;
    bool dateFits = false;
    const auto look = [&](QFileDialog* dialog) {
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        const QModelIndex root = list->rootIndex();
        // The folder is read in the background.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == 2; }));
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QString name = model->index(row, 0, root).data().toString();
            if (name == "list.txt") {
                size = model->index(row, 1, root).data().toString();
                date = model->index(row, 3, root).data().toString();
            } else {
                folderSize = model->index(row, 1, root).data().toString();
            }
        }
        modified = QFileInfo(QString::fromStdString(folder.File("list.txt"))).lastModified();
        // The dates show whole, as long as the locale writes them.
        auto* tree = qobject_cast<QTreeView*>(list);
        ASSERT_NE(tree, nullptr);
        dateFits = list->sizeHintForColumn(3) <= tree->header()->sectionSize(3);
        dialog->reject();
    };
    const auto into = [&](QFileDialog* dialog) { dialog->setDirectory(QString::fromStdString(folder.File(""))); };
    WorkFileDialog([&] { dialogs.SaveTypedFileName({"ﾃｷｽﾄﾌｧｲﾙ (*.txt)"}, "txt", {}); }, {into, look});
    QLocale::setDefault(before);

    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    EXPECT_EQ(date, japanese.toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(size, japanese.formattedDataSize(8));
    EXPECT_NE(size, QLocale::c().formattedDataSize(8));  // "8 bytes"
    EXPECT_NE(date, QLocale::c().toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(folderSize, "");
    EXPECT_TRUE(dateFits);
}

// Qt sizes them for English texts in the font the dialog has at its making, or as any
// Qt program's dialog left them; the program's window writes Japanese ones
// ("平文テキストドキュメント") in 12 pixels.
TEST(QtDialogsTest, TheFileListsColumnsHoldWhatTheirCellsShowInTheWindowsFont)
{
    TempFolder folders[2];
    for (const TempFolder& folder : folders) {
        WriteFile(folder.File("list.txt"), "D0\r\nD1\r\n");
        WriteFile(folder.File("empty.txt"), "");
        QDir().mkdir(QString::fromStdString(folder.File("sub")));
    }
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QWidget window;
    window.setStyleSheet("QWidget { font-family: \"ＭＳ Ｐゴシック\"; font-size: 12px; }");
    window.show();
    QtDialogs dialogs("クイレット");
    dialogs.SetWindow(&window);
    const char* const filter = "ﾃｷｽﾄﾌｧｲﾙ (*.txt)";
    constexpr int kColumns[] = {1, 2, 3};  // the size, the type, the date
    // The columns whose widest cell, with the style's margins, its column cuts short;
    // "all" when the columns do not all show in the view.
    const auto unfit = [&](QFileDialog* dialog) {
        std::vector<QString> cut;
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree)
            return std::vector<QString>{"no list"};
        const QAbstractItemView* list = tree;
        const QModelIndex root = list->rootIndex();
        // The folder is read in the background.
        if (!QTest::qWaitFor([&] { return list->model()->rowCount(root) == 3; }))
            return std::vector<QString>{"no files"};
        for (const int column : kColumns) {
            if (list->sizeHintForColumn(column) > tree->header()->sectionSize(column))
                cut.push_back(list->model()->headerData(column, Qt::Horizontal).toString());
        }
        if (tree->header()->length() > tree->viewport()->width())
            cut.push_back("all");
        return cut;
    };
    std::vector<QString> firstFolder, nextFolder;
    const auto lookThenNarrowIntoTheNext = [&](QFileDialog* dialog) {
        firstFolder = unfit(dialog);
        // The user narrows them, then opens a folder with the same files.
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        for (const int column : kColumns)
            tree->header()->resizeSection(column, 10);
        dialog->setDirectory(QString::fromStdString(folders[1].File("")));
    };
    const auto lookAgain = [&](QFileDialog* dialog) {
        nextFolder = unfit(dialog);
        dialog->reject();
    };
    // Then the dialogs open in the first folder.
    WorkFileDialog([&] { dialogs.SaveTypedFileName({filter}, "txt", {}); }, {Choose(folders[0], "list")});
    const std::function<void()> shows[] = {[&] { dialogs.OpenFileName(filter, "txt"); },
                                           [&] { dialogs.SaveTypedFileName({filter}, "txt", {}); }};
    for (const auto& show : shows) {
        WorkFileDialog(show, {lookThenNarrowIntoTheNext, lookAgain});
        EXPECT_EQ(firstFolder, std::vector<QString>{});
#ifndef _WIN32
        // Qt for Windows' list takes another folder without a signal the fit follows:
        // there the columns fit the folder the dialog opens in.
        EXPECT_EQ(nextFolder, std::vector<QString>{});
#endif
    }
    QLocale::setDefault(before);
}

// The font a box writes its text in.
QFont TextFont(QMessageBox* box)
{
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label ? label->font() : QFont();
}

TEST(QtDialogsTest, BoxesAndFileDialogsBelongToTheWindowTheyAreGivenAndWriteInItsFont)
{
    TempFolder folder;
    auto window = std::make_unique<QWidget>();
    window->setStyleSheet("QWidget { font-size: 17px; }");
    window->show();
    QtDialogs dialogs("クイレット");
    dialogs.SetWindow(window.get());
    std::vector<std::pair<QWidget*, int>> owners;  // each box's parent and its text's size
    const auto note = [&](QMessageBox* box) {
        owners.emplace_back(box->parentWidget(), TextFont(box).pixelSize());
        PressYesOrOk(box);
    };

    WhileBoxesUp([&] { dialogs.Notice("n"); }, note);
    WhileBoxesUp([&] { dialogs.AskOkCancel("q", "c"); }, note);
    WhileBoxesUp([&] { dialogs.AskYesNoCancel("q", "c"); }, note);
    WhileBoxesUp([&] { dialogs.Error("e"); }, note);
    EXPECT_EQ(owners, (std::vector<std::pair<QWidget*, int>>(4, {window.get(), 17})));

    // The box of the save dialog stands over the dialog, which stands over the window.
    owners.clear();
    QWidget* dialogParent = nullptr;
    QFileDialog* shown = nullptr;
    const auto lookAtTheDialog = [&](QFileDialog* dialog) {
        shown = dialog;
        dialogParent = dialog->parentWidget();
    };
    WorkFileDialog([&] { dialogs.SaveFileName("ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "txt"); },
                   {lookAtTheDialog, Choose(folder, "missing/list"), [](QFileDialog* dialog) { dialog->reject(); }},
                   note);
    EXPECT_EQ(dialogParent, window.get());
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners[0].first, shown);
    EXPECT_EQ(owners[0].second, 17);

    // The window gone, as after a failed start, a box belongs to none.
    window.reset();
    owners.clear();
    WhileBoxesUp([&] { dialogs.Error("e"); }, note);
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners[0].first, nullptr);
}

// The program's window with the real boxes.
class WindowWithRealBoxes : public FormTest {
protected:
    WindowWithRealBoxes() : FormTest(false) { Start(real_); }

    // Notes the box's parent and font, then presses OK.
    void Note(QMessageBox* box)
    {
        texts.push_back(box->text());
        parents.push_back(box->parentWidget());
        fonts.push_back(TextFont(box));
        Press(box, QMessageBox::Ok);
    }
    void ExpectEachBoxTheWindowsInItsFont() const
    {
        const QFont windowFont = Control<QLabel>(QStringLiteral("Label12"))->font();
        ASSERT_FALSE(parents.empty());
        for (std::size_t i = 0; i < parents.size(); ++i) {
            EXPECT_EQ(parents[i], form.get()) << texts[i].toStdString();
            EXPECT_EQ(fonts[i].family(), windowFont.family()) << texts[i].toStdString();
            EXPECT_EQ(fonts[i].pixelSize(), windowFont.pixelSize()) << texts[i].toStdString();
        }
    }

    std::vector<QString> texts;
    std::vector<QWidget*> parents;
    std::vector<QFont> fonts;

private:
    QtDialogs real_{"クイレット"};
};

TEST_F(WindowWithRealBoxes, ABoxAfterAFileDialogBelongsToTheWindowAndWritesInItsFont)
{
    WorkFileDialog([&] { QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier); },
                   {Choose(folder, "list")}, [this](QMessageBox* box) { Note(box); });
    EXPECT_EQ(texts, std::vector<QString>{"ﾃﾞｰﾀをﾌｧｲﾙに保存しました。\n( ｶｳﾝﾄ = 10 )"});
    ExpectEachBoxTheWindowsInItsFont();
}

TEST_F(WindowWithRealBoxes, ABoxAfterTheProgressDialogBelongsToTheWindowAndWritesInItsFont)
{
    // Each look at the clock finds 20 ms gone: the progress dialog comes up after a few
    // dozen reports, long before the list is written.
    clock.Tick(std::chrono::milliseconds(20));
    Write("Edt_DataCount", "20000");
    bool progressShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (const auto* progress = form->findChild<QProgressDialog*>(); progress && progress->isVisible())
            progressShown = true;
    });
    watch.start(0);
    WhileBoxesUp([this] { Click("Btn_Copy"); }, [this](QMessageBox* box) { Note(box); });
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(texts, std::vector<QString>{"ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = 20000 )"});
    ExpectEachBoxTheWindowsInItsFont();
}

}  // namespace
