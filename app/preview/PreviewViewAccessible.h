#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QString>

class PreviewView;

// What assistive technology reads of the preview: a read-only multi-line text whose
// text is the lines in view, joined by line feeds (a list of a gigabyte cannot be read
// out, and would take seconds to count in characters), with the selection and the
// caret where they fall in it. Offsets are UTF-16 units of that text, as Qt's own
// text controls give them. Moving the caret or the selection works as the keys do.
class PreviewViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PreviewViewAccessible(PreviewView* view);

    // The factory Qt asks for a PreviewView's interface; nothing for other objects.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    class LinesInView;

    PreviewView* view() const;
};

// What assistive technology was last told of a preview (the text in view, the selection
// and the caret) and the events that tell it what changed since. Constructing one makes
// PreviewViewAccessible the interface Qt gives for a PreviewView.
class PreviewViewChanges {
public:
    explicit PreviewViewChanges(PreviewView& view);

    // Tells what changed once the current event is done: many changes within one event
    // are told once. Nothing while no assistive technology listens.
    void Schedule();

private:
    void Tell();

    PreviewView& view_;
    bool pending_ = false;
    QString toldText_;
    int toldSelectionStart_ = 0;
    int toldSelectionEnd_ = 0;
    int toldCursor_ = 0;
};
