// setting.dat: read at start, written anew when it cannot be read, saved at every close.
#include <QFileInfo>

#include "app/window/TForm1.h"
#include "storage/LastSettingsFile.h"

int TForm1::SaveLastSettings(const std::string& path)
{
    ReadScreen();
    return storage::SaveLastSettings(path, values_, listOptions_, notices_);
}

int TForm1::ReadLastSettings(const std::string& path)
{
    bool foreignLines = false;
    return storage::ReadLastSettings(path, values_, listOptions_, notices_, foreignLines);
}

int TForm1::LoadLastSettings()
{
    using storage::KeptLastSettings;
    // A folder of that name is no settings file: it takes the defaults path without a message.
    const bool isFile = QFileInfo(QString::fromStdString(settingsPath_)).isFile();
    bool foreignLines = false;
    if (isFile && storage::ReadLastSettings(settingsPath_, values_, listOptions_, notices_, foreignLines) == 1) {
        WriteScreen();
        // Read by position all the same, as ever, and cut to what the edits hold: the
        // close will write over what the file holds, so a copy keeps it, or nothing does.
        const bool cut = !EditsHoldTheTexts();
        if ((foreignLines || cut) &&
            !storage::KeepLastSettingsCopy(
                settingsPath_, foreignLines ? KeptLastSettings::ForeignLines : KeptLastSettings::LongValues, notices_))
            keepSettingsFile_ = true;
        return 1;
    }
    // The defaults replace the file: a copy keeps the user's values. Without one the
    // window works with the defaults and the file stays as it is, at the close too.
    const bool mayReplace =
        !isFile || storage::KeepLastSettingsCopy(settingsPath_, KeptLastSettings::Unreadable, notices_);
    SetDefaults();
    if (!mayReplace) {
        keepSettingsFile_ = true;
        return 1;
    }
    return SaveLastSettings(settingsPath_) == 1 ? 1 : -1;
}

void TForm1::FormCloseQuery([[maybe_unused]] bool& CanClose)
{
    // After a start that failed the program ends without writing anything, and a file
    // that could not be copied is not written over.
    if (startAborted_ || keepSettingsFile_)
        return;
    // Closes whether or not the file could be written; only a throwing ReadScreen stops it.
    SaveLastSettings(settingsPath_);
    SaveWindowState();
}
