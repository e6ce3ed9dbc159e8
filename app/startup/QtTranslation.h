#pragma once

#include <QTranslator>

class QLocale;

// Loads Qt's own texts (the boxes' buttons, the file dialogs, the edits' menus)
// for `locale` into `translator`. The window is Japanese, so a locale that is
// English, C or without a translation of Qt gets Qt's Japanese texts rather than
// English ones in a Japanese window. False when not even those were found.
bool LoadQtTranslation(QTranslator& translator, const QLocale& locale);

// The locale Qt's texts loaded into `translator` speak, for the dates and sizes Qt
// writes beside them: `system` itself where they are its language.
QLocale TextsLocale(const QTranslator& translator, const QLocale& system);

// Japanese for the few texts of Qt's own that its Japanese translation lacks: the
// kinds of files and folders in the file dialogs and the entry that shows a column.
class QtJapaneseSupplement : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Qt's texts for the system's locale, installed into the application with the
// supplement where they are Japanese, and the default locale set to their language.
void InstallQtTexts(QObject* application, const QLocale& system);
