// What the window tells of itself: tooltips on the buttons whose captions are short or
// signs, and the About box, from F1 and from the memo's context menu.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <utility>

#include "tests/app/FormFixture.h"

namespace {

using HelpTest = FormTest;

TEST_F(HelpTest, TheCrypticButtonsSayWhatTheyDoInTheirTooltips)
{
    const std::pair<const char*, const char*> tips[] = {
        {"Btn_Preview", "ﾌﾟﾚﾋﾞｭｰを全件で更新"},
        {"Btn_Store", "現在の設定値を選択中のNo.に格納"},
        {"Btn_Retrieve", "選択中のNo.の設定値を画面に取出"},
        {"Btn_Save", "No.1～10の設定値をﾌｧｲﾙに保存"},
        {"Btn_Load", "No.1～10の設定値をﾌｧｲﾙから読出"},
        {"Btn_Expand", "設定値 格納/取出を表示"},
    };
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(Control<QWidget>(button)->toolTip(), tip) << button;
    // The arrow's tooltip follows what the next press does.
    Click("Btn_Expand");
    EXPECT_EQ(Control<QWidget>("Btn_Expand")->toolTip(), "設定値 格納/取出を隠す");
    Click("Btn_Expand");
    EXPECT_EQ(Control<QWidget>("Btn_Expand")->toolTip(), "設定値 格納/取出を表示");
}

// The About box the window shows, when there is one.
QMessageBox* AboutBox(QWidget* form)
{
    for (QMessageBox* box : form->findChildren<QMessageBox*>())
        if (box->windowTitle() == "ﾊﾞｰｼﾞｮﾝ情報")
            return box;
    return nullptr;
}

TEST_F(HelpTest, F1ShowsTheAboutBoxOfTheWindowInItsFont)
{
    ASSERT_EQ(AboutBox(form.get()), nullptr);
    // From a field, as from anywhere in the window.
    Edit("Edt_Prefix")->setFocus();
    QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_F1);
    QMessageBox* box = AboutBox(form.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), form.get());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    const QString text = box->text();
    for (const QString& part :
         {QStringLiteral("クイレット"), QStringLiteral("Ver." KUIRETTO_VERSION), QStringLiteral("MIT License"),
          QStringLiteral("Qt ") + qVersion(), QStringLiteral("GNU LGPL v3"), QStringLiteral(KUIRETTO_HOMEPAGE_URL)})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    // The home is a link the user can follow.
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"" KUIRETTO_HOMEPAGE_URL "\">")));
    EXPECT_TRUE(box->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    // Written in the window's font, as every control is.
    for (const QLabel* label : box->findChildren<QLabel*>())
        EXPECT_EQ(label->font().family(), "ＭＳ Ｐゴシック") << label->objectName().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());

    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return AboutBox(form.get()) == nullptr; }));
}

TEST_F(HelpTest, TheMemosContextMenuEndsWithTheAboutBox)
{
    QWidget* viewport = Memo()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    auto* menu = Memo()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_GE(entries.size(), 3);
    // The list's save, apart from the About box.
    EXPECT_EQ(entries[entries.size() - 3]->text(), "ﾌｧｲﾙに保存...");
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
    QAction* about = entries.back();
    EXPECT_EQ(about->text(), "ﾊﾞｰｼﾞｮﾝ情報...");
    EXPECT_EQ(about->shortcut(), QKeySequence(QKeySequence::HelpContents));
    about->trigger();
    delete menu;
    QMessageBox* box = AboutBox(form.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    box->close();
}

}  // namespace
