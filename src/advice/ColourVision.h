#pragma once

#include "model/ThemeRecord.h"

#include <QString>

#include <array>
#include <optional>

// How a theme's colours can be looked at: as chosen, as the handset shows them, or as seen with
// one of the four colour-vision deficiencies.
enum class ColourView
{
    Normal,
    Device,
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Achromatopsia,
};

inline constexpr std::array<ColourView, 6> ColourViews{
    ColourView::Normal,       ColourView::Device,     ColourView::Protanopia,
    ColourView::Deuteranopia, ColourView::Tritanopia, ColourView::Achromatopsia,
};

// The lower-case key of a view ("normal", "device", "protanopia", ...), as the command line and
// the settings write it.
QString ColourViewKey(ColourView view);
std::optional<ColourView> ColourViewFromKey(const QString& key);
// The view's name for people ("Normal", "Device colours", "Protanopia", ...).
QString ColourViewName(ColourView view);
bool IsColourVisionDeficiency(ColourView view);

// One colour as the view shows it. The deficiencies use the Machado, Oliveira and Fernandes
// (2009) matrices at full severity in linear light; achromatopsia keeps the luminance only.
ColourValue ViewColour(ColourValue colour, ColourView view);
ThemeColours ViewColours(const ThemeColours& colours, ColourView view);
