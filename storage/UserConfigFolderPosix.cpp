#include "storage/UserConfigFolder.h"

#include <cstdlib>

namespace storage {

std::string UserConfigFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] != '\0')
        return std::string(config) + "/kuiretto/";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        return {};
    return std::string(home) + "/.config/kuiretto/";
}

}  // namespace storage
