#pragma once

#include "advice/ColourSuggestion.h"
#include "advice/Contrast.h"
#include "model/ThemeRecord.h"
#include "validation/ColourDistance.h"

#include <QLocale>
#include <QString>

#include <array>

// What a diver may want to know about one checked pair beyond the rule's verdict. None of it
// blocks saving: only the rule does.
struct PairAdvice
{
    double contrast = 1.0;            // WCAG 2.x contrast ratio, 1 to 21
    double difference = 0.0;          // CIEDE2000
    bool passes = false;              // the rule on the colours as given
    bool devicePasses = false;        // the rule on the colours as the handset shows them
    double target = ReadableContrast; // the contrast the pair needs to be read

    // Passes the rule, yet below its target.
    bool HardToRead() const;
};

PairAdvice AdvisePair(ColourValue first, ColourValue second, double target = ReadableContrast);

using ThemeAdvice = std::array<PairAdvice, DistanceCheckPairCount>;

// The advice of every pair, in the check table's order, each against its row's target.
ThemeAdvice AdviseTheme(const ThemeColours& colours);

// The advice of every pair a role belongs to, one line a pair, for a tooltip or an accessible
// description ("Against Background: contrast 4.52:1, CIEDE2000 35.20, passes on the device").
// Empty for a role that no pair checks. The figures are written in the locale's form.
QString RoleAdviceText(const ThemeColours& colours, int role, const QLocale& locale = QLocale::c());

// What the Suggest button offers for a role, for its tooltip: the suggested colour and what it
// reaches, or why no colour can fix the role. A role the rule rejects is offered the colour that
// passes even when none makes it readable.
QString SuggestionAdviceText(const ReadableSuggestion& suggestion, int role, bool rejected,
                             const QLocale& locale = QLocale::c());
