#pragma once

class QWidget;

// The About box: the program's name and version and its licence, the Qt it runs on with
// Qt's licence, and the project's home. It belongs to `window` and writes in its font,
// keeps the window's input while open (window-modal) and goes once closed.
void ShowAboutBox(QWidget* window);
