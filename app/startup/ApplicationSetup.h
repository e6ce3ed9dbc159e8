#pragma once

#include <iosfwd>

class QApplication;

// What the whole application needs before the form exists: the desktop entry
// and icon it belongs to, Qt's own texts in the window's language, the layout's
// font and a warning on `err` when no font can draw it.
void SetUpApplication(QApplication& application, std::ostream& err);
