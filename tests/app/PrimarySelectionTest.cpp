// The primary selection of X11: what the preview offers there when the user selects,
// read back by another program (xclip). Qt's offscreen platform has none.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/preview/PreviewView.h"
#include "tests/app/NumberedLines.h"
#include "tests/app/QtPrinters.h"

namespace {

QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// "L0" to "L<n-1>", each ended by LF: a list as the memo holds it here.
std::string LfLines(int n)
{
    return NumberedLines(n, "\n");
}

QByteArray Primary()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Selection);
    return mime ? mime->data("text/plain") : QByteArray();
}

// What another program reads from the primary selection; this process serves it
// from its event loop meanwhile.
QByteArray PastedElsewhere()
{
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "primary", "-t", "UTF8_STRING"});
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    if (xclip.waitForStarted() && xclip.state() != QProcess::NotRunning)
        loop.exec();
    return xclip.readAllStandardOutput();
}

class PrimarySelectionTest : public ::testing::Test {
protected:
    PrimarySelectionTest()
    {
        view.resize(113, 165);
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        QGuiApplication::clipboard()->setText("before", QClipboard::Selection);
    }

    int lineHeight() const { return view.fontMetrics().lineSpacing(); }
    QPoint row(int n, int x = 0) const { return {x, 1 + n * lineHeight() + lineHeight() / 2}; }

    PreviewView view;
};

TEST_F(PrimarySelectionTest, AMouseSelectionBecomesThePrimarySelection)
{
    const QByteArray text = Bytes(LfLines(20));
    view.setContents(text);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, row(1));
    QTest::mouseMove(view.viewport(), row(3, view.viewport()->width() - 1));
    EXPECT_EQ(Primary(), "before");  // not while the button is down
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, row(3, view.viewport()->width() - 1));

    EXPECT_EQ(Primary(), "L1\nL2\nL3");
    EXPECT_EQ(PastedElsewhere(), "L1\nL2\nL3");
    EXPECT_TRUE(view.contents().isSharedWith(text));

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row(5));
    EXPECT_EQ(PastedElsewhere(), "L5");
}

// The whole text and a part of over a megabyte share the view's bytes; a shorter part
// is a copy of its own, which keeps no replaced text alive.
TEST_F(PrimarySelectionTest, AKeyboardSelectionBecomesThePrimarySelectionSharingTheViewsBytesWhenLong)
{
    const std::string text = LfLines(200'000);
    view.setContents(Bytes(text));
    struct Case {
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        QByteArray primary;
        bool shared;
    };
    const Case cases[] = {
        {{{Qt::Key_Down, Qt::ShiftModifier}}, "L0\nL1", false},
        {{{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Up, Qt::ShiftModifier}, {Qt::Key_Home, Qt::ShiftModifier}},
         "L199998\nL199999",
         false},
        {{{Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Home, Qt::NoModifier},
          {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}},
         Bytes(std::string_view(text).substr(3, text.size() - 4)),  // no line end after the last
         true},
        {{{Qt::Key_A, Qt::ControlModifier}}, Bytes(text), true},
    };
    for (const Case& c : cases) {
        view.selectFirstLine();
        for (const auto& [key, modifiers] : c.keys)
            QTest::keyClick(&view, key, modifiers);
        // Compared whole: a failure would print megabytes.
        EXPECT_TRUE(Primary() == c.primary) << Primary().left(40).toStdString();
        EXPECT_EQ(Primary().constData() == view.selectedBytes().data(), c.shared);
    }
    EXPECT_TRUE(PastedElsewhere() == Bytes(text));
}

TEST_F(PrimarySelectionTest, ASelectionThatMustBeRewrittenIsCopiedUpToAMegabyteAndLeftToItsOwnerBeyond)
{
    const struct {
        int lines;
        bool offered;
    } cases[] = {{20, true}, {100'000, true}, {200'000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        QGuiApplication::clipboard()->setText("before", QClipboard::Selection);
        // CR LF lines, which the primary selection gets with LF.
        const std::string text = NumberedLines(c.lines, "\r\n");
        view.setContents(Bytes(text));
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        if (c.offered) {
            EXPECT_EQ(Primary(), Bytes(LfLines(c.lines)));
            EXPECT_LE(text.size() - static_cast<std::size_t>(c.lines), 1024u * 1024u);
        } else {
            EXPECT_EQ(Primary(), "before");
            EXPECT_GT(text.size() - static_cast<std::size_t>(c.lines), 1024u * 1024u);
        }
    }
    EXPECT_EQ(PastedElsewhere(), "before");
}

TEST_F(PrimarySelectionTest, WhatTheProgramSelectsAndAPlainClickLeaveThePrimarySelectionAlone)
{
    view.setContents(Bytes(LfLines(20)));
    view.selectFirstLine();
    EXPECT_EQ(Primary(), "before");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row(2));
    EXPECT_EQ(view.selectedBytes(), "");
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(Primary(), "before");
    // Nor does Ctrl+C, which is the clipboard's.
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText("other", QClipboard::Selection);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Primary(), "other");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "L3\n");
}

TEST_F(PrimarySelectionTest, ANewTextKeepsAShortSelectionAsACopyAndGivesUpALongOne)
{
    view.setContents(Bytes(LfLines(20)));
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    view.setContents(Bytes("new\n"));
    EXPECT_EQ(Primary(), "L0\n");
    EXPECT_EQ(PastedElsewhere(), "L0\n");

    // Over a megabyte: the old text is not kept alive for it.
    view.setContents(Bytes(LfLines(200'000)));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    ASSERT_GT(Primary().size(), 1024 * 1024);
    view.setContents(Bytes("new\n"));
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsSelection());
    EXPECT_EQ(Primary(), "");

    // A selection another program took meanwhile is left to it.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("theirs", QClipboard::Selection);
    view.setContents(Bytes("newer\n"));
    EXPECT_EQ(Primary(), "theirs");
}

}  // namespace
