#include "frame/CMainFrame.h"
#include "model/CZQTesselThemeDesignerDoc.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    CMainFrame frame(document);
    frame.show();
    return app.exec();
}
