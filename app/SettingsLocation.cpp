#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char* kFileName = "setting.dat";

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The file is replaced through a temporary file beside it, so the folder must take
// new files, and an existing file must be writable too.
bool CanKeepFileIn(const std::string& folder)
{
    const QFileInfo dir(ToQString(folder));
    if (folder.empty() || !dir.isDir() || !dir.isWritable())
        return false;
    const QFileInfo file(ToQString(folder + kFileName));
    return !file.exists() || (file.isFile() && file.isWritable());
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
