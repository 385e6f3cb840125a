#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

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
