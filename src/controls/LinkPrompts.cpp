#include "controls/LinkPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

void MessageBoxLinkPrompts::Warn(const QString& text)
{
    QApplication::beep();
    QMessageBox::warning(m_owner, QGuiApplication::applicationDisplayName(), text);
}

QString LinkFailureReason(int code)
{
    static const std::pair<int, const char*> reasons[] = {
        {0, "The operating system is out\nof memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied\naccess to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred. "},
        {27, "The filename association is\nincomplete or invalid."},
        {28, "The DDE transaction could not\nbe completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
             "being processed."},
        {31, "There is no application associated\nwith the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
    };
    for (const auto& [known, reason] : reasons) {
        if (known == code)
            return QString::fromLatin1(reason);
    }
    return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
}

QString LinkFailureText(int code)
{
    return QStringLiteral("Unable to open hyperlink:\n\n") + LinkFailureReason(code);
}

QUrl LinkTargetUrl(const QString& target)
{
    static const QRegularExpression mailAddress(QStringLiteral(R"(^[^\s@:/]+@[^\s@:/]+$)"));
    const QString trimmed = target.trimmed();
    if (mailAddress.match(trimmed).hasMatch())
        return QUrl(QStringLiteral("mailto:") + trimmed);
    return QUrl::fromUserInput(trimmed);
}

int OpenWithDesktop(const QString& target)
{
    const QUrl url = LinkTargetUrl(target);
    if (!url.isValid() || url.isEmpty())
        return LinkOpenCode::FileNotFound;
    return QDesktopServices::openUrl(url) ? LinkOpenCode::Success : LinkOpenCode::NoAssociation;
}
