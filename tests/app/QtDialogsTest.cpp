// The real boxes, looked at while they are up and then answered by a timer.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "QtDialogs.h"
#include "SeriesHost.h"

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
    const std::pair<QMessageBox::StandardButton, int> answers[] = {
        {QMessageBox::Yes, BoxAnswer::Yes}, {QMessageBox::No, BoxAnswer::No}, {QMessageBox::Cancel, BoxAnswer::Cancel}};
    for (const auto& [button, expected] : answers) {
        int answer = 0;
        const Seen seen = WhileUp([&] { answer = dialogs.AskYesNoCancel("補正しますか?", "桁数補正確認"); },
                                  [button = button](QMessageBox* box) { Click(box, button); });
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(seen.title, "桁数補正確認");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    }
    int escaped = 0;
    WhileUp([&] { escaped = dialogs.AskYesNoCancel("?", "c"); },
            [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(escaped, BoxAnswer::Cancel);
}

TEST(QtDialogsTest, OkCancelAnswersOkOrCancel)
{
    QtDialogs dialogs("クイレット");
    int answer = 0;
    const Seen seen = WhileUp([&] { answer = dialogs.AskOkCancel("格納しますか?", "設定値の格納"); },
                              [](QMessageBox* box) { Click(box, QMessageBox::Cancel); });
    EXPECT_EQ(answer, BoxAnswer::Cancel);
    EXPECT_EQ(seen.title, "設定値の格納");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
    WhileUp([&] { answer = dialogs.AskOkCancel("?", "c"); }, [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
    EXPECT_EQ(answer, BoxAnswer::Ok);
}

}  // namespace
