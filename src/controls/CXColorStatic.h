#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPoint>

// A static text (or icon) painted in its own text colour, background colour and font. The text
// is one line centred vertically when the alignment holds Qt::AlignVCenter, and otherwise wraps
// at word boundaries from the top. A control that notifies reports a left click, or Space while
// it has the focus, as Clicked().
class CXColorStatic : public QLabel
{
    Q_OBJECT

public:
    explicit CXColorStatic(QWidget* parent = nullptr);

    // The text, which is also the name a screen reader gives the control.
    void SetText(const QString& text);

    // An invalid colour, as at the start, follows the palette's button text or button colour.
    void SetTextColour(const QColor& colour);
    QColor TextColour() const;
    void SetBackgroundColour(const QColor& colour);
    QColor BackgroundColour() const;

    // Rebuilds the font from the control's own font with weight 700 (bold) or 400.
    void SetBold(bool bold, bool repaint = true);
    bool IsBold() const { return m_bold; }
    // Rebuilds the font as Arial of the given point size on this display, in the weight of the
    // bold flag; does not repaint.
    void SetFontSize(int points);
    // The font the text is drawn with.
    const QFont& DrawingFont() const { return m_font; }

    void SetTextOffset(QPoint offset);
    // While set, the icon is drawn centred at the standard icon size instead of the text.
    void SetIcon(const QIcon& icon);

    void SetNotify(bool notify);
    bool Notifies() const { return m_notify; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Draw(QPainter& painter);

    QColor m_textColour;
    QColor m_backgroundColour;
    QFont m_font;
    bool m_bold = false;
    // Once a size was chosen the font no longer follows the control's own font.
    bool m_sizedFont = false;
    QPoint m_textOffset;
    QIcon m_icon;
    bool m_notify = false;
};
