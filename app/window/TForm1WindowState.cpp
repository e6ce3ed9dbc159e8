// window.dat: where the window stood, whether it was expanded and whether it showed the
// list area, for the next start.
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>

#include "app/window/TForm1.h"
#include "app/window/WindowPlace.h"
#include "storage/WindowStateFile.h"

void TForm1::RestoreWindowState()
{
    const std::string path = WindowStateFilePath(settingsPath_);
    if (path.empty())
        return;
    const storage::WindowState state = storage::ReadWindowState(path);
    if (state.expanded != Expanded) {
        Expanded = state.expanded;
        ShowExpanded();
    }
    if (state.listArea != ListAreaShown) {
        ListAreaShown = state.listArea;
        ShowListArea();
    }
    if (!state.place)
        return;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    // The frame's size is the platform's to tell once the window shows; until then the
    // window's own size stands for it.
    if (const auto place = RestoredPlace(QPoint(state.place->left, state.place->top), frameGeometry().size(), areas)) {
        move(*place);
        restoredPlaceUnchecked_ = true;
    }
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Where the platform knows the frame by now, it shows around the window.
    if (frameGeometry() != geometry())
        CheckRestoredPlace();
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        CheckRestoredPlace();
}

void TForm1::CheckRestoredPlace()
{
    if (!restoredPlaceUnchecked_)
        return;
    restoredPlaceUnchecked_ = false;
    const QRect frame = frameGeometry();
    const QRect kept = WithinArea(frame, screen()->availableGeometry());
    if (kept != frame)
        move(kept.topLeft());
}

void TForm1::SaveWindowState() const
{
    const std::string path = WindowStateFilePath(settingsPath_);
    if (!path.empty())
        storage::SaveWindowState(path, {storage::WindowPlace{x(), y()}, Expanded, ListAreaShown});
}
