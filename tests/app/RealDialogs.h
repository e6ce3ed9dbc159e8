#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

#include "tests/support/TempFolder.h"

// Drives the real boxes and file dialogs (QtDialogs, Qt's own) from a timer while they
// are up, as a user answers them.

// What a test does with a box while it is up: it looks at it, then presses a button.
using BoxHandler = std::function<void(QMessageBox*)>;
// A step of the user's in a file dialog.
using FileDialogStep = std::function<void(QFileDialog*)>;

void Press(QMessageBox* box, QMessageBox::StandardButton button);
// Yes where the box asks, else OK.
void PressYesOrOk(QMessageBox* box);

// Runs `show` while a timer hands each box that comes up to `handle`.
void WhileBoxesUp(const std::function<void()>& show, const BoxHandler& handle);

// Runs `show` while a timer works the file dialog it opens, one step a tick, and hands
// each box that comes up, the dialog's own and those after it, to `handle`. Gives the
// boxes' texts. A dialog still open a second after the last step fails the test and is
// cancelled.
std::vector<QString> WorkFileDialog(const std::function<void()>& show, const std::vector<FileDialogStep>& steps,
                                    const BoxHandler& handle = PressYesOrOk);

// Types `name` into the dialog, in `folder`, and presses its accept button.
FileDialogStep Choose(const TempFolder& folder, const QString& name);
