#include "app/startup/ApplicationSetup.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QLocale>

#include "app/startup/FontCheck.h"
#include "app/startup/QtTranslation.h"

namespace {

// Every size of the program's icon compiled into the executable.
QIcon ProgramIcon()
{
    QIcon icon;
    for (QDirIterator png(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
         png.hasNext();)
        icon.addFile(png.next());
    return icon;
}

}  // namespace

void SetUpApplication(QApplication& application, std::ostream& err)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(KUIRETTO_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtTexts(&application, QLocale::system());
    // The layout's font; IPA's proportional Gothic stands in where it is missing.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    CheckJapaneseFont(err);
}
