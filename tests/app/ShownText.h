#pragma once

class QLineEdit;
class QString;

// Puts `text` into `edit` as a program write and tells whether the edit shows it
// whole: with the cursor after its last character, its first one has not scrolled
// out of view.
bool ShowsWhole(QLineEdit* edit, const QString& text);
