// Qt's own texts follow the locale, and are Japanese wherever no other language applies.
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <utility>

#include "app/startup/QtTranslation.h"

namespace {

TEST(QtTranslationTest, TakesTheLocalesLanguageAndJapaneseForEnglishCAndLocalesWithoutQtTexts)
{
    // The English locales expect Japanese although Qt's source texts are English already; pt_BR
    // shows that a language other than German and Japanese is taken as well.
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
        // Converted to std::string so that the UTF-8 bytes are compared by content with the
        // literal.
        EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel").toStdString(), c.cancel) << c.locale;
    }
}

TEST(QtTranslationTest, JapaneseTextsCoverTheBoxesButtonsAndTheFileDialogs)
{
    QTranslator translator;
    ASSERT_TRUE(LoadQtTranslation(translator, QLocale::c()));
    EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), "キャンセル");
    // Only the start is compared, so a mnemonic after the word does not matter.
    EXPECT_TRUE(translator.translate("QPlatformTheme", "&Yes").startsWith("はい"));
    EXPECT_TRUE(translator.translate("QPlatformTheme", "&No").startsWith("いいえ"));
    EXPECT_EQ(translator.translate("QFileDialog", "File &name:"), "ファイル名(&N):");
}

TEST(QtTranslationTest, DatesAndSizesFollowTheLanguageOfQtsTexts)
{
    // de_AT stays de_AT and does not become de_DE: the system's locale is kept whole when the
    // texts speak its language. Otherwise the texts decide, so en_US gives ja_JP.
    const struct {
        const char* system;
        const char* texts;  // the locale Qt's texts were loaded for speaks
    } cases[] = {
        {"C", "ja_JP"},     {"en_US", "ja_JP"}, {"sv_SE", "ja_JP"},
        {"de_DE", "de_DE"}, {"de_AT", "de_AT"}, {"ja_JP", "ja_JP"},
    };
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(LoadQtTranslation(translator, QLocale(c.system))) << c.system;
        EXPECT_EQ(TextsLocale(translator, QLocale(c.system)).name().toStdString(), c.texts) << c.system;
    }
    // With nothing loaded there is no language to follow, so sv_SE comes back as it is, though it
    // gives ja_JP above.
    QTranslator none;
    EXPECT_EQ(TextsLocale(none, QLocale("sv_SE")).name(), "sv_SE");
}

TEST(QtTranslationTest, TheSupplementGivesJapaneseForTheFileKindsQtLeavesInEnglish)
{
    QTranslator qt;
    ASSERT_TRUE(LoadQtTranslation(qt, QLocale::c()));
    const QtJapaneseSupplement supplement;
    const std::pair<const char*, const char*> texts[] = {
        {"Folder", "フォルダー"}, {"File Folder", "ファイル フォルダー"}, {"Drive", "ドライブ"},
        {"File", "ファイル"},     {"Shortcut", "ショートカット"},         {"Unknown", "不明"},
    };
    for (const auto& [english, japanese] : texts) {
        // translate() gives an empty string for a text it does not know. A failure here means that
        // Qt's file now has the text itself.
        EXPECT_EQ(qt.translate("QAbstractFileIconProvider", english), "") << english;  // Qt's own file lacks it
        EXPECT_EQ(supplement.translate("QAbstractFileIconProvider", english), japanese);
    }
    EXPECT_EQ(supplement.translate("QFileDialog", "Show "), "表示: ");
    // Nothing else: Qt's own texts come first and are not touched.
    EXPECT_EQ(supplement.translate("QPlatformTheme", "Cancel"), "");
    // The context counts too: "Folder" is known for QAbstractFileIconProvider only.
    EXPECT_EQ(supplement.translate("QFileDialog", "Folder"), "");
    // installTranslator() returns false for a translator that calls itself empty, so this one must
    // not, although no load() was called on it.
    EXPECT_FALSE(supplement.isEmpty());
}

}  // namespace
