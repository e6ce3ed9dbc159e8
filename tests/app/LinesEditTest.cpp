// The edit of a few lines: its lines, and only what code page 932 holds, typed or pasted.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/LinesEdit.h"

namespace {

void TypeCharacter(QWidget* widget, const QString& character)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &event);
    }
}

TEST(LinesEditTest, GivesItsLinesInOrderAndNoneWhenEmpty)
{
    LinesEdit edit;
    EXPECT_EQ(edit.lines(), std::vector<std::string>{});
    const std::vector<std::string> lines = {"a,b", "", " 漢字 ", "\\t"};
    edit.setLines(lines);
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("a,b\n\n 漢字 \n\\t"));
    EXPECT_EQ(edit.lines(), lines);
    edit.setLines({});
    EXPECT_EQ(edit.lines(), std::vector<std::string>{});
}

TEST(LinesEditTest, TakesOnlyWhatCodePage932WritesAndReadsBack)
{
    LinesEdit edit;
    edit.show();
    QTest::keyClicks(&edit, "ab");
    QTest::keyClick(&edit, Qt::Key_Return);
    for (const char* typed : {"ｱ", "¥", "漢", "〜", "😀", "～"})
        TypeCharacter(&edit, QString::fromUtf8(typed));
    EXPECT_EQ(edit.lines(), (std::vector<std::string>{"ab", "ｱ漢～"}));

    // A paste is taken whole or not at all.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x\ny¥"));
    edit.paste();
    EXPECT_EQ(edit.lines(), (std::vector<std::string>{"ab", "ｱ漢～"}));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x\n漢"));
    edit.paste();
    EXPECT_EQ(edit.lines(), (std::vector<std::string>{"ab", "ｱ漢～x", "漢"}));
}

TEST(LinesEditTest, TabMovesTheFocusOnAndTypesNothing)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new LinesEdit;
    auto* next = new QLineEdit;
    layout->addWidget(edit);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(edit->toPlainText(), "");
}

}  // namespace
