#include "app/startup/QtTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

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

QLocale TextsLocale(const QTranslator& translator, const QLocale& system)
{
    const QLocale texts(translator.language());
    if (translator.isEmpty() || texts.language() == system.language())
        return system;
    return texts;
}

QString QtJapaneseSupplement::translate(const char* context, const char* sourceText, const char*, int) const
{
    struct Text {
        const char* context;
        const char* source;
        const char* japanese;
    };
    static constexpr Text kTexts[] = {
        {"QAbstractFileIconProvider", "Folder", "フォルダー"},
        {"QAbstractFileIconProvider", "File Folder", "ファイル フォルダー"},
        {"QAbstractFileIconProvider", "Drive", "ドライブ"},
        {"QAbstractFileIconProvider", "File", "ファイル"},
        {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
        {"QAbstractFileIconProvider", "Alias", "エイリアス"},
        {"QAbstractFileIconProvider", "Unknown", "不明"},
        // Followed by a column's name in the file list's header menu.
        {"QFileDialog", "Show ", "表示: "},
    };
    for (const Text& text : kTexts) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.japanese);
    }
    return {};
}

void InstallQtTexts(QObject* application, const QLocale& system)
{
    auto* translator = new QTranslator(application);
    if (!LoadQtTranslation(*translator, system))
        return;
    QCoreApplication::installTranslator(translator);
    const QLocale texts = TextsLocale(*translator, system);
    if (texts.language() == QLocale::Japanese)
        QCoreApplication::installTranslator(new QtJapaneseSupplement(application));
    QLocale::setDefault(texts);
}
