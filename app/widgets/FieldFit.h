#pragma once

#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

// Widths taken from the font on hand, so that the values stay readable in whatever
// font and scale the window gets while every control keeps its place.

// The right edge (in its parent) a control may reach: the next control on its row,
// a blank's width before it, or the parent's side less the inset the layout keeps.
int RowEnd(const QWidget* control);

// A label as wide as its caption.
void FitToCaption(QLabel* label);

// Widens `edit` until each of `texts` shows whole in it, no further than RowEnd.
// Where even that is too narrow its font is condensed just enough, down to a limit
// past which it would be hard to read; there the text scrolls, as it did before.
void FitEditToTexts(QLineEdit* edit, const QStringList& texts);

// Shows `text` in `label`, as wide as it is up to RowEnd, condensed as an edit's text
// is where it must be. A text still longer is cut short with an ellipsis there and
// shown whole in the tooltip and to assistive technology.
void ShowWithinRow(QLabel* label, const QString& text);
