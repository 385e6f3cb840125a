#pragma once

#include "advice/ColourVision.h"
#include "model/ThemeRecord.h"
#include "validation/ColourDistance.h"

#include <QLocale>
#include <QString>

#include <array>
#include <vector>

inline constexpr double TextContrast = 4.5;
inline constexpr double LargeTextContrast = 3.0;
inline constexpr double GraphicsContrast = 3.0;
inline constexpr double LargeTextPixels = 24.0;
inline constexpr double LargeBoldTextPixels = 19.0;

// What a checked pair draws, and so how much contrast it needs to be read (WCAG 2.x): text
// 4.5:1; large text (em at least 24 handset pixels, or 19 bold) 3:1; graphics 3:1.
struct ReadabilityTarget
{
    enum class Kind
    {
        Text,
        LargeText,
        Graphics,
    };

    Kind kind = Kind::Graphics;
    double contrast = GraphicsContrast;
    double emPixels = 0.0; // the smallest text's em in handset pixels; 0 for graphics

    // "text, 15 px", "large text, 29 px" or "graphics".
    QString Description() const;
};

// The target of one line of text by its em height in handset pixels.
ReadabilityTarget TextTarget(double emPixels, bool bold);

// Each check row's target, from what the screens draw in the row's second colour, the one drawn
// on top of the first: the most demanding of its texts, or graphics when it draws no text.
const std::array<ReadabilityTarget, DistanceCheckPairCount>& RowTargets();

// Two colours that tell different states apart in the same place on the screen.
struct StatusPair
{
    ColourRole first;
    ColourRole second;
};

inline constexpr std::array<StatusPair, 3> StatusPairs{{
    {ColourRole::BatteryBlockNormal, ColourRole::BatteryBlockLow},
    {ColourRole::ScrubberNormal, ColourRole::ScrubberLow},
    {ColourRole::DecoNstText, ColourRole::DecoTtsText},
}};

// A status pair whose colours are this far apart (CIEDE2000) in normal vision must stay so for
// each of the three dichromacies; closer colours rely on shapes and are left alone.
inline constexpr double StatusPairApart = 10.0;
inline constexpr std::array<ColourView, 3> Dichromacies{
    ColourView::Protanopia, ColourView::Deuteranopia, ColourView::Tritanopia};

// Whether two status colours, as chosen, are meant to be told apart by colour.
bool StatusPairDistinct(ColourValue first, ColourValue second);
// The smallest CIEDE2000 of the two colours over the three dichromacies.
double DichromaticDifference(ColourValue first, ColourValue second);

// A status pair that a kind of colour-blind diver cannot tell apart.
struct StatusPairCollapse
{
    int pair = 0; // index into StatusPairs
    ColourView view = ColourView::Protanopia;
    double difference = 0.0;
};

// One item of readability advice: a row below its target or a collapsed status pair, with the
// line that names it and the role a designer would change first.
struct ReadabilityFinding
{
    QString text;
    int role = 0;
};

struct ReadabilityReport
{
    std::array<double, DistanceCheckPairCount> contrast{};
    std::array<bool, DistanceCheckPairCount> belowTarget{};
    std::vector<StatusPairCollapse> collapses;

    int ReadableRows() const;
    int ApartStatusPairs() const;
    bool Readable() const;
    // The rows below target in table order, then the collapsed pairs by pair and kind, with
    // their figures written in the locale's form.
    std::vector<ReadabilityFinding> Findings(const QLocale& locale = QLocale::c()) const;
    // "Readable: N of 14 pairs, M of 3 status pairs".
    QString Summary() const;
};

ReadabilityReport AssessReadability(const ThemeColours& colours);
