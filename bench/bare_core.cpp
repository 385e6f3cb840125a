// The yardstick of zqtheme's start-up: a program that starts a bare QCoreApplication, as zqtheme
// does for the commands that do not draw, and ends.

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
