#include "app/widgets/FieldFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Pixels the layout keeps between a group box's sides and the controls in it.
constexpr int kSideInset = 8;
// What QLineEdit itself keeps around its text inside the style's contents: two pixels
// each side, and one for the cursor after the last character.
constexpr int kLineEditTextInset = 2;
constexpr int kCursorWidth = 1;
// Narrower than this share of its width a font is hard to read.
constexpr int kNarrowestStretch = 65;

// Pixels of text an edit `width` wide shows without scrolling.
int TextRoom(const QLineEdit* edit, int width)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, width, edit->height());
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    return contents.width() - 2 * kLineEditTextInset - kCursorWidth;
}

int WidestText(const QStringList& texts, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return static_cast<int>(std::ceil(widest));
}

// The stretch of `font` at which `texts` take at most `room` pixels: unstretched where
// they fit, else condensed, but no further than kNarrowestStretch.
std::optional<int> StretchToFit(QFont font, const QStringList& texts, int room)
{
    for (int stretch = QFont::Unstretched; stretch >= kNarrowestStretch; --stretch) {
        font.setStretch(stretch);
        if (WidestText(texts, font) <= room)
            return stretch;
    }
    return std::nullopt;
}

}  // namespace

int RowEnd(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    int end = parent->width() - kSideInset;
    const QRect place = control->geometry();
    const int gap = control->fontMetrics().horizontalAdvance(u' ');
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == control || other->isWindow() || other->x() <= place.x())
            continue;
        const QRect row = other->geometry();
        if (row.top() <= place.bottom() && row.bottom() >= place.top())
            end = std::min(end, row.x() - gap);
    }
    return end;
}

void FitToCaption(QLabel* label)
{
    label->resize(label->sizeHint().width(), label->height());
}

void FitEditToTexts(QLineEdit* edit, const QStringList& texts)
{
    const int room = std::max(edit->width(), RowEnd(edit) - edit->x());
    // The style's frame and margins do not depend on the width.
    const int frame = edit->width() - TextRoom(edit, edit->width());
    const int needed = WidestText(texts, edit->font());
    edit->resize(std::clamp(needed + frame, edit->width(), room), edit->height());
    const std::optional<int> stretch = StretchToFit(edit->font(), texts, TextRoom(edit, edit->width()));
    if (!stretch || *stretch == QFont::Unstretched)
        return;
    QFont condensed = edit->font();
    condensed.setStretch(*stretch);
    edit->setFont(condensed);
}

void ShowWithinRow(QLabel* label, const QString& text)
{
    const int room = RowEnd(label) - label->x();
    const std::optional<int> stretch = StretchToFit(label->font(), {text}, room);
    QFont font = label->font();
    font.setStretch(stretch.value_or(kNarrowestStretch));
    label->setFont(font);
    label->setText(stretch ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    label->setToolTip(stretch ? QString() : text);
    label->setAccessibleName(stretch ? QString() : text);
    label->resize(std::min(label->sizeHint().width(), room), label->height());
}
