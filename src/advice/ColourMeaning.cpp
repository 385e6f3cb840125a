/*
 * Sorts colours into hue families by CIELAB hue and chroma, and checks a theme for roles whose
 * family contradicts what they signal. AssessMeaning builds one MeaningRules object, which works
 * out the family of each named role once, then asks it for at most one finding per role. Whether
 * two states differ is judged on the stored colours, while the families come from the device
 * colours. MeaningAllows applies the same rules to a single role and family without a theme, so a
 * change to a rule has to be made in both places.
 */
#include "ColourMeaning.h"

#include "CieLab.h"
#include "DeviceColour.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

// The families follow the safety colours of ISO 3864 (red warns, yellow cautions, green is safe),
// which cockpit displays code the same way (14 CFR 25.1322, FAA AC 25-11B) and medical alarms
// too (IEC 60601-1-8): a diver glancing at the handset reads the colour before the text.

namespace {

// Below this CIELAB chroma a colour counts as neutral whatever its hue: a = 12, b = 9 has chroma
// 15 and is neutral, although its hue angle lies in the warning range.
constexpr double NeutralChroma = 20.0;

// Where each chromatic family begins, by CIELAB hue angle in degrees; warning wraps past 360.
constexpr double CautionFrom = 45.0;
constexpr double GreenFrom = 105.0;
constexpr double CalmFrom = 200.0;
constexpr double WarningFrom = 330.0;

struct StatePair
{
    ColourRole good;
    ColourRole bad;
    const char* badFinding; // the finding of a bad state out of the alarm families
};

const char* const LowStateFinding =
    QT_TRANSLATE_NOOP("ColourMeaning", "%1 %2 is a %3 but shows a low state");

const std::array<StatePair, 3> StatePairs{{
    {ColourRole::BatteryBlockNormal, ColourRole::BatteryBlockLow, LowStateFinding},
    {ColourRole::ScrubberNormal, ColourRole::ScrubberLow, LowStateFinding},
    {ColourRole::DecoNstText, ColourRole::DecoTtsText,
     QT_TRANSLATE_NOOP("ColourMeaning", "%1 %2 is a %3 but shows a decompression obligation")},
}};

// The roles that must not share the banner's family, so that the family stays the alarm's own.
constexpr std::array<ColourRole, 11> CalmRoles{
    ColourRole::Background,
    ColourRole::GeneralForegroundText,
    ColourRole::SetpointIconsFrames,
    ColourRole::BatteryMasterFrame,
    ColourRole::BatteryBlockNormal,
    ColourRole::ScrubberNormal,
    ColourRole::InformationIconsBackground,
    ColourRole::InformationIconsForeground,
    ColourRole::DecoNstText,
    ColourRole::MenuItemText,
    ColourRole::DiluentLabel,
};

bool IsAlarm(HueFamily family)
{
    return family == HueFamily::Warning || family == HueFamily::Caution;
}

bool IsCalmRole(int role)
{
    return std::find(CalmRoles.begin(), CalmRoles.end(), ColourRole(role)) != CalmRoles.end();
}

// The word the banner's family goes by in the finding of a role that shares it.
QString AlarmWord(HueFamily family)
{
    return family == HueFamily::Warning
               ? QCoreApplication::translate("ColourMeaning", "red")
               : QCoreApplication::translate("ColourMeaning", "amber/yellow");
}

class MeaningRules
{
public:
    explicit MeaningRules(const ThemeColours& colours) : m_colours(colours)
    {
        const ThemeColours device = DeviceColours(colours);
        for (int role = 0; role < NamedRoleCount; ++role)
            m_families[role] = HueFamilyOf(device[role]);
    }

    // With no pair told apart by colour the theme says nothing through hue, and AssessMeaning then
    // skips all the rules, the banner's included.
    bool UsesColourForStates() const
    {
        return std::any_of(StatePairs.begin(), StatePairs.end(),
                           [this](const StatePair& pair) { return Differ(pair); });
    }

    // The first rule the role breaks, in the rules' order.
    std::optional<QString> FindingOf(int role) const
    {
        for (const StatePair& pair : StatePairs) {
            // Two equal colours do not tell which state is shown, so neither role of the pair can
            // contradict it.
            if (!Differ(pair))
                continue;
            if (role == RoleIndex(pair.good) && IsAlarm(m_families[role])) {
                return Describe(
                    role, QCoreApplication::translate("ColourMeaning",
                                                      "%1 %2 is a %3 but shows a normal state"));
            }
            if (role == RoleIndex(pair.bad) && !IsAlarm(m_families[role]))
                return Describe(role,
                                QCoreApplication::translate("ColourMeaning", pair.badFinding));
        }
        const HueFamily banner = m_families[RoleIndex(ColourRole::WarningBackground)];
        // A banner outside the alarm families gets a finding of its own only: the next rule asks
        // for an alarm banner, so a green banner does not also flag the calm roles that are green.
        if (role == RoleIndex(ColourRole::WarningBackground) && !IsAlarm(banner))
            return Describe(role, QCoreApplication::translate(
                                      "ColourMeaning", "%1 %2 is a %3 but is the warning banner"));
        // A pair of equal colours was skipped above, so its normal role can still be caught here,
        // for example a red ScrubberNormal under a red banner when another pair differs.
        if (IsCalmRole(role) && IsAlarm(banner) && m_families[role] == banner) {
            return QCoreApplication::translate("ColourMeaning",
                                               "%1 %2 shares the warning banner's colour family "
                                               "(%3)")
                .arg(RoleDisplayLabel(role), HexColour(m_colours[role]), AlarmWord(banner));
        }
        return std::nullopt;
    }

private:
    bool Differ(const StatePair& pair) const
    {
        return m_colours[RoleIndex(pair.good)] != m_colours[RoleIndex(pair.bad)];
    }

    QString Describe(int role, const QString& pattern) const
    {
        // The hex value is the stored colour, the family that of its device colour. All three
        // arguments go in at once, so a percent sign in one is not taken for a placeholder.
        return pattern.arg(RoleDisplayLabel(role), HexColour(m_colours[role]),
                           HueFamilyDescription(m_families[role]));
    }

    // Held by reference: the theme must outlive this object, as it does in AssessMeaning.
    const ThemeColours& m_colours;
    std::array<HueFamily, NamedRoleCount> m_families{};
};

} // namespace

HueFamily HueFamilyOf(ColourValue colour)
{
    const LabColour lab = LabOf(colour);
    if (std::hypot(lab.a, lab.b) < NeutralChroma)
        return HueFamily::Neutral;
    double hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees, while the limits run from 0 to 360: a = 40, b = -10 comes
    // out near -14 and becomes 346, a warning hue.
    if (hue < 0.0)
        hue += 360.0;
    // The tests below check only an upper limit, so this one must come first: a hue of 20 would
    // otherwise pass as caution.
    if (hue < CautionFrom || hue >= WarningFrom)
        return HueFamily::Warning;
    if (hue < GreenFrom)
        return HueFamily::Caution;
    if (hue < CalmFrom)
        return HueFamily::Green;
    return HueFamily::Calm;
}

QString HueFamilyDescription(HueFamily family)
{
    switch (family) {
    case HueFamily::Warning:
        return QCoreApplication::translate("ColourMeaning", "warning colour (red)");
    case HueFamily::Caution:
        return QCoreApplication::translate("ColourMeaning", "caution colour (amber/yellow)");
    case HueFamily::Green:
        return QCoreApplication::translate("ColourMeaning", "green colour");
    case HueFamily::Calm:
        return QCoreApplication::translate("ColourMeaning", "calm colour (cyan/blue/violet)");
    case HueFamily::Neutral:
        break;
    }
    return QCoreApplication::translate("ColourMeaning", "neutral colour");
}

// Unlike FindingOf it compares no colours and takes each state pair as different. With a warning
// banner, green is allowed in ScrubberNormal, while in DecoTtsText it fails as a bad state outside
// the alarm families.
bool MeaningAllows(int role, HueFamily family, HueFamily banner)
{
    for (const StatePair& pair : StatePairs) {
        if (role == RoleIndex(pair.good) && IsAlarm(family))
            return false;
        if (role == RoleIndex(pair.bad) && !IsAlarm(family))
            return false;
    }
    if (role == RoleIndex(ColourRole::WarningBackground))
        return family == banner;
    return !(IsCalmRole(role) && family == banner);
}

// Also true for a theme that shows no state by colour, as its report stays empty.
bool MeaningReport::KeepsMeaning() const
{
    return findings.empty();
}

QString MeaningReport::Summary() const
{
    if (findings.empty())
        return QCoreApplication::translate("ColourMeaning", "every colour keeps its meaning");
    if (findings.size() == 1)
        return QCoreApplication::translate("ColourMeaning", "1 finding");
    return QCoreApplication::translate("ColourMeaning", "%1 findings").arg(findings.size());
}

MeaningReport AssessMeaning(const ThemeColours& colours)
{
    MeaningReport report;
    const MeaningRules rules(colours);
    if (!rules.UsesColourForStates())
        return report;
    for (int role = 0; role < NamedRoleCount; ++role) {
        if (std::optional<QString> text = rules.FindingOf(role))
            report.findings.push_back({role, *std::move(text)});
    }
    return report;
}
