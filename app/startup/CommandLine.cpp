#include "app/startup/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

bool AsksOnlyForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

void ProcessCommandLine(const QCoreApplication& application)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(KUIRETTO_VERSION));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Opens the window that writes lists of sequential numbers for pasting into "
                       "other programs. kuiretto-gen writes the same lists on the command line."));
    options.addHelpOption();
    options.addVersionOption();
    options.process(application);
}
