#pragma once

#include "advice/ColourVision.h"
#include "shell/CRegistryStringValue.h"

#include <QComboBox>

#include <vector>

// What the previews draw: the colours through a colour view, then in the light of lux lux on the
// display (0 for a dark room).
struct PreviewLook
{
    ColourView view = ColourView::Normal;
    double lux = 0.0;

    bool operator==(const PreviewLook&) const = default;
};

// The "Preview as" choice beside the large preview: the theme as chosen, as the handset shows it,
// as seen with one of four colour-vision deficiencies, or as chosen in daylight or sunlight on the
// display. The choice is remembered in the profile and comes back with the next window.
class PreviewAsChoice : public QComboBox
{
    Q_OBJECT

public:
    static constexpr double DaylightLux = 10000.0;
    static constexpr double SunlightLux = 100000.0;

    explicit PreviewAsChoice(QWidget* parent = nullptr);

    const PreviewLook& Look() const { return m_entries[m_current].look; }
    ColourView View() const { return Look().view; }

signals:
    // The user chose another look; it is already stored.
    void LookChosen();

private:
    struct Entry
    {
        QString key;
        PreviewLook look;
    };

    void OnActivated(int index);

    std::vector<Entry> m_entries;
    CRegistryStringValue m_setting;
    int m_current = 0;
};
