#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the window may stand among the screens, as it grows and as it comes back to a
// saved place. Rectangles are window frames and the screens' free areas (their
// available geometry: without panels and docks), in the desktop's coordinates.

// `frame` moved as little as it must to lie within `area`; where it is taller or wider
// than `area`, its top or left edge lies on the area's.
QRect WithinArea(QRect frame, const QRect& area);

// Where a window of `size` whose frame stood with its top left at `place` comes back:
// within the area that holds the largest part of it, moved as little as it must.
// Nothing when no area holds any of it (the screen it stood on is gone), so that it
// takes its default place. Any place will do, however far off.
std::optional<QPoint> RestoredPlace(const QPoint& place, const QSize& size, const QList<QRect>& areas);
