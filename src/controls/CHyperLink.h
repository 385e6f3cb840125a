#pragma once

#include "controls/LinkPrompts.h"

#include <QColor>
#include <QFont>
#include <QLabel>

// A static text that opens its target when clicked: link colours, underlining, the target as
// tooltip and a hand cursor. A successful open turns it to the visited colour for good; a failed
// one is reported through LinkPrompts with the reason for the result code.
class CHyperLink : public QLabel
{
    Q_OBJECT

public:
    enum UnderlineMode
    {
        UnderlineNever = 0,
        UnderlineAlways = 1,
        UnderlineHover = -1,
    };

    explicit CHyperLink(const QString& text = QString(), QWidget* parent = nullptr);

    // The text handed to the desktop; while never set, the link opens its own text.
    void SetURL(const QString& target);
    QString URL() const;
    // The text shown; while empty, the target is shown.
    void SetLinkText(const QString& text);

    // 1: always underlined; -1: underlined while hovered; any other value: never.
    void SetUnderline(int mode);
    int Underline() const { return m_underline; }

    void SetLinkColour(const QColor& colour);
    void SetVisitedColour(const QColor& colour);
    void SetHoverColour(const QColor& colour);
    QColor LinkColour() const { return m_linkColour; }
    QColor VisitedColour() const { return m_visitedColour; }
    QColor HoverColour() const { return m_hoverColour; }
    // The colour the text has now: hover before visited before link.
    QColor CurrentColour() const;

    // Resize the control to its text whenever text or font change.
    void SetAutoSize(bool autoSize);
    void SetBold(bool bold);
    void SetFontSize(int points);
    // The font without underlining; the text is drawn in it or in its underlined copy.
    const QFont& NormalFont() const { return m_normalFont; }
    bool IsUnderlined() const;

    bool IsHovered() const { return m_over; }
    bool IsVisited() const { return m_visited; }

    // Not owned; without prompts a warning message box is shown.
    void SetPrompts(LinkPrompts* prompts);
    void SetOpener(LinkOpener opener);

    // Opens the target; true when the desktop took it.
    bool Open();

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetHovered(bool over);
    void ApplyLook();
    void AdjustToFit();
    QSize FittedSize() const;

    QString m_target;
    QColor m_linkColour{0, 0, 238};
    QColor m_visitedColour{85, 26, 139};
    QColor m_hoverColour{255, 0, 0};
    bool m_over = false;
    bool m_visited = false;
    int m_underline = UnderlineHover;
    bool m_autoSize = true;
    QFont m_normalFont;
    bool m_applyingLook = false;
    LinkPrompts* m_prompts = nullptr;
    LinkOpener m_opener = OpenWithDesktop;
};
