/*
 * Repairs a theme step by step. ProblemsOf counts what is wrong and collects the roles involved;
 * FixTheme asks SuggestReadableColour for a new colour for each of those roles, tries it on the
 * whole theme and keeps the best step that lowers the count. It then counts afresh from the
 * changed theme, until no problem is left or no step helps.
 */
#include "ThemeFix.h"

#include "CieLab.h"
#include "ColourSuggestion.h"
#include "Readability.h"
#include "validation/ColourDistance.h"

#include <set>
#include <tuple>

namespace {

// What is left to fix, worst first: rejected pairs, then rows below target and collapsed status
// pairs.
struct Problems
{
    int rejected = 0;
    int unreadable = 0;
    std::set<int> roles; // the roles a fix may change

    bool FewerThan(const Problems& other) const
    {
        // Compares rejections first and the rest only on a tie, so 1 rejected with 5 unreadable is
        // fewer than 2 rejected with none.
        return std::tie(rejected, unreadable) < std::tie(other.rejected, other.unreadable);
    }
    bool None() const { return rejected == 0 && unreadable == 0; }
};

Problems ProblemsOf(const ThemeColours& colours)
{
    Problems problems;
    const DistanceCheckReport check = EvaluateColourDistances(colours);
    const ReadabilityReport readability = AssessReadability(colours);
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        // A row that is both rejected and below target counts once, as rejected.
        const bool rejected = check.result.failed[row];
        if (!rejected && !readability.belowTarget[row])
            continue;
        (rejected ? problems.rejected : problems.unreadable) += 1;
        problems.roles.insert(RoleIndex(DistanceCheckPairs[row].first));
        problems.roles.insert(RoleIndex(DistanceCheckPairs[row].second));
    }
    for (const StatusPairCollapse& collapse : readability.collapses) {
        // Counted per view, so a pair that collapses in two dichromacies adds 2, and curing one of
        // them is already progress.
        ++problems.unreadable;
        problems.roles.insert(RoleIndex(StatusPairs[collapse.pair].first));
        problems.roles.insert(RoleIndex(StatusPairs[collapse.pair].second));
    }
    return problems;
}

} // namespace

ThemeFix FixTheme(const ThemeColours& colours)
{
    ThemeFix fix{colours, {}, false, false};
    Problems problems = ProblemsOf(colours);
    // Every step taken makes the problems strictly fewer, which guarantees that the loop ends.
    while (!problems.None()) {
        // A fix that makes its role readable comes before one that only passes the rule, which
        // would leave the role to be changed again; then the smaller change.
        struct Step
        {
            int role = -1;
            ColourValue colour = 0;
            std::tuple<bool, double> order{true, 0.0}; // (only passes the rule, difference)
            Problems after;
        } best;
        for (int role : problems.roles) {
            // Asked against the colours fixed so far, since an earlier step may have changed this
            // role's partners.
            const ReadableSuggestion suggestion = SuggestReadableColour(fix.colours, role);
            if (!suggestion || suggestion.colour == fix.colours[role])
                continue;
            // False sorts before true, so a readable colour at difference 12 beats one at
            // difference 3 that only passes the rule.
            const std::tuple<bool, double> order{
                suggestion.level != ReadableSuggestion::Level::Readable, suggestion.difference};
            // On equal order the lower role stays, as the set runs upwards. Testing this first
            // spares a full assessment of a step that could not win.
            if (best.role >= 0 && !(order < best.order))
                continue;
            ThemeColours tried = fix.colours;
            tried[role] = suggestion.colour;
            Problems after = ProblemsOf(tried);
            // A colour that suits its own role can still harm a status pair elsewhere, so the
            // whole theme decides.
            if (after.FewerThan(problems))
                best = {role, suggestion.colour, order, std::move(after)};
        }
        if (best.role < 0)
            break;
        fix.colours[best.role] = best.colour;
        problems = std::move(best.after);
    }

    for (int role = 0; role < NamedRoleCount; ++role) {
        // Compared with the original theme, so a role changed in several steps gets one entry, and
        // one that returned to its first colour gets none.
        if (fix.colours[role] != colours[role])
            fix.changes.push_back({role, colours[role], fix.colours[role],
                                   Ciede2000(LabOf(colours[role]), LabOf(fix.colours[role]))});
    }
    fix.valid = problems.rejected == 0;
    fix.readable = problems.None();
    return fix;
}
