#include "application/CZQTesselThemeDesignerApp.h"

int main(int argc, char* argv[])
{
    CZQTesselThemeDesignerApp app(argc, argv);
    return app.Run();
}
