/*
 * Builds the palette as a grid of checkable buttons in the order of one static table. Mouse clicks
 * lead to Pick, keyboard activations are turned into clicks by way of the focus group, and a
 * colour from the dialog ends in Pick as well, which stores it and then emits the signal.
 * SetCurrentColour keeps the stored colour, the checked swatch and the Tab stop in agreement. It
 * needs the swatches and their focus group, so the constructor calls it only after making both.
 */
#include "designer/CColourBar.h"

#include "controls/FocusRing.h"
#include "designer/FocusGroup.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>

namespace {

// Position decides place: entry i goes to row i / 10 and column i % 10, so Red, entry 10, starts
// the second row. The entries are all different, so at most one swatch matches the current colour.
const NamedColour StandardPalette[] = {
    {QColor(0, 0, 0), QT_TRANSLATE_NOOP("CColourBar", "Black")},
    {QColor(64, 64, 64), QT_TRANSLATE_NOOP("CColourBar", "Dark Grey")},
    {QColor(96, 96, 96), QT_TRANSLATE_NOOP("CColourBar", "Grey 60")},
    {QColor(128, 128, 128), QT_TRANSLATE_NOOP("CColourBar", "Grey")},
    {QColor(160, 160, 160), QT_TRANSLATE_NOOP("CColourBar", "Grey 160")},
    {QColor(192, 192, 192), QT_TRANSLATE_NOOP("CColourBar", "Silver")},
    {QColor(212, 212, 212), QT_TRANSLATE_NOOP("CColourBar", "Light Grey")},
    {QColor(232, 232, 232), QT_TRANSLATE_NOOP("CColourBar", "Pale Grey")},
    {QColor(245, 245, 245), QT_TRANSLATE_NOOP("CColourBar", "White Smoke")},
    {QColor(255, 255, 255), QT_TRANSLATE_NOOP("CColourBar", "White")},

    {QColor(255, 0, 0), QT_TRANSLATE_NOOP("CColourBar", "Red")},
    {QColor(255, 128, 0), QT_TRANSLATE_NOOP("CColourBar", "Orange")},
    {QColor(255, 255, 0), QT_TRANSLATE_NOOP("CColourBar", "Yellow")},
    {QColor(128, 255, 0), QT_TRANSLATE_NOOP("CColourBar", "Lime")},
    {QColor(0, 255, 0), QT_TRANSLATE_NOOP("CColourBar", "Green")},
    {QColor(0, 255, 255), QT_TRANSLATE_NOOP("CColourBar", "Cyan")},
    {QColor(0, 128, 255), QT_TRANSLATE_NOOP("CColourBar", "Sky Blue")},
    {QColor(0, 0, 255), QT_TRANSLATE_NOOP("CColourBar", "Blue")},
    {QColor(128, 0, 255), QT_TRANSLATE_NOOP("CColourBar", "Violet")},
    {QColor(255, 0, 255), QT_TRANSLATE_NOOP("CColourBar", "Magenta")},

    {QColor(255, 153, 153), QT_TRANSLATE_NOOP("CColourBar", "Light Red")},
    {QColor(255, 204, 153), QT_TRANSLATE_NOOP("CColourBar", "Light Orange")},
    {QColor(255, 255, 153), QT_TRANSLATE_NOOP("CColourBar", "Light Yellow")},
    {QColor(204, 255, 153), QT_TRANSLATE_NOOP("CColourBar", "Light Lime")},
    {QColor(153, 255, 153), QT_TRANSLATE_NOOP("CColourBar", "Light Green")},
    {QColor(153, 255, 255), QT_TRANSLATE_NOOP("CColourBar", "Light Cyan")},
    {QColor(153, 204, 255), QT_TRANSLATE_NOOP("CColourBar", "Light Sky Blue")},
    {QColor(153, 153, 255), QT_TRANSLATE_NOOP("CColourBar", "Light Blue")},
    {QColor(204, 153, 255), QT_TRANSLATE_NOOP("CColourBar", "Light Violet")},
    {QColor(255, 153, 255), QT_TRANSLATE_NOOP("CColourBar", "Light Magenta")},

    {QColor(128, 0, 0), QT_TRANSLATE_NOOP("CColourBar", "Maroon")},
    {QColor(128, 64, 0), QT_TRANSLATE_NOOP("CColourBar", "Brown")},
    {QColor(128, 128, 0), QT_TRANSLATE_NOOP("CColourBar", "Olive")},
    {QColor(64, 128, 0), QT_TRANSLATE_NOOP("CColourBar", "Dark Lime")},
    {QColor(0, 128, 0), QT_TRANSLATE_NOOP("CColourBar", "Dark Green")},
    {QColor(0, 128, 128), QT_TRANSLATE_NOOP("CColourBar", "Teal")},
    {QColor(0, 64, 128), QT_TRANSLATE_NOOP("CColourBar", "Dark Sky Blue")},
    {QColor(0, 0, 128), QT_TRANSLATE_NOOP("CColourBar", "Navy")},
    {QColor(64, 0, 128), QT_TRANSLATE_NOOP("CColourBar", "Indigo")},
    {QColor(128, 0, 128), QT_TRANSLATE_NOOP("CColourBar", "Purple")},
};

// One colour of the grid: the colour inside a thin frame, a heavier frame while it is the
// current colour, and a focus frame for keyboard users.
class ColourSwatch : public QAbstractButton
{
public:
    ColourSwatch(const NamedColour& colour, QWidget* parent)
        : QAbstractButton(parent), m_colour(colour.colour)
    {
        const QString name = CColourBar::tr(colour.name);
        setToolTip(name);
        setAccessibleName(name);
        setAccessibleDescription(m_colour.name(QColor::HexRgb));
        // A checkable button toggles when clicked, so clicking the current swatch unchecks it for
        // a moment; Pick checks it again through SetCurrentColour.
        setCheckable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The swatch paints the form's background around its colour itself, so that repainting
        // it leaves the form beneath alone.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QColor Colour() const { return m_colour; }
    QSize sizeHint() const override { return QSize(24, 18); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Filled at full opacity before Draw may lower it, so a disabled swatch fades towards the
        // form's background. The whole rectangle has to be covered, as the opaque-paint attribute
        // stops Qt from clearing it first.
        painter.fillRect(rect(), palette().brush(QPalette::Window));
        Draw(painter);
    }

private:
    void Draw(QPainter& painter)
    {
        if (!isEnabled())
            painter.setOpacity(0.35);
        // From the edge inwards: a pixel of the form's background, so that the focus ring never
        // touches what lies beside the swatch; the focus ring; the current colour's frame; a gap
        // of the form's background; and the colour in its thin frame. The focus ring and the
        // frame never share a pixel.
        constexpr int Margin = 1;
        constexpr int FrameWidth = 2;
        constexpr int Gap = 1;
        const int frameAt = Margin + FocusRingWidth;
        // The colour begins FocusRingWidth + 4 pixels in from each edge: margin 1, the ring, frame
        // 2, gap 1.
        const int wellAt = frameAt + FrameWidth + Gap;
        const QRect well = rect().adjusted(wellAt, wellAt, -wellAt, -wellAt);
        painter.fillRect(well, m_colour);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(well.adjusted(0, 0, -1, -1));
        if (isChecked()) {
            // A pen is centred on the line it draws, so the two-pixel frame is aimed one pixel
            // further in than frameAt and covers just its own band.
            const qreal middle = frameAt + FrameWidth / 2.0;
            painter.setPen(QPen(palette().color(QPalette::Highlight), FrameWidth));
            painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
        }
        if (hasFocus()) {
            DrawFocusRing(painter, rect().adjusted(Margin, Margin, -Margin, -Margin),
                          palette().color(QPalette::Window));
        }
    }

    QColor m_colour;
};

QColor AskWithColourDialog(const QColor& initial, QWidget* parent)
{
    return QColorDialog::getColor(initial, parent, CColourBar::tr("Colours"));
}

} // namespace

CColourBar::CColourBar(QWidget* parent) : QWidget(parent), m_dialog(AskWithColourDialog)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const std::span<const NamedColour> colours = StandardColours();
    for (int i = 0; i < int(colours.size()); ++i) {
        auto* swatch = new ColourSwatch(colours[i], this);
        connect(swatch, &QAbstractButton::clicked, this,
                [this, swatch] { Pick(swatch->Colour()); });
        grid->addWidget(swatch, i / Columns, i % Columns);
        m_swatches << swatch;
    }
    m_more = new QPushButton(tr("More Colours..."), this);
    connect(m_more, &QPushButton::clicked, this, &CColourBar::OpenMoreColours);
    // Rounds up to the first free row: 40 colours give 49 / 10 = 4, below rows 0 to 3, and 41
    // would give 5.
    grid->addWidget(m_more, int(colours.size() + Columns - 1) / Columns, 0, 1, Columns);
    m_swatchKeys = new FocusGroup({m_swatches.begin(), m_swatches.end()}, Columns,
                                  FocusGroup::Clicks::TakeFocus, this);
    connect(m_swatchKeys, &FocusGroup::Activated, this,
            [this](int index) { m_swatches[index]->click(); });
    // Checks the swatch of the initial red and puts the Tab stop on it; m_swatchKeys has to be set
    // by now.
    SetCurrentColour(m_current);
    setAccessibleName(tr("Colours"));
}

// A colour outside the palette unchecks every swatch and leaves the Tab stop where it was.
// setChecked does not emit clicked, so nothing here leads back to Pick.
void CColourBar::SetCurrentColour(const QColor& colour)
{
    m_current = colour;
    for (int i = 0; i < m_swatches.size(); ++i) {
        const bool current = static_cast<ColourSwatch*>(m_swatches[i])->Colour() == colour;
        m_swatches[i]->setChecked(current);
        // Tab comes back to the current colour.
        if (current)
            m_swatchKeys->SetCurrent(i);
    }
}

// An empty function is accepted and makes the More Colours button do nothing.
void CColourBar::SetColourDialog(ColourDialog dialog)
{
    m_dialog = std::move(dialog);
}

std::span<const NamedColour> CColourBar::StandardColours()
{
    return StandardPalette;
}

QAbstractButton* CColourBar::Swatch(int index) const
{
    // value() gives null for an index outside the list instead of failing.
    return m_swatches.value(index);
}

void CColourBar::Pick(const QColor& colour)
{
    // Stored before the signal, so that a listener reads the new colour through CurrentColour().
    // The signal is sent even when the same colour is picked again.
    SetCurrentColour(colour);
    emit ColourPicked();
}

void CColourBar::OpenMoreColours()
{
    if (!m_dialog)
        return;
    const QColor chosen = m_dialog(m_current, window());
    // QColor's equality also compares the colour model, so a red that came back as HSV would match
    // no swatch until converted to RGB.
    if (chosen.isValid())
        Pick(chosen.toRgb());
}
