#include "app/preview/LineLayout.h"

#include <QChar>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QTextOption>

#include <algorithm>
#include <cstddef>

#include "series/Utf8.h"

LineLayout::LineLayout(std::string_view bytes, const QFont& font, QPaintDevice* device)
    : bytes_(bytes), layout_(ShownText(bytes), font, device)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
}

qreal LineLayout::XOf(int64_t column) const
{
    return layout_.lineAt(0).cursorToX(TextIndex(column));
}

qreal LineLayout::Width() const
{
    return layout_.lineAt(0).naturalTextWidth();
}

int64_t LineLayout::ColumnAt(qreal x) const
{
    const int index = layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
    // The first whole character whose text index reaches the one under x.
    std::size_t low = 0;
    std::size_t high = bytes_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (TextIndex(static_cast<int64_t>(middle)) < index)
            low = middle + 1;
        else
            high = middle;
    }
    while (low < bytes_.size() && series::IsUtf8Continuation(bytes_[low]))
        ++low;
    return static_cast<int64_t>(low);
}

void LineLayout::Draw(QPainter& painter, const QPointF& origin, int64_t from, int64_t to, const QPalette& palette) const
{
    QList<QTextLayout::FormatRange> selections;
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = TextIndex(from);
        range.length = TextIndex(to) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    layout_.draw(&painter, origin, selections);
}

QString LineLayout::ShownText(std::string_view bytes)
{
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (QChar& c : text) {
        if (c.unicode() < 0x20 && c != u'\t')
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return text;
}

int LineLayout::TextIndex(int64_t column) const
{
    const auto bytes = std::min<std::size_t>(static_cast<std::size_t>(column), bytes_.size());
    return static_cast<int>(QString::fromUtf8(bytes_.data(), static_cast<qsizetype>(bytes)).size());
}
