#pragma once

#include <QApplication>
#include <QString>

#include <memory>
#include <optional>

struct CommandLine;
class CMainFrame;
class CZQTesselThemeDesignerDoc;
class FramePrompts;
class RecoveryKeeper;

// The designer as one program: brings up the status log, the settings' identity, the document
// and the main window in a fixed order, opens a theme file named on the command line, and on
// every way out ends the log with the shut-down line.
class CZQTesselThemeDesignerApp : public QApplication
{
    Q_OBJECT

public:
    // Exit status of a start-up that could not complete, such as a named file that cannot be read.
    static constexpr int StartupFailedStatus = 1;
    // Exit status of a command line that cannot be understood.
    static constexpr int UsageStatus = 2;

    CZQTesselThemeDesignerApp(int& argc, char** argv);
    ~CZQTesselThemeDesignerApp() override;

    // Help, version and a command line that cannot be understood, answered before any window
    // system is needed; the status to exit with, or nothing when the program is to start.
    static std::optional<int> AnswerWithoutStarting(int argc, char** argv);

    // Reads the command line, starts up, runs until the main window closes and shuts down.
    int Run();

    // Start-up in its fixed order. False when the program must end at once; ExitInstance still
    // has to run.
    bool InitInstance(const CommandLine& commandLine);
    // Closes what start-up made, writes the shut-down line as the log's last and returns the
    // status to exit with.
    int ExitInstance(int status);

    // Where the status log of the next start-up is begun; empty for the shared
    // application-data folder.
    void SetLogFolder(const QString& folder) { m_logFolder = folder; }
    // Where unsaved changes are kept; empty for the per-user state folder.
    void SetRecoveryFolder(const QString& folder) { m_recoveryFolder = folder; }
    // Replaces the questions and dialogs of the next start-up and of its main window; not owned.
    void SetPrompts(FramePrompts* prompts) { m_prompts = prompts; }

    // About 57664: the About box, modal over the main window.
    void OnAppAbout();

    CZQTesselThemeDesignerDoc* Document() const { return m_document.get(); }
    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    RecoveryKeeper* Recovery() const { return m_recovery.get(); }

private:
    void StartStatusLog();
    bool ProcessCommandLine(const CommandLine& commandLine);
    // Offers the changes kept from earlier runs, newest first, until one is restored; true when
    // there was anything to offer.
    bool OfferRecoveryCopies();
    // The status bar says when unsaved changes stop being kept, and when they are kept again.
    void ShowKeepingOnStatusBar();

    QString m_logFolder;
    QString m_recoveryFolder;
    FramePrompts* m_prompts = nullptr;
    std::unique_ptr<CZQTesselThemeDesignerDoc> m_document;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<RecoveryKeeper> m_recovery;
};
