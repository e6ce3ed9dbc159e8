#pragma once

class QLocale;
class QTranslator;

// Loads Qt's own texts (the boxes' buttons, the file dialogs, the edits' menus)
// for `locale` into `translator`. The window is Japanese, so a locale that is
// English, C or without a translation of Qt gets Qt's Japanese texts rather than
// English ones in a Japanese window. False when not even those were found.
bool LoadQtTranslation(QTranslator& translator, const QLocale& locale);
