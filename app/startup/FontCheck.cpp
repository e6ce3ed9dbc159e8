#include "app/startup/FontCheck.h"

#include <QFontDatabase>
#include <QStringList>

#include <ostream>

bool CheckJapaneseFont(std::ostream& err)
{
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return true;
    err << "kuiretto: warning: no font with Japanese characters was found, so the window's texts "
           "will show as empty boxes.\n"
        << "kuiretto: install the IPA Gothic fonts (Debian package " << kJapaneseFontPackage << ").\n";
    return false;
}
