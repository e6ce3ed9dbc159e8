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
// executable: whenever a setting.dat is there (even one that cannot be written, or a
// folder of that name), or that folder can take a new one. An installed one, whose
// folder cannot take the file and holds none, keeps it in the user's configuration
// folder, which is created here when missing, by the same rule. When neither place
// will do, the path beside the executable is given all the same, so that the start
// fails there with its message.
std::string SettingsFilePath(const FormFolders& folders);
