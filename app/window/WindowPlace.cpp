#include "app/window/WindowPlace.h"

#include <algorithm>

QRect WithinArea(QRect frame, const QRect& area)
{
    // The far edges first, so that the near ones win where the frame does not fit.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    return frame;
}

namespace {

// How far two spans overlap; reckoned in 64 bits, as a saved place may lie anywhere.
qint64 Overlap(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    return std::max<qint64>(0, std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

}  // namespace

std::optional<QPoint> RestoredPlace(const QPoint& place, const QSize& size, const QList<QRect>& areas)
{
    const QRect* best = nullptr;
    qint64 bestPart = 0;
    for (const QRect& area : areas) {
        const qint64 part = Overlap(place.x(), size.width(), area.x(), area.width()) *
                            Overlap(place.y(), size.height(), area.y(), area.height());
        if (part > bestPart) {
            best = &area;
            bestPart = part;
        }
    }
    if (!best)
        return std::nullopt;
    // Overlapping an area, the frame lies near it: its rectangle is in range.
    return WithinArea(QRect(place, size), *best).topLeft();
}
