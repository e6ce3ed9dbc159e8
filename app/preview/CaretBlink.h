#pragma once

#include <QBasicTimer>
#include <QObject>

class QTimerEvent;
class QWidget;

// The blink of a text view's caret: shown afresh after every move, then off and on, each
// for half the desktop's flash time, while the view has the focus; steady where the
// desktop asks for no blink.
class CaretBlink : public QObject {
    Q_OBJECT

public:
    // Follows the focus of `view` and repaints `canvas`, where the caret is drawn, at
    // every change.
    CaretBlink(QWidget& view, QWidget& canvas);

    // Shows the caret afresh, blinking on while the view has the focus.
    void Restart();
    // Whether the caret shows now: always but in the dark half of a blink.
    bool On() const { return on_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget& view_;
    QWidget& canvas_;
    bool on_ = true;
    QBasicTimer timer_;
};
