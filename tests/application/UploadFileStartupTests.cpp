/*
 * Starts the designer with an upload file, which carries two themes, on its command line and
 * answers the question of which half to open from a script. The data rows pair an answer with the
 * built-in theme whose name and colours should then show. After the document and window are
 * compared, the frame is closed to see which question that raises.
 */
#include "tst_application.h"

#include "application/CZQTesselThemeDesignerApp.h"
#include "application/CommandLine.h"
#include "common/ScriptedFramePrompts.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/HandsetColour.h"
#include "upload/UploadFile.h"
#include "upload/UploadFormat.h"

#include <QTest>

namespace {

using StartPrompts = TestHelpers::ScriptedFramePrompts;

} // namespace

void TestApplication::uploadFileOnCommandLine_data()
{
    QTest::addColumn<int>("pick"); // -1: the choice is cancelled
    QTest::addColumn<int>("slot"); // of the theme the designer shows then
    QTest::newRow("Custom 1") << 0 << 0;
    // The second half is written from the candy theme, which sits at index 2 of the built-in
    // table.
    QTest::newRow("Custom 2") << 1 << 2;
    QTest::newRow("cancelled: the new theme") << -1 << 0;
}

void TestApplication::uploadFileOnCommandLine()
{
    QFETCH(int, pick);
    QFETCH(int, slot);

    const ThemeTable& builtIns = BuiltInThemes();
    // The candy theme goes first so that the two halves differ from the new document's theme.
    const UploadResult written =
        GenerateUploadFile(builtIns, QStringLiteral("Internal - ZQ Smart"),
                           QStringLiteral("Internal - ZQ Candy"), m_dir->path());
    QVERIFY(written);

    StartPrompts prompts;
    prompts.picks = {pick};
    CZQTesselThemeDesignerApp& app = App();
    app.SetLogFolder(LogFolder());
    app.SetPrompts(&prompts);
    const bool started = app.InitInstance(Parse({QStringLiteral("--no-splash"), written.fileName}));
    // Detached before the check below can return early, as prompts lives on this function's stack.
    app.SetPrompts(nullptr);
    QVERIFY(started);

    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(prompts.asked.constFirst().startsWith(QStringLiteral("choose|Open Upload File|")));
    const CZQTesselThemeDesignerDoc& document = *app.Document();
    const ThemeRecord& shown = builtIns[slot];
    // The file keeps colours in the handset's coarser form, so an opened half matches the built-in
    // only after the same narrowing and widening: a grey of 184 comes back as 181 or 182.
    ThemeColours expected = shown.colours;
    if (pick >= 0) {
        for (ColourValue& colour : expected)
            colour = WidenHandsetColour(HandsetColour(colour));
    }
    QCOMPARE(document.EditedColours(), expected);
    QCOMPARE(document.IsModified(), pick >= 0);
    QCOMPARE(document.IsBuiltInLoaded(), pick < 0);
    QVERIFY(document.PathName().isEmpty());
    QCOMPARE(app.MainFrame()->windowTitle(), shown.name + CMainFrame::TitleSuffix);
    QVERIFY(app.MainFrame()->isVisible());

    // Closing an opened half asks about it by its name; answered No, nothing is written.
    app.MainFrame()->SetPrompts(&prompts);
    prompts.asked.clear();
    app.MainFrame()->close();
    if (pick >= 0)
        QCOMPARE(
            prompts.asked,
            QStringList{
                QStringLiteral("ask|ZQTesselThemeDesigner|Save changes to %1?").arg(shown.name)});
    app.ExitInstance(0);
}
