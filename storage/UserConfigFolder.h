#pragma once

#include <string>

namespace storage {

// The user's configuration folder of this program, with a trailing separator, where the
// window keeps its settings when it is installed, named as Qt names it there:
// $XDG_CONFIG_HOME/kuiretto/ (a relative one taken as it stands, as Qt takes it), else
// ~/.config/kuiretto/; %APPDATA%\kuiretto\ on Windows. Empty where the system names none.
// The folder may not exist.
std::string UserConfigFolder();

}  // namespace storage
