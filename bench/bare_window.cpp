// The yardstick of the designer's start-up: a bare Qt Widgets main window with a menu bar, a
// toolbar and a status bar built the way the designer builds its own, and nothing else.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));

    const struct
    {
        const char* menu;
        QStyle::StandardPixmap icon;
        int items;
    } menus[] = {
        {"&File", QStyle::SP_DialogOpenButton, 6}, {"&Edit", QStyle::SP_ArrowBack, 2},
        {"&View", QStyle::SP_DesktopIcon, 3},      {"&Tools", QStyle::SP_DriveHDIcon, 3},
        {"&Help", QStyle::SP_DialogHelpButton, 2},
    };
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Standard"));
    for (const auto& entry : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(entry.menu));
        for (int item = 0; item < entry.items; ++item) {
            QAction* action = menu->addAction(window.style()->standardIcon(entry.icon),
                                              QStringLiteral("Item %1").arg(item + 1));
            if (item < 3)
                toolbar->addAction(action);
        }
        toolbar->addSeparator();
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
