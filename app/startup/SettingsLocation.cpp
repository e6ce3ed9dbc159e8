#include "app/startup/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <filesystem>
#include <string_view>
#include <system_error>

#include "storage/FileBytes.h"

namespace {

constexpr const char* kFileName = "setting.dat";
constexpr const char* kWindowStateName = "window.dat";

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Anything of that name counts, a folder or a dangling link included: the user's file is
// read from where it is, and whatever cannot be read or written there says so.
bool HoldsTheFile(const std::string& folder)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(storage::PathFromUtf8(folder + kFileName), ec));
}

// The file is written through a new version beside it, so the folder must take new files.
bool CanTakeTheFile(const std::string& folder)
{
    const QFileInfo dir(ToQString(folder));
    return dir.isDir() && dir.isWritable();
}

bool CanKeepFileIn(const std::string& folder)
{
    return !folder.empty() && (HoldsTheFile(folder) || CanTakeTheFile(folder));
}

// Another user's folder (root's copy in a folder of root's, say) is not this user's to
// read settings from or write them to: each user there keeps their own.
bool BelongsToAnotherUser(const std::string& folder)
{
#ifdef Q_OS_UNIX
    const QFileInfo dir(ToQString(folder));
    return dir.exists() && dir.ownerId() != ::geteuid();
#else
    (void)folder;
    return false;
#endif
}

}  // namespace

FormFolders ProgramFolders()
{
    // Roaming on Windows (%APPDATA%), as settings that follow the user should be.
#ifdef Q_OS_WIN
    const auto kind = QStandardPaths::AppDataLocation;
#else
    const auto kind = QStandardPaths::AppConfigLocation;
#endif
    const QString config = QStandardPaths::writableLocation(kind);
    return {QCoreApplication::applicationDirPath().toStdString() + "/",
            config.isEmpty() ? std::string() : config.toStdString() + "/"};
}

bool IsInstalledProgram(const std::string& programDir)
{
#ifdef Q_OS_WIN
    return QFileInfo::exists(ToQString(programDir + "Uninstall.exe"));
#else
    return QFileInfo::exists(ToQString(programDir + "../share/applications/" KUIRETTO_APP_ID ".desktop"));
#endif
}

std::string SettingsFilePath(const FormFolders& folders)
{
    const bool portable = !IsInstalledProgram(folders.ProgramDir) && !BelongsToAnotherUser(folders.ProgramDir);
    if (portable && CanKeepFileIn(folders.ProgramDir))
        return folders.ProgramDir + kFileName;
    if (!folders.ConfigDir.empty() && QDir().mkpath(ToQString(folders.ConfigDir)) && CanKeepFileIn(folders.ConfigDir))
        return folders.ConfigDir + kFileName;
    if (portable)
        return folders.ProgramDir + kFileName;
    return folders.ConfigDir.empty() ? std::string() : folders.ConfigDir + kFileName;
}

std::string WindowStateFilePath(const std::string& settingsPath)
{
    const std::string_view settings = kFileName;
    if (!settingsPath.ends_with(settings))
        return {};
    return settingsPath.substr(0, settingsPath.size() - settings.size()) + kWindowStateName;
}
