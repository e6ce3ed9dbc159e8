#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#include "FileBytes.h"

namespace {

constexpr const char* kFileName = "setting.dat";

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Anything of that name counts, a folder or a dangling link included: the user's file is
// read from where it is, and whatever cannot be read or written there says so.
bool HoldsTheFile(const std::string& folder)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(folder + kFileName), ec));
}

// The file is written through a temporary file beside it, so the folder must take new files.
bool CanTakeTheFile(const std::string& folder)
{
    const QFileInfo dir(ToQString(folder));
    return dir.isDir() && dir.isWritable();
}

bool CanKeepFileIn(const std::string& folder)
{
    return !folder.empty() && (HoldsTheFile(folder) || CanTakeTheFile(folder));
}

}  // namespace

FormFolders ProgramFolders()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {QCoreApplication::applicationDirPath().toStdString() + "/",
            config.isEmpty() ? std::string() : config.toStdString() + "/"};
}

std::string SettingsFilePath(const FormFolders& folders)
{
    if (CanKeepFileIn(folders.ProgramDir))
        return folders.ProgramDir + kFileName;
    if (!folders.ConfigDir.empty() && QDir().mkpath(ToQString(folders.ConfigDir)) && CanKeepFileIn(folders.ConfigDir))
        return folders.ConfigDir + kFileName;
    return folders.ProgramDir + kFileName;
}
