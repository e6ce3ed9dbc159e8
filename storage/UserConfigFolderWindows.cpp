#include "storage/UserConfigFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

namespace storage {

// The roaming application data, as the window's Qt names it, so the settings follow the user.
std::string UserConfigFolder()
{
    PWSTR folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
    std::string path;
    if (SUCCEEDED(result)) {
        const std::u8string utf8 = std::filesystem::path(folder).u8string();
        path.assign(utf8.begin(), utf8.end());
        path += "\\kuiretto\\";
    }
    ::CoTaskMemFree(folder);
    return path;
}

}  // namespace storage
