/*
 * Passes the arguments after the program name to RunCli and returns its exit status.
 */
#include "cli/command.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return tabulix::cli::RunCli(QCoreApplication::arguments().mid(1));
}
