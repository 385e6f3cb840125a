#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class CZQTesselThemeDesignerApp;

// The child process of killedDesignerKeepsItsChanges: with its argument it starts the designer,
// picks two colours and waits to be killed; the exit status, or -1 without the argument.
int EditThenWait(CZQTesselThemeDesignerApp& app, int argc, char** argv);

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Version and command line
    void versionCleaning_data();
    void versionCleaning();
    void commandLine_data();
    void commandLine();
    void refusedCommandLine_data();
    void refusedCommandLine();

    // Start-up and shut-down
    void startupAndShutdownLines();
    void namedFileOpens();
    void aboutCommandShowsAboutBox();
    void unreadableFileEndsAtOnce();
    void programAnswersWithoutStarting_data();
    void programAnswersWithoutStarting();
    void programLogsUnreadableFile();
    void splashFollowsCommandLine_data();
    void splashFollowsCommandLine();
    void uploadFileOnCommandLine_data();
    void uploadFileOnCommandLine();

    // Unsaved changes kept across runs
    void killedDesignerKeepsItsChanges();
    void restoreQuestionAtStart_data();
    void restoreQuestionAtStart();
    void damagedCopyIsIgnoredAndLogged();
    void helpNeedsNoDisplay();

    // Splash window
    void splashPicture();
    void inputClosesSplashAndIsSwallowed_data();
    void inputClosesSplashAndIsSwallowed();
    void splashClosesAfterItsTime();
    void noSplashWhenNotAllowed();
    void onlyOneSplashAtATime();

    // About box
    void aboutTexts();
    void aboutLinkTargets_data();
    void aboutLinkTargets();
    void aboutCloses_data();
    void aboutCloses();

private:
    QString LogFolder() const;
    QStringList LogMessages() const;
    QString WriteTheme(const QString& fileName);

    std::unique_ptr<QTemporaryDir> m_dir;
};
