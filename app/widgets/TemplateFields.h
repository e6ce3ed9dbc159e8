#pragma once

class QLineEdit;
class QPushButton;

// The menu of `button` that inserts a template's fields at the caret of `edit`, as the
// user would type them: each field with the formats and the arithmetic it takes, a few
// of each with what they write beside them.
void AddTemplateFieldMenu(QPushButton* button, QLineEdit* edit);
