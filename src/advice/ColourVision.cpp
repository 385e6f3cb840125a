/*
 * Shows a colour or a whole theme as each of the six views would. The Descriptions table holds
 * every view's key, name and matrix, and DescriptionOf picks the row by the view's value, so the
 * lookups, the deficiency test and the conversion all read one table. ViewColour leaves the colour
 * alone, sends it through DeviceColour or hands it to Apply with the row's matrix.
 */
#include "ColourVision.h"

#include "DeviceColour.h"
#include "Srgb.h"

#include <QCoreApplication>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row of the three dichromacy matrices sums to 1 within rounding, so white and greys keep
// their colour. Single results can leave 0 to 1: pure red becomes 0.152, 0.115 and -0.004 here,
// and ChannelFromLinear clips the last to 0.
constexpr Matrix ProtanopiaMatrix{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix DeuteranopiaMatrix{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix TritanopiaMatrix{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};
// The luminance weights of the sRGB primaries, the same in every row: only lightness is left.
constexpr Matrix AchromatopsiaMatrix{{
    {0.2126, 0.7152, 0.0722},
    {0.2126, 0.7152, 0.0722},
    {0.2126, 0.7152, 0.0722},
}};

struct ViewDescription
{
    ColourView view;
    const char* key;
    const char* name;
    // Null for the views that need no matrix; IsColourVisionDeficiency relies on exactly that.
    const Matrix* matrix;
};

// The rows must stay in the order of the enumerators, because DescriptionOf indexes by value and
// never compares the view field. The names are only marked for translation here and are translated
// on each call of ColourViewName.
constexpr std::array<ViewDescription, ColourViews.size()> Descriptions{{
    {ColourView::Normal, "normal", QT_TRANSLATE_NOOP("ColourVision", "Normal"), nullptr},
    {ColourView::Device, "device", QT_TRANSLATE_NOOP("ColourVision", "Device colours"), nullptr},
    {ColourView::Protanopia, "protanopia", QT_TRANSLATE_NOOP("ColourVision", "Protanopia"),
     &ProtanopiaMatrix},
    {ColourView::Deuteranopia, "deuteranopia", QT_TRANSLATE_NOOP("ColourVision", "Deuteranopia"),
     &DeuteranopiaMatrix},
    {ColourView::Tritanopia, "tritanopia", QT_TRANSLATE_NOOP("ColourVision", "Tritanopia"),
     &TritanopiaMatrix},
    {ColourView::Achromatopsia, "achromatopsia", QT_TRANSLATE_NOOP("ColourVision", "Achromatopsia"),
     &AchromatopsiaMatrix},
}};

const ViewDescription& DescriptionOf(ColourView view)
{
    return Descriptions[static_cast<std::size_t>(view)];
}

ColourValue Apply(const Matrix& m, ColourValue colour)
{
    const double r = LinearFromChannel(RedOf(colour));
    const double g = LinearFromChannel(GreenOf(colour));
    const double b = LinearFromChannel(BlueOf(colour));
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = ChannelFromLinear(m[row][0] * r + m[row][1] * g + m[row][2] * b);
    return MakeColour(out[0], out[1], out[2]);
}

} // namespace

QString ColourViewKey(ColourView view)
{
    return QString::fromLatin1(DescriptionOf(view).key);
}

// The match is exact and case-sensitive, so "Normal" or an empty key gives nullopt.
std::optional<ColourView> ColourViewFromKey(const QString& key)
{
    for (const ViewDescription& description : Descriptions) {
        if (key == QLatin1String(description.key))
            return description.view;
    }
    return std::nullopt;
}

QString ColourViewName(ColourView view)
{
    return QCoreApplication::translate("ColourVision", DescriptionOf(view).name);
}

bool IsColourVisionDeficiency(ColourView view)
{
    return DescriptionOf(view).matrix != nullptr;
}

ColourValue ViewColour(ColourValue colour, ColourView view)
{
    // Device has to be handled first: its matrix is null, so the lookup below would return the
    // colour unchanged.
    if (view == ColourView::Device)
        return DeviceColour(colour);
    const Matrix* matrix = DescriptionOf(view).matrix;
    return matrix ? Apply(*matrix, colour) : colour;
}

ThemeColours ViewColours(const ThemeColours& colours, ColourView view)
{
    ThemeColours viewed{};
    for (int role = 0; role < ColourRoleCount; ++role)
        viewed[role] = ViewColour(colours[role], view);
    return viewed;
}
