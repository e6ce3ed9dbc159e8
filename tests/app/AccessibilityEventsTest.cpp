// What the preview tells assistive technology as its text, selection and caret
// change. Qt passes these on only while an accessibility bridge listens, as the AT-SPI
// bridge of X11 does in a session with an accessibility bus.
#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/preview/PreviewView.h"
#include "tests/app/NumberedLines.h"

namespace {

std::vector<QAccessible::Event>* told = nullptr;

// The events about the view, as its accessibility bridge gets them.
class AccessibilityEventsTest : public ::testing::Test {
protected:
    AccessibilityEventsTest()
    {
        view.resize(113, 165);
        view.show();
        told = &events;
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (qobject_cast<PreviewView*>(event->object()))
                told->push_back(event->type());
        });
    }
    ~AccessibilityEventsTest() override
    {
        QAccessible::installUpdateHandler(previous_);
        told = nullptr;
    }

    std::vector<QAccessible::Event> After(const std::function<void()>& act)
    {
        QCoreApplication::processEvents();
        events.clear();
        act();
        QCoreApplication::processEvents();
        return events;
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&view, key, modifiers);
    }

    PreviewView view;
    std::vector<QAccessible::Event> events;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityEventsTest, TheViewTellsOfItsTextItsSelectionAndItsCaretOnceEachAsTheyChange)
{
    // The bridge joins the accessibility bus once the event loop runs.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) << "no accessibility bridge listens";
    using E = QAccessible::Event;
    EXPECT_EQ(After([&] { view.setContents(QByteArray::fromStdString(NumberedLines(1000, "\n"))); }),
              std::vector<E>{E::TextUpdated});
    EXPECT_EQ(After([&] { Press(Qt::Key_Down, Qt::ShiftModifier); }), std::vector<E>{E::TextSelectionChanged});
    EXPECT_EQ(After([&] { Press(Qt::Key_Down); }), std::vector<E>{E::TextSelectionChanged});  // and it is gone
    EXPECT_EQ(After([&] { Press(Qt::Key_Down); }), std::vector<E>{E::TextCaretMoved});
    // Other lines come into view: the text changes, and the caret's place in it.
    EXPECT_EQ(After([&] { Press(Qt::Key_PageDown); }), (std::vector<E>{E::TextUpdated, E::TextCaretMoved}));
    EXPECT_EQ(After([] {}), std::vector<E>{});
    // Many changes within one event are told once.
    EXPECT_EQ(After([&] {
                  view.selectFirstLine();
                  view.setContents(QByteArray::fromStdString(NumberedLines(10, "\n")));
                  view.selectFirstLine();
              }),
              (std::vector<E>{E::TextUpdated, E::TextSelectionChanged}));
}

}  // namespace
