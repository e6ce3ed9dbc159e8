#pragma once

#include <string>

namespace storage {

// The user's configuration folder of this program, with a trailing separator, where the
// window keeps its settings when it is installed: $XDG_CONFIG_HOME/kuiretto/ (an absolute
// XDG_CONFIG_HOME only, as the XDG base directory specification asks), else
// ~/.config/kuiretto/; %APPDATA%\kuiretto\ on Windows. Empty where the system names none.
// The folder may not exist.
std::string UserConfigFolder();

}  // namespace storage
