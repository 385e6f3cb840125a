#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class CZQTesselThemeDesignerApp;
struct CommandLine;
class QLocale;
class QProcess;
class QTranslator;

// The designer's translations of the locale's language, installed for as long as the object
// lives; none for English, in which the texts are written.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(const QLocale& locale);
    ~SpokenLanguage();
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

private:
    QList<QTranslator*> m_installed;
};

// The program under test, and its command line parsed from the arguments after the program's name.
CZQTesselThemeDesignerApp& App();
CommandLine Parse(const QStringList& arguments);

// The child process of the tests of killed designers: with its arguments (the test's folder, and
// "other" for a colour of its own instead of the first two) it starts the designer, prints and
// declines every question, picks colours, and waits to be killed once a copy of its changes is
// kept; the exit status, or -1 without the arguments.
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
    void desktopLaunchSaysWhy_data();
    void desktopLaunchSaysWhy();
    void desktopLaunchShowsMessageBox();
    void desktopLaunchBoxInRealProgram();

    // Unsaved changes kept across runs
    void killedDesignerKeepsItsChanges();
    void restoreQuestionAtStart_data();
    void restoreQuestionAtStart();
    void twoDesignersKeepTheirOwnCopies();
    void copiesAreOfferedNewestFirst();
    void restoreQuestionDateInTheSpokenLanguage_data();
    void restoreQuestionDateInTheSpokenLanguage();
    void statusBarSaysWhenChangesCannotBeKept_data();
    void statusBarSaysWhenChangesCannotBeKept();
    void unusableCopyIsIgnoredAndLogged_data();
    void unusableCopyIsIgnoredAndLogged();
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
    void aboutTitleInTheSpokenLanguage_data();
    void aboutTitleInTheSpokenLanguage();
    void aboutLinkTargets_data();
    void aboutLinkTargets();
    void aboutCloses_data();
    void aboutCloses();

private:
    QString LogFolder() const;
    QStringList LogMessages() const;
    QString WriteTheme(const QString& fileName);
    // Starts the designer of EditThenWait with the further arguments and waits until it has kept
    // its changes; false when it did not get that far. What it printed goes to output.
    bool StartEditingDesigner(QProcess& child, QByteArray& output,
                              const QStringList& arguments = {});
    // Kills it with SIGKILL; false when it did not end so.
    static bool KillDesigner(QProcess& child);

    std::unique_ptr<QTemporaryDir> m_dir;
};
