#include "CZQTesselThemeDesignerApp.h"

#include "application/CAboutDlg.h"
#include "application/CSplashWnd.h"
#include "application/CommandLine.h"
#include "application/Translations.h"
#include "application/VersionInfo.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "model/RecoveryCopy.h"
#include "model/RecoveryKeeper.h"
#include "model/ThemeFile.h"
#include "resources/ResourceIds.h"
#include "resources/icons/ApplicationIcon.h"
#include "shell/ProgramSettings.h"
#include "shell/SpokenLocale.h"
#include "support/CDiskObject.h"
#include "support/FileWriting.h"
#include "support/StatusLog.h"
#include "upload/UploadFileThemes.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    if (!bytes.endsWith('\n'))
        std::fputc('\n', stream);
}

// The program's icon in the sizes window frames and task bars draw. The window system is handed
// every size an icon has when a window is shown; the large ones are the desktop entry's.
QIcon WindowIcon()
{
    const QIcon full = ApplicationIcon();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(full.pixmap(size));
    return icon;
}

// The answer to a command line that asks for no window: help, the version, or why it cannot be
// understood.
std::optional<int> Answer(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        Print(stdout, commandLine.text);
        return 0;
    case CommandLine::Action::Refuse:
        Print(stderr, commandLine.text);
        return CZQTesselThemeDesignerApp::UsageStatus;
    case CommandLine::Action::Run:
        break;
    }
    return std::nullopt;
}

// Why the file named on the command line cannot be opened, for the one line on stderr.
QString CannotOpenText(const QString& path)
{
    QString reason;
    if (const std::optional<OfferedThemes> offered = OfferUploadFileThemes(path)) {
        reason = offered->error;
    } else {
        const ThemeFileReadResult read = ReadThemeFile(path);
        reason = read.status == ThemeFileReadResult::Status::TooFewFields
                     ? QCoreApplication::translate("CZQTesselThemeDesignerApp",
                                                   "its first line has %1 fields; a theme needs %2")
                           .arg(read.fieldCount)
                           .arg(ThemeLineFieldCount)
                     : read.error;
    }
    return QStringLiteral("zq-tessel-theme-designer: ") +
           QCoreApplication::translate("CZQTesselThemeDesignerApp", "cannot open \"%1\": %2")
               .arg(path, reason);
}

// The prompts of start-up: the choice among an upload file's themes is asked, but a warning is
// only kept. A file that cannot be opened ends the program, which says so in a box of its own
// only when started from the desktop.
class StartupPrompts : public DocumentPrompts
{
public:
    explicit StartupPrompts(DocumentPrompts& shown) : m_shown(shown) {}

    void Warn(const QString&, const QString& text) override { m_warning = text; }
    bool AskYesNo(const QString& caption, const QString& text) override
    {
        return m_shown.AskYesNo(caption, text);
    }
    QString ChooseFileToOpen(const FileDialogRequest& request) override
    {
        return m_shown.ChooseFileToOpen(request);
    }
    QString ChooseFileToSave(const FileDialogRequest& request) override
    {
        return m_shown.ChooseFileToSave(request);
    }
    int ChooseOne(const QString& caption, const QString& text, const QStringList& choices) override
    {
        return m_shown.ChooseOne(caption, text, choices);
    }

    QString Warning() const { return m_warning; }

private:
    DocumentPrompts& m_shown;
    QString m_warning;
};

// The identity that ties the windows to the installed desktop entry and its icon.
const QString DesktopFileName = QStringLiteral("com.zq.TesselThemeDesigner");
// The caption of the program's own message boxes.
const QString MessageCaption = QStringLiteral("ZQTesselThemeDesigner");
// How long the status bar says that keeping copies works again before it says "Ready".
constexpr int KeptAgainNoticeMs = 10000;

} // namespace

std::optional<int> CZQTesselThemeDesignerApp::AnswerWithoutStarting(int argc, char** argv)
{
    // Only the core application: help and the version need no display.
    QCoreApplication core(argc, argv);
    InstallTranslations(core, QLocale::system());
    return Answer(ParseCommandLine(core.arguments()));
}

CZQTesselThemeDesignerApp::CZQTesselThemeDesignerApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Every text of every window is read in the user's language from the first window on.
    InstallTranslations(*this, QLocale::system());
}

CZQTesselThemeDesignerApp::~CZQTesselThemeDesignerApp() = default;

int CZQTesselThemeDesignerApp::Run()
{
    const CommandLine commandLine = ParseCommandLine(arguments());
    if (const std::optional<int> answered = Answer(commandLine))
        return *answered;
    if (!InitInstance(commandLine))
        return ExitInstance(StartupFailedStatus);
    return ExitInstance(exec());
}

bool CZQTesselThemeDesignerApp::InitInstance(const CommandLine& commandLine)
{
    StartStatusLog();
    StatusLog::Global().WriteLine(QStringLiteral("ZQ Tessel Theme Designer Startup"));
    StatusLog::Global().WriteLine(QStringLiteral("Program Version ") +
                                  VersionInfo::GetDisplayVersion());

    // The profile, the recent-file list and the window state live under this identity.
    setOrganizationName(ProfileOrganization);
    setApplicationName(ProfileApplication);
    setApplicationVersion(VersionInfo::GetDisplayVersion());
    setDesktopFileName(DesktopFileName);
    // Every window and dialog, the About box included, shows it.
    setWindowIcon(WindowIcon());

    CSplashWnd::SetSplashAllowed(commandLine.showSplash);
    if (!ProcessCommandLine(commandLine))
        return false;

    m_recovery = std::make_unique<RecoveryKeeper>(
        *m_document, m_recoveryFolder.isEmpty() ? DefaultRecoveryFolder() : m_recoveryFolder);
    ShowKeepingOnStatusBar();
    m_mainFrame->show();
    // The question comes before anything else; a splash would swallow the click that answers it.
    if (!OfferRecoveryCopies())
        CSplashWnd::ShowSplashScreen(m_mainFrame.get());
    return true;
}

bool CZQTesselThemeDesignerApp::OfferRecoveryCopies()
{
    bool offered = false;
    for (const QString& file : m_recovery->KeptCopies()) {
        // Held while it is offered: a designer that starts meanwhile does not offer it too.
        RecoveryCopyHold hold = RecoveryCopyHold::Take(file);
        if (!hold.IsHeld())
            continue;
        const RecoveryCopyReadResult read = ReadRecoveryCopy(file);
        if (!read.copy) {
            // Another designer may have restored or removed it since the folder was listed: the
            // lock file just made for it goes too.
            if (!CDiskObject().IsExistingEntry(file))
                hold.RemoveCopy();
            StatusLog::Global().WriteLine(
                QStringLiteral("Recovery copy %1 was ignored: %2").arg(file, read.error));
            continue;
        }
        offered = true;
        const QString keptAt =
            SpokenLocale().toString(read.copy->keptAt.toLocalTime(), QLocale::ShortFormat);
        if (m_mainFrame->Prompts().AskYesNo(
                MessageCaption, tr("Unsaved changes to %1 were kept from %2. Restore them?")
                                    .arg(read.copy->title, keptAt))) {
            m_recovery->Adopt(std::move(hold));
            m_document->RestoreRecoveryCopy(*read.copy);
            return true;
        }
        hold.RemoveCopy();
    }
    return offered;
}

void CZQTesselThemeDesignerApp::ShowKeepingOnStatusBar()
{
    CMainFrame* frame = m_mainFrame.get();
    connect(m_recovery.get(), &RecoveryKeeper::KeepingChanged, frame,
            [frame](bool keeping, const QString& reason) {
                if (keeping) {
                    frame->ShowStandingNotice(QString());
                    frame->ShowPassingNotice(tr("Unsaved changes are kept again."),
                                             KeptAgainNoticeMs);
                } else {
                    frame->ShowStandingNotice(tr("Unsaved changes cannot be kept: %1").arg(reason));
                }
            });
}

void CZQTesselThemeDesignerApp::StartStatusLog()
{
    StatusLog& log = StatusLog::Global();
    if (m_logFolder.isEmpty())
        log.Start();
    else
        log.StartIn(m_logFolder);
    log.SetTimestamp(true);
    log.SetEnabled(true);
}

bool CZQTesselThemeDesignerApp::ProcessCommandLine(const CommandLine& commandLine)
{
    m_document = std::make_unique<CZQTesselThemeDesignerDoc>();
    // The built-in themes fill the table whether or not a file is opened next, so that the theme
    // list and the upload dialog offer them either way. A fresh document has nothing to save, so
    // neither step asks the user anything.
    m_document->OnNewDocument();
    m_document->SetUploadFileReader(OfferUploadFileThemes);
    // An upload file asks which of its themes to open before the main window exists; when the
    // user cancels, the program starts with the new theme.
    DialogPrompts dialogs(nullptr);
    FramePrompts& shown = m_prompts ? *m_prompts : dialogs;
    StartupPrompts startPrompts(shown);
    m_document->SetPrompts(&startPrompts);
    // A theme file that cannot be read is worded as the status bar words it.
    QString failure;
    const QMetaObject::Connection failed =
        connect(m_document.get(), &CZQTesselThemeDesignerDoc::OpenFailed,
                [&failure](const QString& text, const QString&) { failure = text; });
    // The file's full path goes to the title and the recent-file list, which outlive the folder
    // the program was started in.
    bool cancelled = false;
    const QString path = commandLine.themeFile.isEmpty()
                             ? QString()
                             : QFileInfo(commandLine.themeFile).absoluteFilePath();
    const bool opened = path.isEmpty() || m_document->OnOpenDocument(path, &cancelled);
    disconnect(failed);
    m_document->SetPrompts(nullptr);
    if (!opened && !cancelled) {
        Print(stderr, CannotOpenText(path));
        if (commandLine.fromDesktop)
            shown.Warn(MessageCaption, failure.isEmpty() ? startPrompts.Warning() : failure);
        return false;
    }

    // The views take the prepared document as their initial update.
    m_mainFrame = std::make_unique<CMainFrame>(*m_document);
    if (m_prompts)
        m_mainFrame->SetPrompts(m_prompts);
    QAction* about = m_mainFrame->Action(Ids::AppAbout);
    connect(about, &QAction::triggered, this, &CZQTesselThemeDesignerApp::OnAppAbout);
    about->setEnabled(true);
    return true;
}

void CZQTesselThemeDesignerApp::OnAppAbout()
{
    CAboutDlg about(m_mainFrame.get());
    about.exec();
}

int CZQTesselThemeDesignerApp::ExitInstance(int status)
{
    // Whatever the windows and the document still do on their way out comes before the last line.
    m_recovery.reset();
    m_mainFrame.reset();
    m_document.reset();
    StatusLog::Global().WriteLine(QStringLiteral("ZQ Tessel Theme Designer Shutdown"));
    return status;
}
