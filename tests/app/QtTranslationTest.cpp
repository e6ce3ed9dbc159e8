// Qt's own texts follow the locale, and are Japanese wherever no other language applies.
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include "QtTranslation.h"

namespace {

TEST(QtTranslationTest, TakesTheLocalesLanguageAndJapaneseForEnglishCAndLocalesWithoutQtTexts)
{
    const struct {
        const char* locale;
        const char* cancel;  // what Qt's Cancel button reads then
    } cases[] = {
        {"de_DE", "Abbrechen"}, {"pt_BR", "Cancelar"}, {"ja_JP", "キャンセル"},
        {"C", "キャンセル"},     {"en_US", "キャンセル"},  {"en_GB", "キャンセル"},
        {"sv_SE", "キャンセル"},  // Qt has no Swedish texts
    };
    for (const auto& c : cases) {
        QTranslator translator;
        EXPECT_TRUE(LoadQtTranslation(translator, QLocale(c.locale))) << c.locale;
        EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel").toStdString(), c.cancel) << c.locale;
    }
}

TEST(QtTranslationTest, JapaneseTextsCoverTheBoxesButtonsAndTheFileDialogs)
{
    QTranslator translator;
    ASSERT_TRUE(LoadQtTranslation(translator, QLocale::c()));
    EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), "キャンセル");
    EXPECT_TRUE(translator.translate("QPlatformTheme", "&Yes").startsWith("はい"));
    EXPECT_TRUE(translator.translate("QPlatformTheme", "&No").startsWith("いいえ"));
    EXPECT_EQ(translator.translate("QFileDialog", "File &name:"), "ファイル名(&N):");
}

}  // namespace
