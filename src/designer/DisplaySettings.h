#pragma once

#include "advice/Daylight.h"
#include "shell/CRegistryStringValue.h"

// The display the daylight figures and views assume, kept in the profile: its white in cd/m² and
// its reflectance in percent, each within the range the Display dialog offers.
class DisplaySettings
{
public:
    static constexpr int LeastWhite = 10;
    static constexpr int MostWhite = 10000;
    static constexpr double LeastReflectancePercent = 0.1;
    static constexpr double MostReflectancePercent = 50.0;

    // Reads the profile; a stored text that is no number in range gives the default, and is left
    // as it is until a display is stored.
    DisplaySettings();

    const DisplayModel& Model() const { return m_model; }
    // False when the profile refused it; the display is used either way.
    bool Store(const DisplayModel& display);

private:
    CRegistryStringValue m_white;
    CRegistryStringValue m_reflectance;
    DisplayModel m_model;
};
