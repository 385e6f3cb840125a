#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class FocusGroup;
class QAbstractButton;
class QPushButton;

// A colour that the palette bar offers, with the name a screen reader gives its swatch.
struct NamedColour
{
    QColor colour;
    const char* name;
};

// The palette bar: a grid of standard colours in ten columns above a "More Colours..." button
// that opens a full colour picker. Picking a swatch, or a colour in the picker, makes it the
// current colour and emits ColourPicked(); setting the colour from the program emits nothing.
class CColourBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Columns = 10;

    // Asks the user for a colour starting from the current one; an invalid colour when cancelled.
    using ColourDialog = std::function<QColor(const QColor& initial, QWidget* parent)>;

    explicit CColourBar(QWidget* parent = nullptr);

    QColor CurrentColour() const { return m_current; }
    void SetCurrentColour(const QColor& colour);

    void SetColourDialog(ColourDialog dialog);

    static std::span<const NamedColour> StandardColours();
    QAbstractButton* Swatch(int index) const;
    QPushButton* MoreColoursButton() const { return m_more; }

signals:
    void ColourPicked();

private:
    void Pick(const QColor& colour);
    void OpenMoreColours();

    QColor m_current{255, 0, 0};
    QList<QAbstractButton*> m_swatches;
    // The swatches are one Tab stop, moved through by the arrow keys.
    FocusGroup* m_swatchKeys = nullptr;
    QPushButton* m_more = nullptr;
    ColourDialog m_dialog;
};
