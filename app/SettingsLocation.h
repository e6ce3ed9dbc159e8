#pragma once

#include <string>

// The folders the window starts from. The program takes its own; tests give temporary ones.
struct FormFolders {
    std::string ProgramDir;  // the executable's folder, with a trailing separator
    std::string ConfigDir;   // the user's configuration folder, with a trailing separator; may not exist yet
};

// The running program's folders. Needs the application object.
FormFolders ProgramFolders();

// Where setting.dat is kept for this run. A portable copy keeps it beside the
// executable. An installed one, whose folder cannot take the file, keeps it in the
// user's configuration folder, which is created here when missing. When neither
// place can be written, the path beside the executable is given all the same, so
// that the start fails there with its message.
std::string SettingsFilePath(const FormFolders& folders);
