/*
 * Searches the device colours for a replacement for one role's colour while the other roles stay
 * as they are. Each entry point first gathers the role's partners, then hands
 * FindNearestDeviceColour the conditions a candidate must meet. SuggestColour asks only for the
 * pair rule; SuggestReadableColour adds the contrast targets and the status pair, and falls back
 * on SuggestColour when nothing meets them all. SuggestMeaningfulColour adds a MeaningKeeper,
 * which replays AssessMeaning on the changed theme. Both of the stricter searches are skipped when
 * the partners' luminances already rule out an answer.
 */
#include "ColourSuggestion.h"

#include "CieLab.h"
#include "ColourMeaning.h"
#include "Contrast.h"
#include "DeviceColourSearch.h"
#include "Readability.h"
#include "validation/ColourDistance.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// One pair of the role: the other colour, its luminance and the pair's readability target.
struct Partner
{
    int role;
    ColourValue colour;
    double luminance;
    double target;
};

// Gives one entry per table row that names the role on either side, with the target of that same
// row. A role in no row gets an empty list, and the tests over it then let every colour through.
std::vector<Partner> PartnersOf(const ThemeColours& colours, int role)
{
    std::vector<Partner> partners;
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        int other = -1;
        if (RoleIndex(pair.first) == role)
            other = RoleIndex(pair.second);
        else if (RoleIndex(pair.second) == role)
            other = RoleIndex(pair.first);
        if (other >= 0)
            partners.push_back({other, colours[other], RelativeLuminance(colours[other]),
                                RowTargets()[row].contrast});
    }
    return partners;
}

bool PassesEveryPair(ColourValue candidate, const std::vector<Partner>& partners)
{
    return std::all_of(partners.begin(), partners.end(), [candidate](const Partner& partner) {
        return PairPassesRule(candidate, partner.colour);
    });
}

// The same ratio as ContrastRatio, but from luminances already at hand, so a search need not
// derive them again for each pair; 1.0 against 0.0 gives 1.05 / 0.05 = 21.
double Contrast(double luminance, double other)
{
    return (std::max(luminance, other) + 0.05) / (std::min(luminance, other) + 0.05);
}

// Whether any luminance reaches every partner's contrast target. Each target leaves a dark and a
// light band of luminance; the search for a readable colour is only worth walking when some
// luminance lies in a band of every partner.
bool SomeLuminanceReadable(const std::vector<Partner>& partners)
{
    // The luminance intervals still open to every partner so far. A partner at 0.5 with target 3
    // allows 0 to 0.133, as its light band would start at 1.6; a partner at 0.0 with target 3
    // allows 0.1 upwards. Together they leave 0.1 to 0.133.
    std::vector<std::pair<double, double>> allowed{{0.0, 1.0}};
    for (const Partner& partner : partners) {
        const std::pair<double, double> bands[] = {
            {0.0, (partner.luminance + 0.05) / partner.target - 0.05},
            {partner.target * (partner.luminance + 0.05) - 0.05, 1.0}};
        std::vector<std::pair<double, double>> next;
        for (const auto& [low, high] : allowed) {
            for (const auto& [bandLow, bandHigh] : bands) {
                if (std::max(low, bandLow) <= std::min(high, bandHigh))
                    next.emplace_back(std::max(low, bandLow), std::min(high, bandHigh));
            }
        }
        allowed = std::move(next);
    }
    // True only means the search is worth running: no device colour need lie in the bands left.
    return !allowed.empty();
}

// The other colour of the role's status pair, when the theme tells the pair apart by colour.
struct StatusPartner
{
    LabColour lab;
    std::array<LabColour, Dichromacies.size()> seen;
};

std::optional<StatusPartner> StatusPartnerOf(const ThemeColours& colours, int role)
{
    for (const StatusPair& pair : StatusPairs) {
        const int first = RoleIndex(pair.first);
        const int second = RoleIndex(pair.second);
        if (role != first && role != second)
            continue;
        const ColourValue other = colours[role == first ? second : first];
        // A pair the theme does not tell apart asks for nothing, so the search is then free of
        // this condition.
        if (!StatusPairDistinct(colours[role], other))
            return std::nullopt;
        StatusPartner partner{LabOf(other), {}};
        for (std::size_t k = 0; k < Dichromacies.size(); ++k)
            partner.seen[k] = LabOf(ViewColour(other, Dichromacies[k]));
        return partner;
    }
    return std::nullopt;
}

// Passing the threshold as `enough` lets Ciede2000 stop early with a lower bound above it. Such a
// bound fails the `<` test just as the exact difference would, so the verdict is the same.
bool StaysApart(const DeviceLab& candidate, const StatusPartner& partner)
{
    if (Ciede2000(candidate.lab, partner.lab, StatusPairApart) < StatusPairApart)
        return false;
    for (std::size_t k = 0; k < Dichromacies.size(); ++k) {
        const LabColour seen = LabOf(ViewColour(candidate.colour, Dichromacies[k]));
        if (Ciede2000(seen, partner.seen[k], StatusPairApart) < StatusPairApart)
            return false;
    }
    return true;
}

// Whether every pair of the role passes the rule and reaches its target with the candidate.
bool Readable(const DeviceLab& candidate, const std::vector<Partner>& partners)
{
    return std::all_of(partners.begin(), partners.end(), [&candidate](const Partner& p) {
        return Contrast(candidate.luminance, p.luminance) >= p.target &&
               PairPassesRule(candidate.colour, p.colour);
    });
}

// Whether a colour for the role keeps its meaning: the role has no meaning finding with it, and
// no other role gets one it did not have.
class MeaningKeeper
{
public:
    // Flagged runs here on the theme as it stands, giving the findings that Keeps later excuses in
    // other roles. The theme is held by reference and must outlive the keeper.
    MeaningKeeper(const ThemeColours& colours, int role)
        : m_colours(colours), m_role(role), m_before(Flagged(colours))
    {
        for (const StatusPair& pair : StatusPairs) {
            if (role == RoleIndex(pair.first))
                m_statePartner = colours[RoleIndex(pair.second)];
            else if (role == RoleIndex(pair.second))
                m_statePartner = colours[RoleIndex(pair.first)];
        }
        // Apart from the one colour that makes its state pair equal, a colour's verdict depends
        // only on its family: one colour of each family answers for all of them.
        std::array<bool, FamilyCount> seen{};
        // Keeps assesses a whole theme per call, so the walk ends once each family has a
        // representative. The partner's colour cannot be one: it makes the pair equal, which can
        // switch rules off, and its verdict would then stand for a whole family.
        for (const DeviceLab& entry : DeviceColoursByLightness()) {
            const int family = int(entry.family);
            if (seen[family] || entry.colour == m_statePartner)
                continue;
            seen[family] = true;
            m_familyKeeps[family] = Keeps(entry.colour);
            if (std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }))
                break;
        }
    }

    // A quick test that lets through every colour that keeps the meaning.
    bool MayKeep(const DeviceLab& entry) const
    {
        // The partner's colour gets through untested, as the family table does not speak for it;
        // Keeps has to give the final word.
        return entry.colour == m_statePartner || m_familyKeeps[int(entry.family)];
    }

    bool Keeps(ColourValue candidate) const
    {
        ThemeColours changed = m_colours;
        changed[m_role] = candidate;
        const std::array<bool, NamedRoleCount> after = Flagged(changed);
        for (int role = 0; role < NamedRoleCount; ++role) {
            // The role itself must end up without a finding, even one it had before, while other
            // roles may keep theirs. Turning a red banner amber, for example, is refused when that
            // newly flags an amber MenuItemText.
            if (after[role] && (role == m_role || !m_before[role]))
                return false;
        }
        return true;
    }

private:
    // Calm is the last enumerator of HueFamily; a family added after it would index past the
    // arrays unless this changes too.
    static constexpr int FamilyCount = int(HueFamily::Calm) + 1;

    static std::array<bool, NamedRoleCount> Flagged(const ThemeColours& colours)
    {
        std::array<bool, NamedRoleCount> flagged{};
        for (const MeaningFinding& finding : AssessMeaning(colours).findings)
            flagged[finding.role] = true;
        return flagged;
    }

    const ThemeColours& m_colours;
    int m_role;
    std::array<bool, NamedRoleCount> m_before;
    std::optional<ColourValue> m_statePartner;
    std::array<bool, FamilyCount> m_familyKeeps{};
};

QString NoRoomText(int role, std::size_t pairCount)
{
    return QCoreApplication::translate(
               "ColourSuggestion",
               "no device colour for %1 passes all %2 of its checked pairs: the other "
               "colours leave no room between them")
        .arg(RoleDisplayLabel(role))
        .arg(pairCount);
}

} // namespace

ColourSuggestion SuggestColour(const ThemeColours& colours, int role)
{
    const std::vector<Partner> partners = PartnersOf(colours, role);
    const NearestDeviceColour nearest =
        FindNearestDeviceColour(LabOf(colours[role]), [&partners](const DeviceLab& entry) {
            return PassesEveryPair(entry.colour, partners);
        });
    if (!nearest.found)
        return {false, 0, 0.0, NoRoomText(role, partners.size())};
    return {true, nearest.colour, nearest.difference, QString()};
}

ReadableSuggestion SuggestReadableColour(const ThemeColours& colours, int role)
{
    const std::vector<Partner> partners = PartnersOf(colours, role);
    const std::optional<StatusPartner> status = StatusPartnerOf(colours, role);
    const LabColour chosen = LabOf(colours[role]);

    const NearestDeviceColour readable =
        !SomeLuminanceReadable(partners)
            ? NearestDeviceColour{}
            : FindNearestDeviceColour(
                  chosen, [&partners](const DeviceLab& entry) { return Readable(entry, partners); },
                  [&status](const DeviceLab& entry) {
                      return !status || StaysApart(entry, *status);
                  });
    if (readable.found)
        return {ReadableSuggestion::Level::Readable,
                readable.colour,
                readable.difference,
                0.0,
                -1,
                QString()};

    // From here on the targets and the status pair are given up and only the pair rule counts.
    const ColourSuggestion passing = SuggestColour(colours, role);
    if (!passing)
        return {ReadableSuggestion::Level::None, 0, 0.0, 0.0, -1, passing.reason};

    // The colour passing the rule that comes nearest to every target, measured by the share of
    // its target the worst pair reaches.
    ReadableSuggestion suggestion{ReadableSuggestion::Level::PassesRule,
                                  passing.colour,
                                  passing.difference,
                                  0.0,
                                  -1,
                                  QString()};
    // The scan below fills in only bestContrast and bestAgainst; the suggested colour stays the
    // nearest one, which may differ from the one that scores best.
    double bestShare = -1.0;
    for (const DeviceLab& entry : DeviceColoursByLightness()) {
        double share = std::numeric_limits<double>::infinity();
        const Partner* worst = nullptr;
        for (const Partner& partner : partners) {
            // With 2.4 against a target of 3 and 2.7 against a target of 4.5 the shares are 0.8
            // and 0.6, so the second partner is the worst, and 0.6 * 4.5 later gives back its
            // contrast of 2.7.
            const double reached = Contrast(entry.luminance, partner.luminance) / partner.target;
            if (reached < share) {
                share = reached;
                worst = &partner;
            }
        }
        // The pair rule comes last, so it is checked only for an entry that would improve the best
        // share. A role without partners leaves worst null and bestAgainst at -1.
        if (worst && share > bestShare && PassesEveryPair(entry.colour, partners)) {
            bestShare = share;
            suggestion.bestContrast = share * worst->target;
            suggestion.bestAgainst = worst->role;
        }
    }
    return suggestion;
}

// Unlike SuggestReadableColour this has no fallback: a colour that misses one condition is not
// offered, and the level is then None with a reason.
ReadableSuggestion SuggestMeaningfulColour(const ThemeColours& colours, int role)
{
    const std::vector<Partner> partners = PartnersOf(colours, role);
    const std::optional<StatusPartner> status = StatusPartnerOf(colours, role);
    const MeaningKeeper keeper(colours, role);
    const NearestDeviceColour nearest =
        !SomeLuminanceReadable(partners)
            ? NearestDeviceColour{}
            : FindNearestDeviceColour(
                  LabOf(colours[role]),
                  [&partners, &keeper](const DeviceLab& entry) {
                      return Readable(entry, partners) && keeper.MayKeep(entry);
                  },
                  [&status, &keeper](const DeviceLab& entry) {
                      return (!status || StaysApart(entry, *status)) && keeper.Keeps(entry.colour);
                  });
    if (!nearest.found) {
        return {ReadableSuggestion::Level::None,
                0,
                0.0,
                0.0,
                -1,
                QCoreApplication::translate("ColourSuggestion",
                                            "no device colour for %1 keeps its meaning while "
                                            "every pair of it stays readable")
                    .arg(RoleDisplayLabel(role))};
    }
    return {ReadableSuggestion::Level::Readable,
            nearest.colour,
            nearest.difference,
            0.0,
            -1,
            QString()};
}
