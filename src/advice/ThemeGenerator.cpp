#include "ThemeGenerator.h"

#include "CieLab.h"
#include "ColourMeaning.h"
#include "ColourVision.h"
#include "Contrast.h"
#include "DeviceColour.h"
#include "DeviceColourSearch.h"
#include "Readability.h"
#include "model/HandsetColour.h"
#include "validation/ColourDistance.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// A theme is made in three steps. The background is black or white, which leaves every other row
// the most room. Each role, state pair or pair of its own then gets the most daylight it can reach
// on its own with the colours its meaning allows; the weakest of these is the theme's figure, as
// no theme can do better. Last, each role takes the device colour nearest to a conventional start
// (ZQ Smart's colours on black) that still reaches that figure, the badges the one nearest to the
// accent. Both families a warning banner may take are tried; the higher figure wins, then the
// nearer badge.

namespace {

constexpr int DarkLuxNeeded = 5000;
constexpr int LightLuxNeeded = 10000;

constexpr ColourValue Black = MakeColour(0, 0, 0);
constexpr ColourValue White = MakeColour(255, 255, 255);

constexpr int FamilyCount = int(HueFamily::Calm) + 1;
using FamilyMask = std::array<bool, FamilyCount>;

constexpr std::array<HueFamily, 2> BannerFamilies{HueFamily::Warning, HueFamily::Caution};

// Roles that share no check row with another role but the background.
constexpr std::array<ColourRole, 5> SingleRoles{
    ColourRole::GeneralForegroundText, ColourRole::SetpointIconsFrames,
    ColourRole::BatteryMasterFrame, ColourRole::MenuItemText, ColourRole::DiluentLabel};

// Pairs drawn on top of each other away from the background: the colour behind, then the one on
// top of it.
struct FreePair
{
    ColourRole behind;
    ColourRole onTop;
};

constexpr FreePair Banner{ColourRole::WarningBackground, ColourRole::WarningText};
constexpr FreePair Badges{ColourRole::InformationIconsBackground,
                          ColourRole::InformationIconsForeground};
constexpr FreePair CellError{ColourRole::CellErrorBackground, ColourRole::CellErrorText};

const ThemeColours& SmartColours()
{
    return BuiltInThemes()[0].colours;
}

// Where each role starts on a light background before it is moved to reach the figure.
ThemeColours LightStart()
{
    ThemeColours start = SmartColours();
    const auto set = [&start](ColourRole role, ColourValue colour) {
        start[RoleIndex(role)] = colour;
    };
    set(ColourRole::Background, White);
    set(ColourRole::GeneralForegroundText, Black);
    set(ColourRole::SetpointIconsFrames, MakeColour(72, 72, 72));
    set(ColourRole::BatteryMasterFrame, MakeColour(72, 72, 72));
    set(ColourRole::BatteryBlockNormal, MakeColour(0, 128, 0));
    set(ColourRole::BatteryBlockLow, MakeColour(192, 0, 0));
    set(ColourRole::ScrubberNormal, MakeColour(0, 128, 0));
    set(ColourRole::ScrubberLow, MakeColour(192, 0, 0));
    set(ColourRole::DecoNstText, MakeColour(0, 128, 0));
    set(ColourRole::DecoTtsText, MakeColour(160, 96, 0));
    set(ColourRole::MenuItemText, MakeColour(176, 64, 0));
    return start;
}

// An amber warning banner starts from amber rather than from ZQ Smart's red.
constexpr ColourValue AmberBanner = MakeColour(255, 176, 0);

bool RulePasses(ColourValue a, ColourValue b)
{
    return !(ColourDistance(a, b) < DistanceLimit(a, b));
}

int RowOf(ColourRole first, ColourRole second)
{
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        if (DistanceCheckPairs[row].first == first && DistanceCheckPairs[row].second == second)
            return row;
    }
    return -1;
}

int RowOnBackground(ColourRole role)
{
    return RowOf(ColourRole::Background, role);
}

// Device colours by rising luminance, equal luminance by colour value.
const std::vector<const DeviceLab*>& DeviceColoursByLuminance()
{
    static const std::vector<const DeviceLab*> order = [] {
        std::vector<const DeviceLab*> o;
        for (const DeviceLab& entry : DeviceColoursByLightness())
            o.push_back(&entry);
        std::sort(o.begin(), o.end(), [](const DeviceLab* x, const DeviceLab* y) {
            return x->luminance < y->luminance ||
                   (x->luminance == y->luminance && x->colour < y->colour);
        });
        return o;
    }();
    return order;
}

// How each device colour looks for the three dichromacies, by its handset value.
const std::vector<std::array<LabColour, Dichromacies.size()>>& DichromaticLabs()
{
    static const std::vector<std::array<LabColour, Dichromacies.size()>> labs = [] {
        std::vector<std::array<LabColour, Dichromacies.size()>> l(DeviceColourCount);
        for (int handset = 0; handset < DeviceColourCount; ++handset) {
            const ColourValue colour = WidenHandsetColour(quint16(handset));
            for (std::size_t k = 0; k < Dichromacies.size(); ++k)
                l[handset][k] = LabOf(ViewColour(colour, Dichromacies[k]));
        }
        return l;
    }();
    return labs;
}

// Two status colours a diver tells apart by colour in normal vision and for each dichromacy.
bool Apart(const DeviceLab& a, const DeviceLab& b)
{
    if (Ciede2000(a.lab, b.lab, StatusPairApart) < StatusPairApart)
        return false;
    const auto& seenA = DichromaticLabs()[HandsetColour(a.colour)];
    const auto& seenB = DichromaticLabs()[HandsetColour(b.colour)];
    for (std::size_t k = 0; k < Dichromacies.size(); ++k) {
        if (Ciede2000(seenA[k], seenB[k], StatusPairApart) < StatusPairApart)
            return false;
    }
    return true;
}

FamilyMask AllowedFamilies(ColourRole role, HueFamily banner)
{
    FamilyMask allowed{};
    for (int family = 0; family < FamilyCount; ++family)
        allowed[family] = MeaningAllows(RoleIndex(role), HueFamily(family), banner);
    return allowed;
}

bool Allows(const FamilyMask& allowed, const DeviceLab& entry)
{
    return allowed[int(entry.family)];
}

double Target(int row)
{
    return RowTargets()[row].contrast;
}

// What every step shares: the background and the display the figures are for.
struct Setting
{
    const DeviceLab* background;
    const DisplayModel& display;

    int OnBackground(const DeviceLab& entry, int row) const
    {
        return LegibleLux(entry.luminance, background->luminance, Target(row), display);
    }
    bool PassesOnBackground(const DeviceLab& entry) const
    {
        return RulePasses(entry.colour, background->colour);
    }
};

const DeviceLab* EntryOf(ColourValue colour)
{
    for (const DeviceLab& entry : DeviceColoursByLightness()) {
        if (entry.colour == colour)
            return &entry;
    }
    return nullptr;
}

// The most daylight a role on the background reaches with the families it may take.
int SingleBest(ColourRole role, const FamilyMask& allowed, const Setting& setting)
{
    const int row = RowOnBackground(role);
    int best = 0;
    for (const DeviceLab& entry : DeviceColoursByLightness()) {
        if (Allows(allowed, entry) && setting.PassesOnBackground(entry))
            best = std::max(best, setting.OnBackground(entry, row));
    }
    return best;
}

// The most daylight the pair reaches with this colour behind, when that beats `beat`; otherwise
// `beat`. For a given colour the best partner is the lightest or the darkest one allowed that
// passes the rule with it, so each side walks in from its end only while it can still win.
int BestWithPartner(const DeviceLab& behind, const FamilyMask& partners, int row,
                    const DisplayModel& display, int beat)
{
    const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
    const double target = Target(row);
    int best = beat;
    const auto walk = [&](auto first, auto last, auto beyond) {
        for (auto it = first; it != last; ++it) {
            const DeviceLab& partner = **it;
            if (beyond(partner))
                return;
            const int lux = LegibleLux(behind.luminance, partner.luminance, target, display);
            if (lux <= best)
                return;
            if (Allows(partners, partner) && RulePasses(behind.colour, partner.colour)) {
                best = lux;
                return;
            }
        }
    };
    walk(order.rbegin(), order.rend(),
         [&behind](const DeviceLab& p) { return p.luminance <= behind.luminance; });
    walk(order.begin(), order.end(),
         [&behind](const DeviceLab& p) { return p.luminance >= behind.luminance; });
    return best;
}

bool ReachesWithPartner(const DeviceLab& behind, const FamilyMask& partners, int row,
                        const DisplayModel& display, int lux)
{
    return BestWithPartner(behind, partners, row, display, lux - 1) >= lux;
}

// The most daylight a free pair reaches with the families its roles may take.
int PairBest(const FreePair& pair, HueFamily banner, const DisplayModel& display)
{
    const FamilyMask behind = AllowedFamilies(pair.behind, banner);
    const FamilyMask onTop = AllowedFamilies(pair.onTop, banner);
    const int row = RowOf(pair.behind, pair.onTop);
    int best = 0;
    for (const DeviceLab& entry : DeviceColoursByLightness()) {
        if (Allows(behind, entry))
            best = BestWithPartner(entry, onTop, row, display, best);
    }
    return best;
}

// A state pair: the good state, then the bad one.
struct StatusRoles
{
    ColourRole good;
    ColourRole bad;
};

constexpr std::array<StatusRoles, 3> StatusRoleList{{
    {ColourRole::BatteryBlockNormal, ColourRole::BatteryBlockLow},
    {ColourRole::ScrubberNormal, ColourRole::ScrubberLow},
    {ColourRole::DecoNstText, ColourRole::DecoTtsText},
}};

struct StatusCandidate
{
    const DeviceLab* entry;
    int lux;
};

// The colours a status role may take on the background that reach `needed`, most daylight first.
std::vector<StatusCandidate> StatusCandidates(ColourRole role, const Setting& setting, int needed)
{
    // The state families do not depend on the banner's.
    const FamilyMask allowed = AllowedFamilies(role, HueFamily::Warning);
    const int row = RowOnBackground(role);
    std::vector<StatusCandidate> candidates;
    for (const DeviceLab& entry : DeviceColoursByLightness()) {
        if (!Allows(allowed, entry) || !setting.PassesOnBackground(entry))
            continue;
        const int lux = setting.OnBackground(entry, row);
        if (lux >= needed)
            candidates.push_back({&entry, lux});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const StatusCandidate& x, const StatusCandidate& y) {
                  return x.lux > y.lux || (x.lux == y.lux && x.entry->colour < y.entry->colour);
              });
    return candidates;
}

struct StatusColours
{
    const DeviceLab* good = nullptr;
    const DeviceLab* bad = nullptr;
};

struct StatusBest
{
    int lux = -1; // -1 when no pair reaches the figure needed
    StatusColours witness;
};

std::optional<StatusColours> ApartPairReaching(const std::vector<StatusCandidate>& goods,
                                               const std::vector<StatusCandidate>& bads, int lux)
{
    for (const StatusCandidate& bad : bads) {
        if (bad.lux < lux)
            break;
        for (const StatusCandidate& good : goods) {
            if (good.lux < lux)
                break;
            if (Apart(*good.entry, *bad.entry))
                return StatusColours{good.entry, bad.entry};
        }
    }
    return std::nullopt;
}

// The most daylight a state pair reaches with its good state out of the alarm families, its bad
// state in them and the two apart: the highest step at which such a pair exists.
StatusBest BestStatusPair(const StatusRoles& roles, const Setting& setting, int needed)
{
    const std::vector<StatusCandidate> goods = StatusCandidates(roles.good, setting, needed);
    const std::vector<StatusCandidate> bads = StatusCandidates(roles.bad, setting, needed);
    StatusBest best;
    if (goods.empty() || bads.empty())
        return best;
    const std::optional<StatusColours> lowest = ApartPairReaching(goods, bads, needed);
    if (!lowest)
        return best;
    best = {needed, *lowest};
    constexpr int Step = 100;
    int high = std::min(goods.front().lux, bads.front().lux);
    while (best.lux < high) {
        const int middle = best.lux + ((high - best.lux) / Step + 1) / 2 * Step;
        if (const std::optional<StatusColours> pair = ApartPairReaching(goods, bads, middle))
            best = {middle, *pair};
        else
            high = middle - Step;
    }
    return best;
}

// The start of a colour drawn on top of another: white or black, whichever stands out more.
ColourValue OnTopStart(ColourValue behind)
{
    return ContrastRatio(behind, White) >= ContrastRatio(behind, Black) ? White : Black;
}

class ThemeBuilder
{
public:
    ThemeBuilder(ThemePolarity polarity, ColourValue accent, const DisplayModel& display)
        : m_accent(accent & 0xFFFFFF),
          m_start(polarity == ThemePolarity::Dark ? SmartColours() : LightStart()),
          m_setting{EntryOf(polarity == ThemePolarity::Dark ? Black : White), display},
          m_needed(polarity == ThemePolarity::Dark ? DarkLuxNeeded : LightLuxNeeded)
    {}

    GeneratedTheme Build()
    {
        // The state pairs do not depend on the banner's family: their figure is worked out once.
        int statusLux = std::numeric_limits<int>::max();
        for (std::size_t pair = 0; pair < StatusRoleList.size(); ++pair) {
            m_status[pair] = BestStatusPair(StatusRoleList[pair], m_setting, m_needed);
            statusLux = std::min(statusLux, m_status[pair].lux);
        }
        if (statusLux < m_needed)
            return {};

        std::optional<ThemeColours> chosen;
        int chosenLux = -1;
        double chosenBadge = 0.0;
        for (HueFamily banner : BannerFamilies) {
            const int lux = std::min(statusLux, FigureFor(banner));
            if (lux < m_needed || lux < chosenLux)
                continue;
            const std::optional<ThemeColours> colours = ColoursFor(banner, lux);
            if (!colours)
                continue;
            const double badge =
                Ciede2000(LabOf(m_accent),
                          LabOf((*colours)[RoleIndex(ColourRole::InformationIconsBackground)]));
            if (!chosen || lux > chosenLux || badge < chosenBadge) {
                chosen = colours;
                chosenLux = lux;
                chosenBadge = badge;
            }
        }
        if (!chosen)
            return {};
        return Verified(*chosen);
    }

private:
    // The weakest of the best figures each part of the theme reaches on its own, the badges
    // aside: they follow the accent and can always reach it.
    int FigureFor(HueFamily banner) const
    {
        int lux = std::min(PairBest(Banner, banner, m_setting.display),
                           PairBest(CellError, banner, m_setting.display));
        for (ColourRole role : SingleRoles)
            lux = std::min(lux, SingleBest(role, AllowedFamilies(role, banner), m_setting));
        return lux;
    }

    std::optional<ThemeColours> ColoursFor(HueFamily banner, int lux) const
    {
        ThemeColours colours = SmartColours();
        colours[RoleIndex(ColourRole::Background)] = m_setting.background->colour;
        for (ColourRole role : SingleRoles) {
            const FamilyMask allowed = AllowedFamilies(role, banner);
            const int row = RowOnBackground(role);
            const NearestDeviceColour nearest =
                FindNearestDeviceColour(LabOf(m_start[RoleIndex(role)]), [&](const DeviceLab& e) {
                    return Allows(allowed, e) && m_setting.OnBackground(e, row) >= lux &&
                           m_setting.PassesOnBackground(e);
                });
            if (!nearest.found)
                return std::nullopt;
            colours[RoleIndex(role)] = nearest.colour;
        }
        for (std::size_t pair = 0; pair < StatusRoleList.size(); ++pair) {
            const StatusColours status = StatusPairFor(StatusRoleList[pair], m_status[pair], lux);
            colours[RoleIndex(StatusRoleList[pair].good)] = status.good->colour;
            colours[RoleIndex(StatusRoleList[pair].bad)] = status.bad->colour;
        }
        const ColourValue bannerStart =
            banner == HueFamily::Warning ? m_start[RoleIndex(Banner.behind)] : AmberBanner;
        if (!PlaceFreePair(Banner, bannerStart, banner, lux, colours) ||
            !PlaceFreePair(CellError, m_start[RoleIndex(CellError.behind)], banner, lux, colours) ||
            !PlaceFreePair(Badges, m_accent, banner, lux, colours))
            return std::nullopt;
        return colours;
    }

    // The state pair nearest its start that reaches the figure: the bad state nearest first and
    // the good one nearest among those apart from it, or the other way round, whichever moves
    // the two less in all; the pair the figure was found with when neither order finds one.
    StatusColours StatusPairFor(const StatusRoles& roles, const StatusBest& best, int lux) const
    {
        const auto reaching = [this, lux](ColourRole role) {
            const FamilyMask allowed = AllowedFamilies(role, HueFamily::Warning);
            const int row = RowOnBackground(role);
            return [this, lux, allowed, row](const DeviceLab& e) {
                return Allows(allowed, e) && m_setting.OnBackground(e, row) >= lux &&
                       m_setting.PassesOnBackground(e);
            };
        };
        const LabColour goodStart = LabOf(m_start[RoleIndex(roles.good)]);
        const LabColour badStart = LabOf(m_start[RoleIndex(roles.bad)]);

        std::optional<std::pair<double, StatusColours>> nearest;
        const auto consider = [&nearest](const NearestDeviceColour& good,
                                         const NearestDeviceColour& bad) {
            if (!good.found || !bad.found)
                return;
            const double moved = good.difference + bad.difference;
            if (!nearest || moved < nearest->first)
                nearest = {moved, StatusColours{EntryOf(good.colour), EntryOf(bad.colour)}};
        };
        const NearestDeviceColour badFirst = FindNearestDeviceColour(badStart, reaching(roles.bad));
        if (badFirst.found) {
            const DeviceLab* bad = EntryOf(badFirst.colour);
            consider(FindNearestDeviceColour(goodStart, reaching(roles.good),
                                             [bad](const DeviceLab& e) { return Apart(e, *bad); }),
                     badFirst);
        }
        const NearestDeviceColour goodFirst =
            FindNearestDeviceColour(goodStart, reaching(roles.good));
        if (goodFirst.found) {
            const DeviceLab* good = EntryOf(goodFirst.colour);
            consider(goodFirst, FindNearestDeviceColour(
                                    badStart, reaching(roles.bad),
                                    [good](const DeviceLab& e) { return Apart(*good, e); }));
        }
        return nearest ? nearest->second : best.witness;
    }

    // The colour behind nearest its start with which some partner reaches the figure, then the
    // partner nearest white or black, whichever stands out more from it.
    bool PlaceFreePair(const FreePair& pair, ColourValue start, HueFamily banner, int lux,
                       ThemeColours& colours) const
    {
        const FamilyMask behindAllowed = AllowedFamilies(pair.behind, banner);
        const FamilyMask onTopAllowed = AllowedFamilies(pair.onTop, banner);
        const int row = RowOf(pair.behind, pair.onTop);
        const DisplayModel& display = m_setting.display;
        const NearestDeviceColour behind =
            FindNearestDeviceColour(LabOf(start), [&](const DeviceLab& e) {
                return Allows(behindAllowed, e) &&
                       ReachesWithPartner(e, onTopAllowed, row, display, lux);
            });
        if (!behind.found)
            return false;
        const DeviceLab* behindEntry = EntryOf(behind.colour);
        const double target = Target(row);
        const NearestDeviceColour onTop =
            FindNearestDeviceColour(LabOf(OnTopStart(behind.colour)), [&](const DeviceLab& e) {
                return Allows(onTopAllowed, e) &&
                       LegibleLux(behindEntry->luminance, e.luminance, target, display) >= lux &&
                       RulePasses(behind.colour, e.colour);
            });
        if (!onTop.found)
            return false;
        colours[RoleIndex(pair.behind)] = behind.colour;
        colours[RoleIndex(pair.onTop)] = onTop.colour;
        return true;
    }

    // The theme as the checks see it: every point must hold, whatever the steps above promise.
    GeneratedTheme Verified(const ThemeColours& colours) const
    {
        const DaylightReport daylight = AssessDaylight(colours, m_setting.display);
        const bool holds = EvaluateColourDistances(colours).result.valid &&
                           AssessReadability(colours).Readable() &&
                           AssessMeaning(colours).KeepsMeaning() && daylight.weakest >= 0 &&
                           daylight.rows[daylight.weakest].lux >= m_needed;
        if (!holds)
            return {};
        return {true, colours, daylight.rows[daylight.weakest].lux};
    }

    ColourValue m_accent;
    ThemeColours m_start;
    Setting m_setting;
    int m_needed;
    std::array<StatusBest, StatusRoleList.size()> m_status{};
};

} // namespace

ColourValue DefaultThemeAccent()
{
    return SmartColours()[RoleIndex(ColourRole::InformationIconsBackground)];
}

GeneratedTheme GenerateTheme(ThemePolarity polarity, ColourValue accent,
                             const DisplayModel& display)
{
    return ThemeBuilder(polarity, accent, display).Build();
}
