#include <QApplication>
#include <QFont>

#include <exception>

#include "HandlerGuard.h"
#include "QtDialogs.h"
#include "TForm1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The layout's font; IPA's proportional Gothic stands in where it is missing.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QtDialogs dialogs(kApplicationTitle);
    try {
        TForm1 Form1(dialogs);
        Form1.show();
        QApplication::exec();
    } catch (const std::exception& e) {
        dialogs.Error(ErrorBoxText(e.what()));
    }
    return 0;
}
