#include <QApplication>

#include <exception>
#include <iostream>
#include <memory>

#include "app/dialogs/HandlerGuard.h"
#include "app/dialogs/QtDialogs.h"
#include "app/startup/ApplicationSetup.h"
#include "app/startup/CommandLine.h"
#include "app/startup/TerminationSignals.h"
#include "app/window/TForm1.h"

int main(int argc, char* argv[])
{
    if (AsksOnlyForText(argc, argv)) {
        const QCoreApplication application(argc, argv);
        ProcessCommandLine(application);
    }
    QApplication application(argc, argv);
    ProcessCommandLine(application);
    SetUpApplication(application, std::cerr);
    QtDialogs dialogs(kApplicationTitle);
    try {
        RunWindowUntilClosed([&dialogs] { return std::make_unique<TForm1>(dialogs); });
    } catch (const std::exception& e) {
        dialogs.Error(ErrorBoxText(e.what()));
    }
    return 0;
}
