#include "app/preview/CaretBlink.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWidget>

CaretBlink::CaretBlink(QWidget& view, QWidget& canvas) : QObject(&view), view_(view), canvas_(canvas) {}

void CaretBlink::Restart()
{
    on_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (view_.hasFocus() && flash > 0)
        timer_.start(flash / 2, this);
    else
        timer_.stop();
    canvas_.update();
}

void CaretBlink::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    on_ = !on_;
    canvas_.update();
}
