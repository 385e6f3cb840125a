#pragma once

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// What a link tells the user when its target cannot be opened. The program answers with a
// warning beep and message box; tests answer from a script.
class LinkPrompts
{
public:
    virtual ~LinkPrompts() = default;

    // A message with the warning beep, a warning icon and an OK button.
    virtual void Warn(const QString& text) = 0;
};

class MessageBoxLinkPrompts : public LinkPrompts
{
public:
    explicit MessageBoxLinkPrompts(QWidget* owner = nullptr) : m_owner(owner) {}

    void Warn(const QString& text) override;

private:
    QWidget* m_owner;
};

// Opens a link's target and answers with the shell's result code: above 32 is success.
using LinkOpener = std::function<int(const QString& target)>;

// Result codes of an open, as the shell reports them.
namespace LinkOpenCode {
inline constexpr int FileNotFound = 2;
inline constexpr int NoAssociation = 31;
inline constexpr int Success = 33;
} // namespace LinkOpenCode

inline constexpr bool IsLinkOpened(int code)
{
    return code > 32;
}

// The reason for a failed open, for each code the shell reports.
QString LinkFailureReason(int code);
// "Unable to open hyperlink:", an empty line and the reason.
QString LinkFailureText(int code);

// The address the target stands for: a bare mail address becomes a mailto: link, a web address
// without a scheme an http one.
QUrl LinkTargetUrl(const QString& target);

// Opens the target with the desktop's handler for its scheme.
int OpenWithDesktop(const QString& target);
