#include "app/dialogs/AboutBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <QWidget>

void ShowAboutBox(QWidget* window)
{
    const QString home = QStringLiteral(KUIRETTO_HOMEPAGE_URL).toHtmlEscaped();
    auto* box = new QMessageBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    const QIcon icon = window->windowIcon();
    box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<p><b>クイレット</b> Ver." KUIRETTO_VERSION "</p>"
                                "<p>ﾗｲｾﾝｽ: MIT License</p>"
                                "<p>Qt %1 (ﾗｲｾﾝｽ: GNU LGPL v3)</p>"
                                "<p><a href=\"%2\">%2</a></p>")
                     .arg(QString::fromLatin1(qVersion()), home));
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}
