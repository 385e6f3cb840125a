#include "designer/CZQTesselThemeDesignerView.h"
#include "model/CZQTesselThemeDesignerDoc.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZQ Tessel Theme Designer"));
    auto* view = new CZQTesselThemeDesignerView(document, &window);
    window.setCentralWidget(view);

    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo =
        edit->addAction(QStringLiteral("&Undo"), view, &CZQTesselThemeDesignerView::OnEditUndo);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo =
        edit->addAction(QStringLiteral("&Redo"), view, &CZQTesselThemeDesignerView::OnEditRedo);
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    const auto updateCommands = [&] {
        undo->setEnabled(document.CanUndo());
        redo->setEnabled(document.CanRedo());
    };
    QObject::connect(&document, &CZQTesselThemeDesignerDoc::CommandStatesChanged, &window,
                     updateCommands);
    updateCommands();

    window.resize(1280, 800);
    window.show();
    return app.exec();
}
