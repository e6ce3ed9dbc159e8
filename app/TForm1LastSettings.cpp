// setting.dat: read at start, written anew when it cannot be read, saved at every close.
#include <QFileInfo>

#include "LastSettingsFile.h"
#include "TForm1.h"

int TForm1::SaveLastSettings(const std::string& path)
{
    ReadScreen();
    return storage::SaveLastSettings(path, values_, notices_);
}

int TForm1::ReadLastSettings(const std::string& path)
{
    return storage::ReadLastSettings(path, values_, notices_);
}

int TForm1::LoadLastSettings()
{
    // A folder of that name is no settings file: it takes the defaults path without a message.
    const bool isFile = QFileInfo(QString::fromStdString(settingsPath_)).isFile();
    bool foreignLines = false;
    if (isFile && storage::ReadLastSettings(settingsPath_, values_, notices_, foreignLines) == 1) {
        // Read by position all the same, as ever; the close will write over those lines.
        if (foreignLines)
            storage::KeepLastSettingsCopy(settingsPath_, storage::KeptLastSettings::ForeignLines, notices_);
        WriteScreen();
        return 1;
    }
    // The defaults replace the file: a copy keeps the user's values.
    if (isFile)
        storage::KeepLastSettingsCopy(settingsPath_, storage::KeptLastSettings::Unreadable, notices_);
    SetDefaults();
    return SaveLastSettings(settingsPath_) == 1 ? 1 : -1;
}

void TForm1::FormCloseQuery([[maybe_unused]] bool& CanClose)
{
    // After a start that failed the program ends without writing anything.
    if (startAborted_)
        return;
    // Closes whether or not the file could be written; only a throwing ReadScreen stops it.
    SaveLastSettings(settingsPath_);
    SaveWindowState();
}
