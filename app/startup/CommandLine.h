#pragma once

class QCoreApplication;

// True when the arguments ask only for a text (--help, --version): a core
// application answers those, so they work without a display.
bool AsksOnlyForText(int argc, char* argv[]);

// Answers --help and --version (and refuses unknown options) by printing and
// exiting; returns when the window should start.
void ProcessCommandLine(const QCoreApplication& application);
