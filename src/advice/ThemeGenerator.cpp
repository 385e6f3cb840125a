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

// The entry of a device colour.
const DeviceLab& EntryOf(ColourValue colour)
{
    static const std::vector<const DeviceLab*> byHandset = [] {
        std::vector<const DeviceLab*> b(DeviceColourCount);
        for (const DeviceLab& entry : DeviceColoursByLightness())
            b[HandsetColour(entry.colour)] = &entry;
        return b;
    }();
    return *byHandset[HandsetColour(colour)];
}

using DeviceSubset = std::vector<const DeviceLab*>;

bool AnyColour(const DeviceLab&)
{
    return true;
}

template <typename Confirms>
NearestDeviceColour NearestAmong(const DeviceSubset& subset, ColourValue start, Confirms confirms)
{
    return FindNearestDeviceColourIn(subset, LabOf(start), AnyColour, confirms);
}

// The luminances with which a colour reaches a figure against a partner: from `lighterFrom` up,
// or from `darkerTo` down. The figure rises with the distance from the partner's luminance on
// either side, so two bounds found once stand for every test.
struct LuxBands
{
    double lighterFrom = std::numeric_limits<double>::infinity();
    double darkerTo = -std::numeric_limits<double>::infinity();
};

LuxBands BandsReaching(double partner, double target, const DisplayModel& display, int lux)
{
    const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
    const auto reaches = [&](const DeviceLab* e) {
        return LegibleLux(e->luminance, partner, target, display) >= lux;
    };
    LuxBands bands;
    const auto above =
        std::partition_point(order.begin(), order.end(),
                             [partner](const DeviceLab* e) { return e->luminance <= partner; });
    const auto lighter =
        std::partition_point(above, order.end(), [&](const DeviceLab* e) { return !reaches(e); });
    if (lighter != order.end())
        bands.lighterFrom = (*lighter)->luminance;
    const auto below =
        std::partition_point(order.begin(), order.end(),
                             [partner](const DeviceLab* e) { return e->luminance < partner; });
    const auto darker = std::partition_point(order.begin(), below, reaches);
    if (darker != order.begin())
        bands.darkerTo = (*(darker - 1))->luminance;
    return bands;
}

// Calls `visit` on each device colour whose luminance lies in the bands, by rising luminance: the
// two ends of the luminance order, as far in as the bands reach.
template <typename Visit> void VisitWithin(const LuxBands& bands, Visit visit)
{
    const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
    const auto darkEnd =
        std::partition_point(order.begin(), order.end(), [&bands](const DeviceLab* e) {
            return e->luminance <= bands.darkerTo;
        });
    const auto lightStart =
        std::partition_point(darkEnd, order.end(), [&bands](const DeviceLab* e) {
            return e->luminance < bands.lighterFrom;
        });
    std::for_each(order.begin(), darkEnd, [&visit](const DeviceLab* e) { visit(*e); });
    std::for_each(lightStart, order.end(), [&visit](const DeviceLab* e) { visit(*e); });
}

// The device colours within the bands that `keeps` lets through, by rising lightness as the
// search for the nearest walks them.
template <typename Keeps> DeviceSubset DeviceColoursWithin(const LuxBands& bands, Keeps keeps)
{
    DeviceSubset subset;
    VisitWithin(bands, [&](const DeviceLab& entry) {
        if (keeps(entry))
            subset.push_back(&entry);
    });
    std::sort(subset.begin(), subset.end(), [](const DeviceLab* x, const DeviceLab* y) {
        return x->lab.L < y->lab.L || (x->lab.L == y->lab.L && x->colour < y->colour);
    });
    return subset;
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
    LuxBands BandsOnBackground(int row, int lux) const
    {
        return BandsReaching(background->luminance, Target(row), display, lux);
    }
    bool PassesOnBackground(const DeviceLab& entry) const
    {
        return PairPassesRule(entry.colour, background->colour);
    }
};

// The most daylight a colour reaches with a partner the families allow and the rule passes, among
// those lighter than it (walking down from the lightest) or darker (walking up from the darkest).
// The figure falls along each walk, so the first such partner is the best on its side, and a walk
// stops once it cannot beat `beat`, which comes back when nothing does.
template <typename Iterator>
int BestPartnerFrom(Iterator first, Iterator last, const DeviceLab& own, const FamilyMask& partners,
                    double target, const DisplayModel& display, int beat)
{
    for (Iterator it = first; it != last; ++it) {
        const DeviceLab& partner = **it;
        if (partner.luminance == own.luminance)
            break;
        const int lux = LegibleLux(own.luminance, partner.luminance, target, display);
        if (lux <= beat)
            break;
        if (Allows(partners, partner) && PairPassesRule(own.colour, partner.colour))
            return lux;
    }
    return beat;
}

int BestLighterPartner(const DeviceLab& own, const FamilyMask& partners, double target,
                       const DisplayModel& display, int beat)
{
    const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
    return BestPartnerFrom(order.rbegin(), order.rend(), own, partners, target, display, beat);
}

int BestDarkerPartner(const DeviceLab& own, const FamilyMask& partners, double target,
                      const DisplayModel& display, int beat)
{
    const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
    return BestPartnerFrom(order.begin(), order.end(), own, partners, target, display, beat);
}

bool ReachesWithPartner(const DeviceLab& own, const FamilyMask& partners, double target,
                        const DisplayModel& display, int lux)
{
    return BestLighterPartner(own, partners, target, display, lux - 1) >= lux ||
           BestDarkerPartner(own, partners, target, display, lux - 1) >= lux;
}

// The most daylight a role on the background reaches with the families it may take.
int SingleBest(ColourRole role, const FamilyMask& allowed, const Setting& setting)
{
    const double target = Target(RowOnBackground(role));
    return std::max(BestLighterPartner(*setting.background, allowed, target, setting.display, 0),
                    BestDarkerPartner(*setting.background, allowed, target, setting.display, 0));
}

// The most daylight a free pair reaches with the families its roles may take. The best pairs put
// the colour behind near one end of the luminances and its partner near the other, so each side
// walks in from its end while a partner at the far end could still beat the best so far.
int PairBest(const FreePair& pair, HueFamily banner, const DisplayModel& display)
{
    const FamilyMask behind = AllowedFamilies(pair.behind, banner);
    const FamilyMask onTop = AllowedFamilies(pair.onTop, banner);
    const double target = Target(RowOf(pair.behind, pair.onTop));
    const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
    const double lightest = order.back()->luminance;
    const double darkest = order.front()->luminance;
    int best = 0;
    for (const DeviceLab* entry : order) {
        if (LegibleLux(entry->luminance, lightest, target, display) <= best)
            break;
        if (Allows(behind, *entry))
            best = BestLighterPartner(*entry, onTop, target, display, best);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (LegibleLux((*it)->luminance, darkest, target, display) <= best)
            break;
        if (Allows(behind, **it))
            best = BestDarkerPartner(**it, onTop, target, display, best);
    }
    return best;
}

// The status pairs name the good state first, the bad one second.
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
    const LuxBands bands = setting.BandsOnBackground(row, needed);
    std::vector<StatusCandidate> candidates;
    VisitWithin(bands, [&](const DeviceLab& entry) {
        if (Allows(allowed, entry) && setting.PassesOnBackground(entry))
            candidates.push_back({&entry, setting.OnBackground(entry, row)});
    });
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
StatusBest BestStatusPair(const StatusPair& states, const Setting& setting, int needed)
{
    const std::vector<StatusCandidate> goods = StatusCandidates(states.first, setting, needed);
    const std::vector<StatusCandidate> bads = StatusCandidates(states.second, setting, needed);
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

// Whether two state pairs allow the same families and targets on the background.
bool AskSame(const StatusPair& x, const StatusPair& y)
{
    const auto asks = [](ColourRole role) {
        return std::pair(AllowedFamilies(role, HueFamily::Warning), Target(RowOnBackground(role)));
    };
    return asks(x.first) == asks(y.first) && asks(x.second) == asks(y.second);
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
          m_setting{&EntryOf(polarity == ThemePolarity::Dark ? Black : White), display},
          m_needed(polarity == ThemePolarity::Dark ? DarkLuxNeeded : LightLuxNeeded)
    {}

    GeneratedTheme Build()
    {
        // The state pairs do not depend on the banner's family, and pairs that ask the same of
        // their colours share one search.
        int statusLux = std::numeric_limits<int>::max();
        for (std::size_t pair = 0; pair < StatusPairs.size(); ++pair) {
            const auto same = std::find_if(
                StatusPairs.begin(), StatusPairs.begin() + pair,
                [&](const StatusPair& earlier) { return AskSame(earlier, StatusPairs[pair]); });
            m_status[pair] = same != StatusPairs.begin() + pair
                                 ? m_status[std::size_t(same - StatusPairs.begin())]
                                 : BestStatusPair(StatusPairs[pair], m_setting, m_needed);
            statusLux = std::min(statusLux, m_status[pair].lux);
        }
        if (statusLux < m_needed)
            return {};

        std::array<int, BannerFamilies.size()> figures{};
        for (std::size_t banner = 0; banner < BannerFamilies.size(); ++banner)
            figures[banner] = std::min(statusLux, FigureFor(BannerFamilies[banner]));
        const int lux = *std::max_element(figures.begin(), figures.end());
        if (lux < m_needed)
            return {};
        std::array<StatusColours, StatusPairs.size()> status{};
        for (std::size_t pair = 0; pair < StatusPairs.size(); ++pair)
            status[pair] = StatusPairFor(StatusPairs[pair], m_status[pair], lux);

        std::optional<ThemeColours> chosen;
        double chosenBadge = 0.0;
        for (std::size_t banner = 0; banner < BannerFamilies.size(); ++banner) {
            if (figures[banner] != lux)
                continue;
            const std::optional<ThemeColours> colours =
                ColoursFor(BannerFamilies[banner], lux, status);
            if (!colours)
                continue;
            const double badge =
                Ciede2000(LabOf(m_accent),
                          LabOf((*colours)[RoleIndex(ColourRole::InformationIconsBackground)]));
            if (!chosen || badge < chosenBadge) {
                chosen = colours;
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

    std::optional<ThemeColours>
    ColoursFor(HueFamily banner, int lux,
               const std::array<StatusColours, StatusPairs.size()>& status) const
    {
        ThemeColours colours = SmartColours();
        colours[RoleIndex(ColourRole::Background)] = m_setting.background->colour;
        for (ColourRole role : SingleRoles) {
            const FamilyMask allowed = AllowedFamilies(role, banner);
            const LuxBands bands = m_setting.BandsOnBackground(RowOnBackground(role), lux);
            const NearestDeviceColour nearest =
                NearestAmong(DeviceColoursWithin(bands,
                                                 [&](const DeviceLab& e) {
                                                     return Allows(allowed, e) &&
                                                            m_setting.PassesOnBackground(e);
                                                 }),
                             m_start[RoleIndex(role)], AnyColour);
            if (!nearest.found)
                return std::nullopt;
            colours[RoleIndex(role)] = nearest.colour;
        }
        for (std::size_t pair = 0; pair < StatusPairs.size(); ++pair) {
            colours[RoleIndex(StatusPairs[pair].first)] = status[pair].good->colour;
            colours[RoleIndex(StatusPairs[pair].second)] = status[pair].bad->colour;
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
    StatusColours StatusPairFor(const StatusPair& states, const StatusBest& best, int lux) const
    {
        const auto reaching = [this, lux](ColourRole role) {
            const FamilyMask allowed = AllowedFamilies(role, HueFamily::Warning);
            const LuxBands bands = m_setting.BandsOnBackground(RowOnBackground(role), lux);
            return DeviceColoursWithin(bands, [&](const DeviceLab& e) {
                return Allows(allowed, e) && m_setting.PassesOnBackground(e);
            });
        };
        const DeviceSubset goods = reaching(states.first);
        const DeviceSubset bads = reaching(states.second);
        const ColourValue goodStart = m_start[RoleIndex(states.first)];
        const ColourValue badStart = m_start[RoleIndex(states.second)];

        std::optional<std::pair<double, StatusColours>> nearest;
        const auto consider = [&nearest](const NearestDeviceColour& good,
                                         const NearestDeviceColour& bad) {
            if (!good.found || !bad.found)
                return;
            const double moved = good.difference + bad.difference;
            if (!nearest || moved < nearest->first)
                nearest = {moved, StatusColours{&EntryOf(good.colour), &EntryOf(bad.colour)}};
        };
        if (const NearestDeviceColour badFirst = NearestAmong(bads, badStart, AnyColour);
            badFirst.found) {
            const DeviceLab& bad = EntryOf(badFirst.colour);
            consider(NearestAmong(goods, goodStart,
                                  [&bad](const DeviceLab& e) { return Apart(e, bad); }),
                     badFirst);
        }
        if (const NearestDeviceColour goodFirst = NearestAmong(goods, goodStart, AnyColour);
            goodFirst.found) {
            const DeviceLab& good = EntryOf(goodFirst.colour);
            consider(goodFirst, NearestAmong(bads, badStart, [&good](const DeviceLab& e) {
                         return Apart(good, e);
                     }));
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
        const double target = Target(RowOf(pair.behind, pair.onTop));
        const DisplayModel& display = m_setting.display;
        // No partner does better than the lightest or the darkest one allowed: colours behind
        // that even those leave short are passed over at once.
        const std::vector<const DeviceLab*>& order = DeviceColoursByLuminance();
        const auto allowed = [&onTopAllowed](const DeviceLab* e) {
            return Allows(onTopAllowed, *e);
        };
        const LuxBands possible{
            BandsReaching((*std::find_if(order.begin(), order.end(), allowed))->luminance, target,
                          display, lux)
                .lighterFrom,
            BandsReaching((*std::find_if(order.rbegin(), order.rend(), allowed))->luminance, target,
                          display, lux)
                .darkerTo};
        const NearestDeviceColour behind = NearestAmong(
            DeviceColoursWithin(possible,
                                [&](const DeviceLab& e) { return Allows(behindAllowed, e); }),
            start, [&](const DeviceLab& e) {
                return ReachesWithPartner(e, onTopAllowed, target, display, lux);
            });
        if (!behind.found)
            return false;
        const DeviceLab& behindEntry = EntryOf(behind.colour);
        const LuxBands bands = BandsReaching(behindEntry.luminance, target, display, lux);
        const NearestDeviceColour onTop =
            NearestAmong(DeviceColoursWithin(bands,
                                             [&](const DeviceLab& e) {
                                                 return Allows(onTopAllowed, e) &&
                                                        PairPassesRule(behind.colour, e.colour);
                                             }),
                         OnTopStart(behind.colour), AnyColour);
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
    std::array<StatusBest, StatusPairs.size()> m_status{};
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
