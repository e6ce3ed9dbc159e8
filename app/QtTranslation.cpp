#include "QtTranslation.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LoadQtTranslation(QTranslator& translator, const QLocale& locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    // The file's name tells its language ("qtbase_pt_BR.qm"): loading by locale walks
    // the locale's UI languages, which may end at English.
    const auto loadedLanguage = [&] {
        return QLocale(QFileInfo(translator.filePath()).completeBaseName().mid(name.size() + separator.size()))
            .language();
    };
    if (translator.load(locale, name, separator, folder) && loadedLanguage() != QLocale::English)
        return true;
    return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), name, separator, folder);
}
