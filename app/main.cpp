#include <QApplication>

#include <exception>
#include <iostream>
#include <memory>

#include "ApplicationSetup.h"
#include "CommandLine.h"
#include "HandlerGuard.h"
#include "QtDialogs.h"
#include "TForm1.h"
#include "TerminationSignals.h"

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
