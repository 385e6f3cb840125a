#include "application/CZQTesselThemeDesignerApp.h"
#include "support/FileWriting.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status =
            CZQTesselThemeDesignerApp::AnswerWithoutStarting(argc, argv))
        return *status;
    // A save beyond the file-size limit is reported as the failure it is; the edits stay.
    ReportFileSizeLimitAsError();
    CZQTesselThemeDesignerApp app(argc, argv);
    return app.Run();
}
