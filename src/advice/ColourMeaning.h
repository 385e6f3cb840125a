#pragma once

#include "model/ColourValue.h"
#include "model/ThemeRecord.h"

#include <QString>

#include <vector>

// What a colour says on the display before anything is read: red warns, amber or yellow
// cautions, green is normal, cyan, blue and violet are calm, greys say nothing.
enum class HueFamily
{
    Neutral,
    Warning,
    Caution,
    Green,
    Calm,
};

// The family of a colour exactly as given (callers pass the device colour where the rules say so),
// from its CIELAB (D65) hue angle and chroma.
HueFamily HueFamilyOf(ColourValue colour);

// "warning colour (red)", "caution colour (amber/yellow)", "green colour",
// "calm colour (cyan/blue/violet)", "neutral colour".
QString HueFamilyDescription(HueFamily family);

// Whether a colour of the family may stand in the role of a theme that keeps every colour's
// meaning, where each state pair has two different colours and the warning banner is of the
// family `banner` (warning or caution).
bool MeaningAllows(int role, HueFamily family, HueFamily banner);

struct MeaningFinding
{
    int role = 0; // 0 to 17, the role the finding names
    QString text; // e.g. "Battery Block Normal #ED3C96 is a warning colour (red) but shows a
                  // normal state"
};

struct MeaningReport
{
    std::vector<MeaningFinding> findings; // in role order, each role once

    bool KeepsMeaning() const;
    // "every colour keeps its meaning", "1 finding" or "N findings".
    QString Summary() const;
};

// Colours as stored in the theme; the families are those of their device colours.
MeaningReport AssessMeaning(const ThemeColours& colours);
