/*
 * Loads the display from two text settings, white and reflectance, and writes it back to them. The
 * settings hold reflectance in percent while the model holds a fraction, so 4.5 is read as 0.045.
 */
#include "designer/DisplaySettings.h"

#include "shell/ProgramSettings.h"

namespace {

constexpr double Percent = 100.0;

// Both bounds are allowed. A text such as "nan" parses as a number but fails the comparisons, so
// it too gives the fallback.
double StoredNumber(CRegistryStringValue& setting, double least, double most, double fallback)
{
    bool isNumber = false;
    const double value = setting.GetValue().toDouble(&isNumber);
    return isNumber && value >= least && value <= most ? value : fallback;
}

} // namespace

DisplaySettings::DisplaySettings()
    : m_white(DisplayWhiteSettingPath, QString::number(DefaultDisplayWhite)),
      m_reflectance(DisplayReflectanceSettingPath,
                    QString::number(DefaultDisplayReflectance * Percent))
{
    m_model.white = StoredNumber(m_white, LeastWhite, MostWhite, DefaultDisplayWhite);
    m_model.reflectance =
        StoredNumber(m_reflectance, LeastReflectancePercent, MostReflectancePercent,
                     DefaultDisplayReflectance * Percent) /
        Percent;
}

bool DisplaySettings::Store(const DisplayModel& display)
{
    m_model = display;
    // Both writes run before the results are combined, so a refused white does not keep the
    // reflectance from being written.
    const bool white = m_white.SetValue(QString::number(display.white));
    const bool reflectance = m_reflectance.SetValue(QString::number(display.reflectance * Percent));
    return white && reflectance;
}
