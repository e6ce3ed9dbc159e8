// The real boxes, looked at while they are up and then answered by a timer.
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

#include "QtDialogs.h"
#include "TempFolder.h"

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
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}, QMessageBox::NoButton};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << box->standardButton(button);
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        press(box);
    });
    timer.start(10);
    show();
    return seen;
}

void Click(QMessageBox* box, QMessageBox::StandardButton button) { box->button(button)->click(); }

TEST(QtDialogsTest, NoticeIsAPlainOkBoxUnderTheApplicationTitle)
{
    QtDialogs dialogs("クイレット");
    const Seen seen = WhileUp([&] { dialogs.Notice("a <b>bold</b>\nline"); },
                              [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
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
                              [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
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
                                  [button = button](QMessageBox* box) { Click(box, button); });
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(seen.title, "桁数補正確認");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    }
    BoxAnswer escaped{};
    WhileUp([&] { escaped = dialogs.AskYesNoCancel("?", "c"); },
            [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(escaped, BoxAnswer::Cancel);
}

TEST(QtDialogsTest, OkCancelAnswersOkOrCancel)
{
    QtDialogs dialogs("クイレット");
    BoxAnswer answer{};
    const Seen seen = WhileUp([&] { answer = dialogs.AskOkCancel("格納しますか?", "設定値の格納"); },
                              [](QMessageBox* box) { Click(box, QMessageBox::Cancel); });
    EXPECT_EQ(answer, BoxAnswer::Cancel);
    EXPECT_EQ(seen.title, "設定値の格納");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
    WhileUp([&] { answer = dialogs.AskOkCancel("?", "c"); }, [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
    EXPECT_EQ(answer, BoxAnswer::Ok);
}

// Set on a file dialog from the moment a step presses accept until it is pressed.
constexpr char kAccepting[] = "kuirettoTestAccepting";

// Runs `show` while a timer works the file dialog it opens, one step a tick, and
// answers the boxes the dialog raises itself (Yes where it asks). Gives their texts.
// A dialog still open a second after the last step fails the test and is cancelled.
std::vector<QString> WorkFileDialog(const std::function<void()>& show,
                                    const std::vector<std::function<void(QFileDialog*)>>& steps)
{
    std::vector<QString> boxes;
    std::size_t next = 0;
    int idleTicks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back(box->text());
            Click(box, box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal);
                   dialog && next < steps.size() && !dialog->property(kAccepting).toBool()) {
            steps[next++](dialog);
        } else if (dialog && ++idleTicks == 100) {
            ADD_FAILURE() << "the file dialog stayed open";
            dialog->reject();
        }
    });
    timer.start(10);
    show();
    return boxes;
}

// Types `name` into the dialog, in `folder`, and presses its accept button.
std::function<void(QFileDialog*)> Choose(const TempFolder& folder, const QString& name)
{
    return [&folder, name](QFileDialog* dialog) {
        dialog->setDirectory(QString::fromStdString(folder.File("")));
        // As typed: selectFile leaves alone a name field that has the focus.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(name);
        // Queued, so the boxes accepting raises are seen by the next ticks; no step
        // comes before it, as a timer may go first where Windows dispatches them.
        dialog->setProperty(kAccepting, true);
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
                dialog->setProperty(kAccepting, false);
                QMetaObject::invokeMethod(dialog, "accept");
            },
            Qt::QueuedConnection);
    };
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
    const auto save = [&] { chosen = dialogs.SaveTypedFileName(filters, "txt"); };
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

TEST(QtDialogsTest, OpenDialogTakesANameWithoutAFileAndCancelGivesNothing)
{
    TempFolder folder;
    QtDialogs dialogs("クイレット");
    std::optional<std::string> chosen;
    const auto open = [&] { chosen = dialogs.OpenFileName(kFilter, "kvex"); };
    const auto look = [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->nameFilters(), QStringList{kFilter});
    };

    EXPECT_TRUE(WorkFileDialog(open, {look, Choose(folder, "absent")}).empty());
    EXPECT_EQ(chosen, folder.File("absent.kvex"));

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
    const auto saveList = [&] { dialogs.SaveTypedFileName(listTypes, "txt"); };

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
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QtDialogs dialogs("クイレット");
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
    WorkFileDialog([&] { dialogs.SaveTypedFileName({"ﾃｷｽﾄﾌｧｲﾙ (*.txt)"}, "txt"); }, {into, look});
    QLocale::setDefault(before);

    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    EXPECT_EQ(date, japanese.toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(size, japanese.formattedDataSize(8));
    EXPECT_NE(size, QLocale::c().formattedDataSize(8));  // "8 bytes"
    EXPECT_NE(date, QLocale::c().toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(folderSize, "");
    EXPECT_TRUE(dateFits);
}

}  // namespace
