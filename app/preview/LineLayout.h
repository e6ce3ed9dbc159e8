#pragma once

#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <string_view>

class QFont;
class QPaintDevice;
class QPainter;
class QPalette;

// One line of the preview laid out for drawing and hit testing; columns are byte offsets
// into it. Control characters other than tab show as their pictures (a lone CR as U+240D).
class LineLayout {
public:
    LineLayout(std::string_view bytes, const QFont& font, QPaintDevice* device);

    qreal XOf(int64_t column) const;
    qreal Width() const;
    // The column of the character boundary nearest `x`.
    int64_t ColumnAt(qreal x) const;
    // Draws the line with [from, to) highlighted (nothing when from == to).
    void Draw(QPainter& painter, const QPointF& origin, int64_t from, int64_t to, const QPalette& palette) const;

private:
    // The pictures take one unit each, so that text indexes stay those of the line's own text.
    static QString ShownText(std::string_view bytes);
    int TextIndex(int64_t column) const;

    std::string_view bytes_;
    QTextLayout layout_;
};
