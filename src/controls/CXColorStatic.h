#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPoint>

#include <deque>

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

    void SetTextColour(const QColor& colour);
    QColor TextColour() const { return m_textColour; }
    void SetBackgroundColour(const QColor& colour);
    QColor BackgroundColour() const { return m_backgroundColour; }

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
    // Everything the picture of the control is drawn from.
    struct Look
    {
        QSize size;
        qreal pixelRatio = 1.0;
        QString text;
        QColor textColour;
        QColor backgroundColour;
        QFont font;
        QFont ownFont;
        int alignment = 0;
        QPoint textOffset;
        qint64 icon = 0;
        QRect contents;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool enabled = false;
        bool active = false;
        bool focus = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;

        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const;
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
    // The control's last pictures and what each was drawn from.
    struct Picture
    {
        Look look;
        QPixmap pixmap;
    };
    // A role's label turns marked and back as the checks flip, so the last two looks are kept;
    // the older goes first.
    std::deque<Picture> m_pictures;
};
