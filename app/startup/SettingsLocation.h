#pragma once

#include <string>

// The folders the window starts from. The program takes its own; tests give temporary ones.
struct FormFolders {
    std::string ProgramDir;  // the executable's folder, with a trailing separator
    std::string ConfigDir;   // the user's configuration folder, with a trailing separator; may not exist yet
};

// The running program's folders: its own, and the per-user folder of its settings
// ($XDG_CONFIG_HOME/kuiretto, %APPDATA%\kuiretto). Needs the application object.
FormFolders ProgramFolders();

// Whether the program in that folder was installed rather than unpacked or built there:
// on Linux its desktop entry lies in ../share/applications (the Debian package,
// cmake --install), on Windows the installer's Uninstall.exe lies beside it.
bool IsInstalledProgram(const std::string& programDir);

// Where setting.dat is kept for this run.
// - A portable copy (a build folder, a folder the user unpacked it into, not installed)
//   keeps it beside the executable, when that folder belongs to the user running it
//   (anyone's on Windows): whenever a setting.dat is there (even one that cannot be
//   written, or a folder of that name), or that folder can take a new one.
// - Otherwise, an installed copy or another user's folder among them, it is kept in
//   the user's configuration folder, which is created here when missing, by the same
//   rule: an installed program never writes into its own folder, root's included.
// When neither place will do, the path that would have been used is given all the
// same, so that the start fails there with its message (nothing at all for a program
// that may not use its own folder when there is no configuration folder).
std::string SettingsFilePath(const FormFolders& folders);

// Where the window keeps its place between runs (window.dat): beside setting.dat at
// `settingsPath`, wherever that is; nothing where there is no setting.dat either.
std::string WindowStateFilePath(const std::string& settingsPath);
