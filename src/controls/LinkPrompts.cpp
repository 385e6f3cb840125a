/*
 * Turns a link target into a URL, hands it to the desktop and words the message for a failed open.
 * OpenWithDesktop reduces the outcome to a shell-style result code, which LinkFailureText turns
 * into a full message by way of LinkFailureReason. MessageBoxLinkPrompts can then show such a text
 * to the user.
 */
#include "controls/LinkPrompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

void MessageBoxLinkPrompts::Warn(const QString& text)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, m_owner);
    // As every message box of the program: the text is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    // The box is modal, so Warn returns only once the user has dismissed it.
    box.exec();
}

QString LinkFailureReason(int code)
{
    // The table holds the source texts, merely marked for translation; they are translated at each
    // lookup, so the language in use at that moment applies.
    static const std::pair<int, const char*> reasons[] = {
        {0,
         QT_TRANSLATE_NOOP("LinkPrompts", "The operating system is out\nof memory or resources.")},
        {2, QT_TRANSLATE_NOOP("LinkPrompts", "The specified file was not found.")},
        {3, QT_TRANSLATE_NOOP("LinkPrompts", "The specified path was not found.")},
        {5, QT_TRANSLATE_NOOP("LinkPrompts",
                              "The operating system denied\naccess to the specified file.")},
        {8, QT_TRANSLATE_NOOP("LinkPrompts",
                              "There was not enough memory to complete the operation.")},
        {11,
         QT_TRANSLATE_NOOP("LinkPrompts",
                           "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).")},
        {26, QT_TRANSLATE_NOOP("LinkPrompts", "A sharing violation occurred. ")},
        {27,
         QT_TRANSLATE_NOOP("LinkPrompts", "The filename association is\nincomplete or invalid.")},
        {28, QT_TRANSLATE_NOOP(
                 "LinkPrompts",
                 "The DDE transaction could not\nbe completed because the request timed out.")},
        {29, QT_TRANSLATE_NOOP("LinkPrompts", "The DDE transaction failed.")},
        {30, QT_TRANSLATE_NOOP(
                 "LinkPrompts",
                 "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
                 "being processed.")},
        {31, QT_TRANSLATE_NOOP(
                 "LinkPrompts",
                 "There is no application associated\nwith the given filename extension.")},
        {32, QT_TRANSLATE_NOOP("LinkPrompts", "The specified dynamic-link library was not found.")},
    };
    for (const auto& [known, reason] : reasons) {
        if (known == code)
            return QCoreApplication::translate("LinkPrompts", reason);
    }
    // Codes without an entry end here with their number, so 7 gives "Unknown Error (7) occurred."
    return QCoreApplication::translate("LinkPrompts", "Unknown Error (%1) occurred.").arg(code);
}

QString LinkFailureText(int code)
{
    return QCoreApplication::translate("LinkPrompts", "Unable to open hyperlink:") +
           QStringLiteral("\n\n") + LinkFailureReason(code);
}

QUrl LinkTargetUrl(const QString& target)
{
    // Exactly one @ with something on both sides, and no blank, colon or slash: name@host matches,
    // while a target that already has a scheme, such as mailto:name@host, does not and so gets no
    // second prefix.
    static const QRegularExpression mailAddress(QStringLiteral(R"(^[^\s@:/]+@[^\s@:/]+$)"));
    // Surrounding blanks must go first, because the anchored pattern would reject an address typed
    // with a trailing space.
    const QString trimmed = target.trimmed();
    if (mailAddress.match(trimmed).hasMatch())
        return QUrl(QStringLiteral("mailto:") + trimmed);
    return QUrl::fromUserInput(trimmed);
}

int OpenWithDesktop(const QString& target)
{
    const QUrl url = LinkTargetUrl(target);
    // An empty or blank target gives no usable URL and is answered here with code 2, without
    // asking the desktop.
    if (!url.isValid() || url.isEmpty())
        return LinkOpenCode::FileNotFound;
    // Qt reports only true or false, so every refusal becomes 31. This opener therefore returns
    // just 2, 31 or 33, and the table's other reasons serve openers that return finer codes.
    return QDesktopServices::openUrl(url) ? LinkOpenCode::Success : LinkOpenCode::NoAssociation;
}
