// One run of a program's status log, for the tests of several programs sharing one log folder:
//     statuslog_run FOLDER NAME LINES
// starts the log in FOLDER, writes "NAME start", prints "ready" and waits until its standard
// input ends; then writes LINES lines one by one and as many again in one block, then "NAME end".

#include "support/StatusLog.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int lines = std::stoi(argv[3]);

    StatusLog log;
    log.StartIn(folder);
    // Long lines, so that a line split between two writes would show.
    const QString padding(200, QLatin1Char('.'));
    bool written = log.WriteLine(name + QStringLiteral(" start"));
    std::puts("ready");
    std::fflush(stdout);
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    QStringList block;
    for (int line = 0; line < lines; ++line) {
        written = log.WriteLine(name + QStringLiteral(" line %1 ").arg(line) + padding) && written;
        block << name + QStringLiteral(" block %1 ").arg(line) + padding;
    }
    written = log.WriteLines(block) && written;
    written = log.WriteLine(name + QStringLiteral(" end")) && written;
    return written ? 0 : 1;
}
