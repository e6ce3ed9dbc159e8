#include "app/preview/PreviewView.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/preview/CaretBlink.h"
#include "app/preview/ClipboardText.h"
#include "tests/app/NumberedLines.h"
#include "tests/app/QtPrinters.h"
#include "tests/support/ManualClock.h"

namespace {

QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// A text with CR LF line ends as this platform's clipboard holds it.
QString OnClipboard(std::string_view text)
{
    QString result = QString::fromUtf8(Bytes(text));
    if (kClipboardLineEnds == LineEnds::Lf)
        result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

// "L0" to "L<n-1>", each ended by CR LF.
std::string numberedLines(int64_t n)
{
    return NumberedLines(n, "\r\n");
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class PreviewViewTest : public ::testing::Test {
protected:
    PreviewViewTest()
    {
        view.resize(113, 165);  // the memo's size on the form
        view.show();
    }

    void press(const std::vector<Key>& keys)
    {
        for (const Key& k : keys)
            QTest::keyClick(&view, k.key, k.modifiers);
    }

    int lineHeight() const { return view.fontMetrics().lineSpacing(); }
    // A point in the middle of a visible row, at the left or right edge of the view.
    QPoint leftOfRow(int row) const { return {0, row * lineHeight() + lineHeight() / 2}; }
    QPoint rightOfRow(int row) const { return {view.viewport()->width() - 1, row * lineHeight() + lineHeight() / 2}; }

    PreviewView view;
};

// How a text splits into lines is the line index's, tested as tables in LineIndexTest.cpp.
TEST_F(PreviewViewTest, GivesTheLinesOfItsTextWithoutTheirBreaks)
{
    const std::string text = "a\r\n\nb\rc\r\nlast";
    view.setContents(Bytes(text));
    ASSERT_EQ(view.lineCount(), 4);
    const std::vector<std::string> lines = {"a", "", "b\rc", "last"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(view.line(static_cast<int64_t>(i)), lines[i]) << "line " << i;
    EXPECT_EQ(view.line(-1), "");
    EXPECT_EQ(view.line(view.lineCount()), "");
    EXPECT_EQ(view.contents(), Bytes(text));
}

TEST_F(PreviewViewTest, SharesTheBufferItIsGivenAndNeverCopiesIt)
{
    const QByteArray text = Bytes(numberedLines(1000));
    view.setContents(text);
    // Reading lines, moving, selecting and copying all read the shared buffer.
    view.selectFirstLine();
    press({{Qt::Key_PageDown, Qt::ShiftModifier}, {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Up},
           {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}});
    view.viewport()->grab();
    EXPECT_EQ(view.line(999), "L999");
    EXPECT_TRUE(view.contents().isSharedWith(text));
}

TEST_F(PreviewViewTest, SelectFirstLineSelectsItAndBringsTheTopIntoView)
{
    view.setContents(Bytes(numberedLines(1000)));
    press({{Qt::Key_End, Qt::ControlModifier}});
    ASSERT_GT(view.firstVisibleLine(), 0);

    view.setContents(Bytes(numberedLines(500)));
    EXPECT_EQ(view.firstVisibleLine(), 0);
    EXPECT_EQ(view.selectedBytes(), "");
    view.verticalScrollBar()->setValue(200);
    ASSERT_EQ(view.firstVisibleLine(), 200);

    view.selectFirstLine();

    EXPECT_EQ(view.selectedBytes(), "L0");
    EXPECT_EQ(view.firstVisibleLine(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(PreviewViewTest, SelectFirstLineOfAnEmptyFirstLineOrTextSelectsNothing)
{
    for (const char* text : {"", "\r\nsecond\r\n"}) {
        view.setContents(Bytes(text));
        view.selectFirstLine();
        EXPECT_EQ(view.selectedBytes(), "") << text;
    }
}

TEST_F(PreviewViewTest, KeyboardMovesAndExtendsTheSelection)
{
    const std::string text = "ab\r\ncd\r\n日本\r\nlast";
    const std::vector<std::pair<std::vector<Key>, std::string>> cases = {
        {{}, "ab"},
        {{{Qt::Key_Right, Qt::ShiftModifier}}, "ab\r\n"},
        {{{Qt::Key_Left, Qt::ShiftModifier}}, "a"},
        {{{Qt::Key_Down, Qt::ShiftModifier}}, "ab\r\ncd"},
        {{{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier}},
         "ab\r\ncd\r\n日本"},
        {{{Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}}, "ab\r\ncd\r\n日本\r\nlast"},
        {{{Qt::Key_A, Qt::ControlModifier}}, "ab\r\ncd\r\n日本\r\nlast"},
        {{{Qt::Key_Down}}, ""},
        {{{Qt::Key_Down}, {Qt::Key_Home, Qt::ShiftModifier}}, "cd"},
        {{{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_End}, {Qt::Key_Left, Qt::ShiftModifier}}, "本"},
        {{{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}}, "日"},
        {{{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier}}, "last"},
        {{{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier}},
         "ab\r\ncd\r\n日本\r\nlast"},
        {{{Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_Left, Qt::ShiftModifier}}, "\r\n"},
    };
    for (const auto& [keys, expected] : cases) {
        SCOPED_TRACE(expected);
        view.setContents(Bytes(text));
        view.selectFirstLine();
        press(keys);
        EXPECT_EQ(view.selectedBytes(), expected);
    }
}

struct EndCase {
    const char* text;
    std::vector<Key> keys;  // after the first line is selected
    const char* selected;
};

TEST_F(PreviewViewTest, OnlyASelectionOfEveryLineTakesTheFinalLineBreak)
{
    const EndCase cases[] = {
        {"ab\r\ncd\r\n", {{Qt::Key_A, Qt::ControlModifier}}, "ab\r\ncd\r\n"},
        {"ab\r\ncd\r\n", {{Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}}, "ab\r\ncd\r\n"},
        {"ab\r\ncd\r\n", {{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier}}, "ab\r\ncd\r\n"},
        {"ab\r\ncd\r\n", {{Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_End, Qt::ShiftModifier}}, "cd"},
        {"ab\r\ncd\r\n", {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}}, "b\r\ncd"},
        {"ab\r\ncd\r\n", {{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}}, "ab\r\nc"},
        {"ab\r\ncd\r\n", {}, "ab"},
        {"ab\ncd\n", {{Qt::Key_A, Qt::ControlModifier}}, "ab\ncd\n"},
        {"ab\r\n\r\n", {{Qt::Key_A, Qt::ControlModifier}}, "ab\r\n\r\n"},
        {"ab\r\ncd", {{Qt::Key_A, Qt::ControlModifier}}, "ab\r\ncd"},
        {"ab\r\n", {}, "ab\r\n"},  // the first line is the whole text
        {"\r\n", {}, ""},          // but an empty one selects nothing
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " -> " + testing::PrintToString(std::string(c.selected)));
        view.setContents(c.text);
        view.selectFirstLine();
        press(c.keys);
        EXPECT_EQ(view.selectedBytes(), std::string_view(c.selected));
    }
}

TEST_F(PreviewViewTest, UpAndDownKeepTheColumnOverAShorterLine)
{
    view.setContents(Bytes("abcdef\r\nx\r\nabcdef\r\n"));
    view.selectFirstLine();
    press({{Qt::Key_Down, Qt::ShiftModifier}});
    EXPECT_EQ(view.selectedBytes(), "abcdef\r\nx");
    press({{Qt::Key_Down, Qt::ShiftModifier}});
    EXPECT_EQ(view.selectedBytes(), "abcdef\r\nx\r\nabcdef\r\n");
}

TEST_F(PreviewViewTest, PageKeysMoveByTheRowsInView)
{
    view.setContents(Bytes(numberedLines(1000)));
    const int page = view.verticalScrollBar()->pageStep();
    ASSERT_GT(page, 1);

    press({{Qt::Key_PageDown}});
    EXPECT_EQ(view.firstVisibleLine(), page);
    press({{Qt::Key_PageUp}});
    EXPECT_EQ(view.firstVisibleLine(), 0);

    view.selectFirstLine();
    press({{Qt::Key_Home}, {Qt::Key_PageDown, Qt::ShiftModifier}});
    const std::string_view selected = view.selectedBytes();
    EXPECT_EQ(std::count(selected.begin(), selected.end(), '\n'), page);
}

TEST_F(PreviewViewTest, CtrlCPutsTheSelectionOnTheClipboard)
{
    view.setContents(Bytes("ab\r\ncd\r\nef\r\n"));
    view.selectFirstLine();
    press({{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), OnClipboard("ab\r\ncd"));
}

TEST_F(PreviewViewTest, CopyingNoSelectionLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText("before");
    view.setContents(Bytes("ab\r\ncd\r\n"));
    press({{Qt::Key_Down}, {Qt::Key_C, Qt::ControlModifier}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(PreviewViewTest, CopyGivesTheClipboardItsLineEndsAsTheCopyButtonDoes)
{
    struct Case {
        const char* text;
        QByteArray lf;    // on the clipboard where lines end with LF
        QByteArray crLf;  // where they end with CR LF
    };
    const Case cases[] = {
        {"ab\r\ncd\r\n", "ab\ncd\n", "ab\r\ncd\r\n"},
        {"ab\ncd\n", "ab\ncd\n", "ab\ncd\n"},
        {"a\nb\r\nc\rd\r\n", "a\nb\nc\rd\n", "a\nb\r\nc\rd\r\n"},
        {"ｱ漢\r\n日本\r\n", "ｱ漢\n日本\n", "ｱ漢\r\n日本\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view.setContents(c.text);
        press({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}});
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        const QByteArray expected = kClipboardLineEnds == LineEnds::Lf ? c.lf : c.crLf;
        EXPECT_EQ(mime->data("text/plain"), expected);
        EXPECT_EQ(mime->data("text/plain;charset=utf-8"), expected);
    }
}

TEST_F(PreviewViewTest, CtrlEndReachesTheLastLineOfTwoMillionLines)
{
    view.setContents(Bytes(numberedLines(2'000'000)));
    ASSERT_EQ(view.lineCount(), 2'000'000);

    press({{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier}});

    EXPECT_EQ(view.selectedBytes(), "L1999999");
    EXPECT_EQ(view.firstVisibleLine(), 2'000'000 - view.verticalScrollBar()->pageStep());
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());

    press({{Qt::Key_Home, Qt::ControlModifier}});
    EXPECT_EQ(view.firstVisibleLine(), 0);
}

TEST_F(PreviewViewTest, MouseDragShiftClickAndDoubleClickSelect)
{
    view.setContents(Bytes("ab\r\ncd\r\nef\r\n"));
    QWidget* area = view.viewport();

    QTest::mousePress(area, Qt::LeftButton, {}, leftOfRow(0));
    QTest::mouseMove(area, rightOfRow(1));
    QTest::mouseRelease(area, Qt::LeftButton, {}, rightOfRow(1));
    EXPECT_EQ(view.selectedBytes(), "ab\r\ncd");

    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, rightOfRow(2));
    EXPECT_EQ(view.selectedBytes(), "ab\r\ncd\r\nef\r\n");

    QTest::mouseClick(area, Qt::LeftButton, {}, rightOfRow(1));
    EXPECT_EQ(view.selectedBytes(), "");

    QTest::mouseDClick(area, Qt::LeftButton, {}, leftOfRow(1));
    EXPECT_EQ(view.selectedBytes(), "cd");
}

TEST_F(PreviewViewTest, MouseSelectsWholeCharactersOfAJapaneseLine)
{
    view.setContents(Bytes("日本語\r\n"));
    const int afterFirst = view.fontMetrics().horizontalAdvance(QString("日")) + 3;
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, leftOfRow(0));
    QTest::mouseMove(view.viewport(), QPoint(afterFirst, leftOfRow(0).y()));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(afterFirst, leftOfRow(0).y()));
    EXPECT_EQ(view.selectedBytes(), "日");
}

TEST_F(PreviewViewTest, DraggingBelowTheViewScrollsAndExtends)
{
    view.setContents(Bytes(numberedLines(1000)));
    QWidget* area = view.viewport();

    QTest::mousePress(area, Qt::LeftButton, {}, leftOfRow(0));
    QTest::mouseMove(area, QPoint(0, area->height() + 3 * lineHeight()));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(0, area->height() + 3 * lineHeight()));

    EXPECT_GT(view.firstVisibleLine(), 0);
    const int64_t lastInView = view.firstVisibleLine() + view.verticalScrollBar()->pageStep() - 1;
    EXPECT_TRUE(view.selectedBytes().ends_with("\r\nL" + std::to_string(lastInView - 1) + "\r\n"))
        << view.selectedBytes().substr(view.selectedBytes().size() - 20);
}

TEST_F(PreviewViewTest, WheelScrollsByTheDesktopsLineCount)
{
    view.setContents(Bytes(numberedLines(1000)));
    QWheelEvent wheel(QPointF(10, 10), view.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.firstVisibleLine(), QApplication::wheelScrollLines());
}

TEST_F(PreviewViewTest, ContextMenuOffersCopyAndSelectAll)
{
    view.setContents(Bytes("ab\r\ncd"));
    const auto openMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(view.viewport(), &event);
        auto* menu = view.findChild<QMenu*>();
        std::pair<QAction*, QAction*> actions{};
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith("&Copy\t"))
                actions.first = action;
            if (action->text().startsWith("Select All\t"))
                actions.second = action;
        }
        return std::pair{menu, actions};
    };

    auto [menu, actions] = openMenu();
    ASSERT_TRUE(actions.first && actions.second);
    EXPECT_FALSE(actions.first->isEnabled());
    EXPECT_TRUE(actions.second->isEnabled());
    actions.second->trigger();
    EXPECT_EQ(view.selectedBytes(), "ab\r\ncd");
    delete menu;

    std::tie(menu, actions) = openMenu();
    ASSERT_TRUE(actions.first);
    EXPECT_TRUE(actions.first->isEnabled());
    QGuiApplication::clipboard()->clear();
    actions.first->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), OnClipboard("ab\r\ncd"));
    delete menu;
}

TEST_F(PreviewViewTest, ContextMenuEndsWithTheActionsAddedToTheView)
{
    QAction save(QStringLiteral("Save"));
    view.addAction(&save);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view.viewport(), &event);
    auto* menu = view.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 5);  // Copy, a separator, Select All, a separator, Save
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_EQ(entries[4], &save);
    delete menu;
}

TEST_F(PreviewViewTest, ShiftF10AndTheMenuKeyOpenTheContextMenuBelowTheCaret)
{
    view.setContents(Bytes(numberedLines(1000)));
    press({{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_End}});  // the caret after "L2"
    const QRect caretLine(view.viewport()->mapToGlobal(QPoint(0, 2 * lineHeight())),
                          QSize(view.viewport()->width(), 2 * lineHeight()));
    for (const Key& key : {Key{Qt::Key_F10, Qt::ShiftModifier}, Key{Qt::Key_Menu}}) {
        SCOPED_TRACE(key.key);
        press({key});
        auto* menu = view.findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        // The menu's corner below the caret's line, its entries the mouse's.
        EXPECT_TRUE(caretLine.contains(menu->pos())) << menu->pos().x() << "," << menu->pos().y();
        EXPECT_GE(menu->pos().x(), view.viewport()->mapToGlobal(QPoint(0, 0)).x() + 2);
        EXPECT_EQ(menu->actions().size(), 3);  // Copy, a separator, Select All
        delete menu;
    }
    // The caret scrolled out of view: the menu opens at the top of the view.
    view.verticalScrollBar()->setValue(500);
    press({{Qt::Key_Menu}});
    auto* menu = view.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(view.viewport()->rect().contains(view.viewport()->mapFromGlobal(menu->pos())));
    delete menu;
    // Other keys around them open nothing.
    press({{Qt::Key_F10}, {Qt::Key_F10, Qt::ControlModifier}, {Qt::Key_F9, Qt::ShiftModifier}});
    EXPECT_EQ(view.findChild<QMenu*>(), nullptr);
}

TEST_F(PreviewViewTest, TakesFocusByTabAndByClick)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* memo = new PreviewView(&form);
    auto* other = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(edit);
    layout->addWidget(memo);
    layout->addWidget(other);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(memo->hasFocus());

    other->setFocus();
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(memo->hasFocus());
}

TEST_F(PreviewViewTest, LooksLikeAReadOnlyMemo)
{
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(view.palette().color(QPalette::Base), view.palette().color(QPalette::Button));

    // Nothing typed changes the text.
    view.setContents(Bytes("ab\r\n"));
    press({{Qt::Key_X}, {Qt::Key_Delete}, {Qt::Key_Backspace}, {Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(view.contents(), "ab\r\n");
}

TEST_F(PreviewViewTest, RowsFollowTheWidgetsFont)
{
    view.setContents(Bytes(numberedLines(1000)));
    const int rows = view.verticalScrollBar()->pageStep();
    QFont large = view.font();
    large.setPixelSize(3 * QFontInfo(view.font()).pixelSize());
    view.setFont(large);
    EXPECT_LT(view.verticalScrollBar()->pageStep(), rows);
    EXPECT_GT(view.verticalScrollBar()->pageStep(), 0);
}

TEST_F(PreviewViewTest, PaintsTheSelectedFirstLineHighlighted)
{
    const QColor highlight = view.palette().color(QPalette::Highlight);
    const auto highlightedRows = [&] {
        const QImage image = view.viewport()->grab().toImage();
        std::vector<bool> rows(static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                rows[static_cast<std::size_t>(y)] = rows[static_cast<std::size_t>(y)] || image.pixelColor(x, y) == highlight;
        return rows;
    };

    view.setContents(Bytes("ab\r\ncd\r\nef\r\n"));
    view.selectFirstLine();
    const std::vector<bool> rows = highlightedRows();
    EXPECT_TRUE(rows[static_cast<std::size_t>(lineHeight() / 2)]);
    for (std::size_t y = static_cast<std::size_t>(lineHeight() + 2); y < rows.size(); ++y)
        ASSERT_FALSE(rows[y]) << "pixel row " << y;

    view.clear();
    const QImage empty = view.viewport()->grab().toImage();
    const QColor base = view.palette().color(QPalette::Base);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            ASSERT_EQ(empty.pixelColor(x, y), base) << x << "," << y;
}

TEST_F(PreviewViewTest, ShowsALoneCarriageReturnAsACharacter)
{
    view.setContents(Bytes("ab\r\n"));
    const QImage withoutReturn = view.viewport()->grab().toImage();
    view.setContents(Bytes("a\rb\r\n"));
    EXPECT_NE(view.viewport()->grab().toImage(), withoutReturn);
}

TEST_F(PreviewViewTest, ClipsAVeryLongLineButKeepsItWhole)
{
    view.setContents(Bytes(std::string(1'000'000, 'x') + "\r\nend"));
    ASSERT_FALSE(view.viewport()->grab().isNull());
    press({{Qt::Key_End}, {Qt::Key_Home, Qt::ShiftModifier}});
    EXPECT_EQ(view.selectedBytes().size(), 1'000'000);
    EXPECT_EQ(view.line(1), "end");
}

TEST_F(PreviewViewTest, ScrollsSidewaysWhenALineAtEitherEndIsWiderThanTheView)
{
    const std::string wide = "ABCDEFGHIJ2147483600.15suffix";
    struct Case {
        const char* name;
        std::string text;
        bool scrolls;
    };
    const Case cases[] = {
        {"short lines", numberedLines(1000), false},
        {"a wide first line", wide + "\r\n" + numberedLines(1000), true},
        {"a wide last line", numberedLines(1000) + wide + "\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.setContents(Bytes(c.text));
        QCoreApplication::processEvents();  // the bar shows or hides after the range changes
        EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, c.scrolls);
        EXPECT_EQ(view.horizontalScrollBar()->isVisible(), c.scrolls);
        EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    }
}

TEST_F(PreviewViewTest, CaretKeysAndTheScrollBarMoveSideways)
{
    view.setContents(Bytes("ABCDEFGHIJ2147483600\r\nABCDEFGHIJ2147483601\r\n"));
    view.selectFirstLine();
    QScrollBar* bar = view.horizontalScrollBar();
    EXPECT_EQ(bar->value(), 0);

    press({{Qt::Key_End}});
    EXPECT_EQ(bar->value(), bar->maximum());
    press({{Qt::Key_Home}});
    EXPECT_EQ(bar->value(), 0);

    // Scrolled to the right, a click at the left edge lands on a later character.
    bar->setValue(bar->maximum());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, leftOfRow(1));
    press({{Qt::Key_End, Qt::ShiftModifier}});
    const std::string_view rest = view.selectedBytes();
    const std::string_view line = "ABCDEFGHIJ2147483601";
    EXPECT_FALSE(rest.empty());
    EXPECT_LT(rest.size(), line.size());
    EXPECT_TRUE(line.ends_with(rest));
}

TEST_F(PreviewViewTest, AWiderLineInTheMiddleWidensTheRangeOnceInView)
{
    std::string text = numberedLines(500);
    text += std::string(200, 'w') + "\r\n";
    text += numberedLines(500);
    view.setContents(Bytes(text));
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);

    view.verticalScrollBar()->setValue(495);
    view.viewport()->grab();
    QCoreApplication::processEvents();
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
}

TEST_F(PreviewViewTest, ClearEmptiesTheTextAndTheSelection)
{
    view.setContents(Bytes(numberedLines(1000)));
    view.selectFirstLine();
    press({{Qt::Key_PageDown, Qt::ShiftModifier}});

    view.clear();

    EXPECT_EQ(view.contents(), "");
    EXPECT_EQ(view.lineCount(), 0);
    EXPECT_EQ(view.selectedBytes(), "");
    EXPECT_EQ(view.firstVisibleLine(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    // Keys on an empty memo do nothing.
    press({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Down, Qt::ShiftModifier}});
    EXPECT_EQ(view.selectedBytes(), "");
}

// What the view's text reads as on this platform's clipboard, as the memo keeps its list.
QByteArray InClipboardForm(std::string_view text)
{
    return OnClipboard(text).toUtf8();
}

struct CopiedPart {
    const char* name;
    std::vector<Key> keys;
    bool shared;  // the clipboard holds the view's own bytes, not a copy
};

// A short part is copied, so that it keeps no replaced text alive on the clipboard.
TEST_F(PreviewViewTest, ACopyOfTheWholeTextOrOfALongPartSharesItsBytesAndOneOfAShortPartIsItsOwn)
{
    const QByteArray text = InClipboardForm(numberedLines(200'000));
    ASSERT_GT(text.size(), 1024 * 1024 + 100);
    view.setContents(text);
    const CopiedPart cases[] = {
        {"all but the first line",
         {{Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}},
         true},
        {"everything", {{Qt::Key_A, Qt::ControlModifier}}, true},
        {"a stretch inside one line",
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Right}, {Qt::Key_End, Qt::ShiftModifier}},
         false},
        {"the first hundred lines", std::vector<Key>(100, {Qt::Key_Down, Qt::ShiftModifier}), false},
    };
    for (const CopiedPart& c : cases) {
        SCOPED_TRACE(c.name);
        view.selectFirstLine();
        press(c.keys);
        press({{Qt::Key_C, Qt::ControlModifier}});
        const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("text/plain");
        const std::string_view selected = view.selectedBytes();
        EXPECT_EQ(copied.toStdString(), selected);
        EXPECT_EQ(copied.constData() == selected.data(), c.shared);
    }
    EXPECT_TRUE(view.contents().isSharedWith(text));
}

TEST_F(PreviewViewTest, ACopiedPartOutlivesTheTextItWasCopiedFrom)
{
    const std::string longText = numberedLines(200'000);
    const std::size_t secondLine = longText.find('\n') + 1;
    const struct {
        std::string text;
        std::vector<Key> keys;
        std::string copied;
    } cases[] = {
        {"ab\r\ncd\r\nef\r\n", {{Qt::Key_Down}, {Qt::Key_Down, Qt::ShiftModifier}}, "cd\r\n"},
        // Long enough to share the text's bytes: all but the first line, without the last line end.
        {longText,
         {{Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}},
         longText.substr(secondLine, longText.size() - secondLine - 2)},
    };
    for (const auto& c : cases) {
        view.setContents(InClipboardForm(c.text));
        press(c.keys);
        press({{Qt::Key_C, Qt::ControlModifier}});
        view.setContents(InClipboardForm(numberedLines(10)));
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/plain"), InClipboardForm(c.copied));
    }
}

TEST_F(PreviewViewTest, ALongCopyThatRewritesLineEndsShowsItsProgressAndItsCancelLeavesTheClipboard)
{
    if (kClipboardLineEnds == LineEnds::CrLf)
        GTEST_SKIP() << "the clipboard takes CR LF here: no copy rewrites line ends";
    // 32 MB in CR LF lines, copied in pieces of 4 MB that take a tenth of a second each
    // by the clock: the dialog comes up at the sixth of eight, however fast the machine.
    const ManualClock clock(std::chrono::milliseconds(100));
    view.setContents(Bytes(std::string(32 * 1024 * 1024 - 2, 'x') + "\r\n"));
    QGuiApplication::clipboard()->setText("kept");
    QString label;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = view.findChild<QProgressDialog*>();
        if (!dialog || !dialog->isVisible() || dialog->value() <= 0)
            return;
        poll.stop();
        label = dialog->labelText();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    poll.start(0);
    press({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}});

    EXPECT_EQ(label, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしています...");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(view.findChild<QProgressDialog*>(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Left alone, the same copy ends with the list on the clipboard in its form.
    poll.disconnect();
    press({{Qt::Key_C, Qt::ControlModifier}});
    const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("text/plain");
    EXPECT_EQ(copied.size(), 32 * 1024 * 1024 - 1);
    EXPECT_TRUE(copied.endsWith("x\n"));
}

// The view in a window of its own beside an edit of the same size, for the focus.
class PreviewFocusTest : public ::testing::Test {
protected:
    PreviewFocusTest()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);  // a caret that stays
        view = new PreviewView(&window);
        view->setGeometry(0, 0, 113, 165);
        edit = new QLineEdit(&window);
        edit->setGeometry(120, 0, 113, 165);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        view->setContents(Bytes("ab\r\ncd\r\nef\r\n"));
    }
    ~PreviewFocusTest() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }

    QImage Viewport() const { return view->viewport()->grab().toImage(); }

    const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
    QWidget window;
    PreviewView* view;
    QLineEdit* edit;
};

// The pixels in which two images differ.
QRect Differences(const QImage& a, const QImage& b)
{
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    return differ;
}

TEST_F(PreviewFocusTest, ACaretStandsWhereNothingIsSelectedWhileTheViewHasTheFocus)
{
    const int lineHeight = view->fontMetrics().lineSpacing();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(view->viewport()->width() - 1, lineHeight + lineHeight / 2));
    ASSERT_TRUE(view->hasFocus());
    ASSERT_EQ(view->selectedBytes(), "");
    const QImage withCaret = Viewport();
    edit->setFocus();
    const QImage withoutFocus = Viewport();

    // A bar as high as a line at the end of "cd", the second line.
    const QRect caret = Differences(withCaret, withoutFocus);
    ASSERT_FALSE(caret.isEmpty());
    EXPECT_EQ(caret.height(), lineHeight);
    EXPECT_EQ(caret.top(), 1 + lineHeight);
    EXPECT_LE(caret.width(), std::max(1, view->style()->pixelMetric(QStyle::PM_TextCursorWidth)));
    EXPECT_NEAR(caret.left(), 2 + view->fontMetrics().horizontalAdvance("cd"), 1);
    EXPECT_EQ(withCaret.pixelColor(caret.topLeft()), view->palette().color(QPalette::Text));

    // A selection shows no caret.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    const QImage selected = Viewport();
    edit->setFocus();
    EXPECT_EQ(Differences(selected, Viewport()), QRect());
}

TEST_F(PreviewFocusTest, TheCaretBlinksAtTheDesktopsFlashTime)
{
    // The blink's timer is given its ticks here; its own would come only after half a minute.
    QGuiApplication::styleHints()->setCursorFlashTime(60'000);
    edit->setFocus();
    view->setFocus();  // the caret starts afresh, blinking at the new time
    auto* blink = view->findChild<CaretBlink*>();
    ASSERT_NE(blink, nullptr);
    const auto timers = [&] { return QAbstractEventDispatcher::instance()->registeredTimers(blink); };
    ASSERT_EQ(timers().size(), 1);
    EXPECT_EQ(timers().front().interval, 30'000);

    const QImage shown = Viewport();
    QTimerEvent tick(timers().front().timerId);
    QCoreApplication::sendEvent(blink, &tick);
    EXPECT_NE(Viewport(), shown);
    QCoreApplication::sendEvent(blink, &tick);
    EXPECT_EQ(Viewport(), shown);

    // Without the focus nothing blinks.
    edit->setFocus();
    EXPECT_TRUE(timers().isEmpty());
}

TEST_F(PreviewFocusTest, TheFrameShowsTheFocusAsTheStyleDrawsAnEditsFrame)
{
    const auto topEdge = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        return image.pixelColor(image.width() / 2, 0);
    };
    view->setFocus();
    const QColor viewFocused = topEdge(view);
    const QColor editUnfocused = topEdge(edit);
    edit->setFocus();
    EXPECT_EQ(viewFocused, topEdge(edit));
    EXPECT_EQ(topEdge(view), editUnfocused);
    EXPECT_NE(viewFocused, editUnfocused);
}

// The text of rows 0 to n-1 of a numbered list, as assistive technology reads it.
QString NumberedRows(int64_t first, int64_t n)
{
    QStringList rows;
    for (int64_t i = first; i < first + n; ++i)
        rows << "L" + QString::number(i);
    return rows.join(u'\n');
}

TEST_F(PreviewViewTest, AssistiveTechnologyReadsTheLinesInViewAsReadOnlyText)
{
    view.setContents(Bytes(numberedLines(1000)));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_TRUE(accessible->state().focusable);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);

    // Every row with a line in it, the last perhaps in part.
    int64_t rows = 0;
    while (1 + rows * lineHeight() < view.viewport()->height())
        ++rows;
    EXPECT_EQ(text->text(0, text->characterCount()), NumberedRows(0, rows));
    press({{Qt::Key_End, Qt::ControlModifier}});
    const QString atTheEnd = text->text(0, text->characterCount());
    EXPECT_TRUE(atTheEnd.endsWith("\nL999")) << atTheEnd.toStdString();
    EXPECT_TRUE(atTheEnd.startsWith("L" + QString::number(view.firstVisibleLine()) + "\n"));
    EXPECT_EQ(text->cursorPosition(), text->characterCount());

    view.clear();
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(text->selectionCount(), 0);
}

struct AccessibleSelection {
    std::vector<Key> keys;
    int start, end, cursor;  // UTF-16 offsets into "ab\nｱ漢\n😀x"
};

TEST_F(PreviewViewTest, AssistiveTechnologyFindsTheSelectionAndTheCaretInTheLinesInView)
{
    view.setContents(Bytes("ab\r\nｱ漢\r\n😀x\r\n"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    ASSERT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("ab\nｱ漢\n😀x"));
    const AccessibleSelection cases[] = {
        {{}, 0, 2, 2},
        {{{Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_End, Qt::ShiftModifier}}, 3, 5, 5},
        // Over the line break and the emoji, which is two units.
        {{{Qt::Key_Down}, {Qt::Key_End}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}},
         5,
         8,
         8},
        {{{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Left, Qt::ShiftModifier}}, 8, 9, 8},
        {{{Qt::Key_Down}, {Qt::Key_Home}, {Qt::Key_Right}}, 0, 0, 4},
    };
    for (const AccessibleSelection& c : cases) {
        view.selectFirstLine();
        press(c.keys);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->selectionCount(), c.start < c.end ? 1 : 0) << c.start;
        EXPECT_EQ(std::pair(start, end), std::pair(c.start, c.end));
        EXPECT_EQ(text->cursorPosition(), c.cursor) << c.start;
    }

    text->setSelection(0, 3, 5);
    EXPECT_EQ(view.selectedBytes(), "ｱ漢");
    text->setSelection(0, 1, 7);  // from inside the first line to after the emoji
    EXPECT_EQ(view.selectedBytes(), "b\r\nｱ漢\r\n😀");
    text->setCursorPosition(8);
    EXPECT_EQ(view.selectedBytes(), "");
    EXPECT_EQ(text->cursorPosition(), 8);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
}

TEST_F(PreviewViewTest, EveryCharacterInViewHasItsPlaceOnScreenAndIsFoundThere)
{
    view.setContents(Bytes("ab\r\nｱ漢\r\n😀x\r\n"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    const QRect area(view.viewport()->mapToGlobal(QPoint(0, 0)), view.viewport()->size());
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        SCOPED_TRACE(offset);
        const QRect place = text->characterRect(offset);
        if (text->text(offset, offset + 1) == "\n" ||
            QChar::isLowSurrogate(text->text(offset, offset + 1)[0].unicode()))
            continue;
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(area.contains(place));
        EXPECT_EQ(text->offsetAtPoint(place.center() - QPoint(place.width() / 4, 0)), offset);
    }
    EXPECT_EQ(text->offsetAtPoint(area.bottomRight() + QPoint(5, 5)), -1);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
