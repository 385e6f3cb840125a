/*
 * Holds the content of the five handset screens as constant tables and derives two lists from
 * them. The small constexpr builders fill in the fields a kind of element uses and leave the rest
 * at their defaults. The status area is one shared table whose elements carry a mask of screens,
 * while the other tables belong to a single screen. Table order is drawing order, so a later entry
 * covers an earlier one. The text samples and the role drawings are read from the same tables and
 * follow any change made to them.
 */
#include "preview/ScreenTables.h"

#include "model/ColourRole.h"

namespace {

using Kind = ScreenElement::Kind;

constexpr int Role(ColourRole role)
{
    return RoleIndex(role);
}

// One bit per screen number: Only({1}) is 2 and Only({0, 2, 3, 4}) is 1 + 4 + 8 + 16 = 29. Numbers
// must be from 0 up to less than the bit width of unsigned.
constexpr unsigned Only(std::initializer_list<int> screens)
{
    unsigned mask = 0;
    for (int screen : screens)
        mask |= 1u << screen;
    return mask;
}

// A badge has no role here; its two roles are fixed where it is drawn. The number field carries
// the cell, shown as "C1" for 1.
constexpr ScreenElement Badge(int x, int y, int cell)
{
    ScreenElement e;
    e.kind = Kind::CellBadge;
    e.x = x;
    e.y = y;
    e.number = cell;
    return e;
}

constexpr ScreenElement Triangle(int x, int y)
{
    ScreenElement e;
    e.kind = Kind::CornerTriangle;
    e.x = x;
    e.y = y;
    return e;
}

// Common builder of frames and boxes. The number is the pen width of a frame and the corner
// diameter of a box.
constexpr ScreenElement Shape(Kind kind, ColourRole role, int number, int x, int y, int w, int h,
                              unsigned screens)
{
    ScreenElement e;
    e.kind = kind;
    e.role = Role(role);
    e.number = number;
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    e.screens = screens;
    return e;
}

constexpr ScreenElement Frame(ColourRole role, int pen, int x, int y, int w, int h)
{
    return Shape(Kind::RoundedFrame, role, pen, x, y, w, h, Only({0, 1, 2, 3, 4}));
}

constexpr ScreenElement Box(ColourRole role, int corner, int x, int y, int w, int h,
                            unsigned screens = Only({0, 1, 2, 3, 4}))
{
    return Shape(Kind::RoundedBox, role, corner, x, y, w, h, screens);
}

// The text is read back as Latin-1, so characters beyond that set would come out wrong. Use string
// literals, which live as long as the tables.
constexpr ScreenElement Text(ColourRole role, int x, int y, const char* text, double size,
                             TextStyle style = TextStyle::Regular)
{
    ScreenElement e;
    e.kind = Kind::Text;
    e.role = Role(role);
    e.x = x;
    e.y = y;
    e.text = text;
    e.size = size;
    e.style = style;
    return e;
}

constexpr ScreenElement Values(ColourRole role, int x, int y, double size,
                               std::initializer_list<double> values)
{
    ScreenElement e;
    e.kind = Kind::Values;
    e.role = Role(role);
    e.x = x;
    e.y = y;
    e.size = size;
    // The array's capacity is not tested here. In the constexpr tables a list too long for it is
    // not a constant expression and fails to compile.
    for (double value : values)
        e.values[e.valueCount++] = value;
    return e;
}

// Stores no value: the number shown is the set point of the screen being drawn, so one entry
// serves all five.
constexpr ScreenElement Setpoint(ColourRole role, int x, int y, double size)
{
    ScreenElement e;
    e.kind = Kind::SetpointValue;
    e.role = Role(role);
    e.x = x;
    e.y = y;
    e.size = size;
    return e;
}

// The offsets are referred to and not copied, so they have to be arrays that outlive the element,
// such as those at namespace scope below.
constexpr ScreenElement Polygon(ColourRole role, int x, int y, std::span<const QPoint> offsets)
{
    ScreenElement e;
    e.kind = Kind::PolygonIcon;
    e.role = Role(role);
    e.x = x;
    e.y = y;
    e.offsets = offsets;
    return e;
}

using enum ColourRole;
constexpr TextStyle Bold = TextStyle::Bold;
constexpr double Small = NominalSize::Small;
constexpr double Medium = NominalSize::Medium;
constexpr double Large = NominalSize::Large;

// The order matters: the background boxes clear parts of the battery's frame and inside, and the
// coloured blocks go over the cleared parts. Moved earlier, the blocks would be wiped out.
constexpr ScreenElement StatusArea[] = {
    Badge(10, 10, 1),
    Triangle(112, 18),
    Frame(SetpointIconsFrames, 3, 140, 13, 129, 24), // scrubber gauge
    Frame(BatteryMasterFrame, 6, 285, 14, 38, 22),   // battery
    Frame(SetpointIconsFrames, 4, 335, 13, 38, 24),  // second gauge
    Box(BatteryMasterFrame, 1, 279, 17, 4, 15),      // battery nub
    Box(SetpointIconsFrames, 1, 330, 17, 4, 15),     // second gauge nub
    Box(Background, 1, 285, 18, 37, 14),             // clears the battery's inside
    Box(Background, 1, 290, 15, 8, 20),
    Box(Background, 1, 301, 15, 8, 20),
    Box(Background, 1, 312, 15, 8, 20),
    Box(BatteryBlockLow, 1, 312, 17, 8, 16),
    Box(BatteryBlockNormal, 1, 350, 17, 8, 16),
    Box(BatteryBlockNormal, 1, 360, 17, 8, 16),
    Box(SetpointIconsFrames, 1, 10, 52, 380, 2), // separator
    Setpoint(SetpointIconsFrames, 50, 9, Small),
    // The scrubber bar: short and low on screen 1, full on the others.
    Box(ScrubberLow, 1, 244, 17, 20, 16, Only({1})),
    Box(ScrubberNormal, 1, 165, 17, 98, 16, Only({0, 2, 3, 4})),
};

// The box is listed before the two labels that lie on it, or it would hide them.
constexpr ScreenElement Screen0[] = {
    Values(GeneralForegroundText, 8, 48, Large, {0.69, 0.69, 0.70}),
    Text(GeneralForegroundText, 20, 126, "0:49", Small),
    Box(InformationIconsBackground, 5, 120, 125, 155, 40),
    Text(InformationIconsForeground, 120, 126, "DIL1", Small, Bold),
    Text(InformationIconsForeground, 225, 126, "Air", Small, Bold),
    Text(SetpointIconsFrames, 315, 126, "2.8m", Small),
    Text(DecoNstText, 20, 175, "999", Medium),
    Text(DecoNstText, 102, 187, "NST", Small),
    Text(GeneralForegroundText, 280, 175, "2.8m", Medium),
};

constexpr ScreenElement Screen1[] = {
    Values(GeneralForegroundText, 8, 48, Large, {1.28, 1.28, 1.31}),
    Text(GeneralForegroundText, 20, 126, "58:17", Small),
    Box(InformationIconsBackground, 5, 120, 125, 155, 40),
    Text(InformationIconsForeground, 120, 126, "DIL1", Small, Bold),
    Text(InformationIconsForeground, 225, 126, "Air", Small, Bold),
    Text(SetpointIconsFrames, 315, 126, "71.1m", Small),
    Text(DecoTtsText, 20, 175, "38", Medium),
    Text(DecoTtsText, 82, 187, "TTS", Small),
    Text(DecoTtsText, 155, 175, "38.2", Medium),
    Text(GeneralForegroundText, 265, 175, "25.3m", Medium),
};

// The three readings are separate texts and not one Values element, because an element has one
// role and the first reading is drawn in the error colour over its own box.
constexpr ScreenElement Screen2[] = {
    Box(CellErrorBackground, 5, 12, 59, 120, 55),
    Text(CellErrorText, 8, 48, "1.01", Large),
    Text(GeneralForegroundText, 134, 48, "1.30", Large),
    Text(GeneralForegroundText, 260, 48, "1.29", Large),
    Badge(155, 130, 1),
    Badge(200, 130, 2),
    Box(WarningBackground, 5, 10, 180, 380, 45),
    Text(WarningText, 55, 172, "CELL WARNING", Medium),
};

// Outlines as offsets from an element's anchor, scaled apart from it; the last point is joined to
// the first when drawn. The chevrons are not mirror images: the down one is 22 high and the up one
// 18. With anchors at y = 198 and y = 180 on screen 3, both have their top at 198.
constexpr QPoint DownChevron[] = {{18, 22}, {36, 0}, {32, 0}, {18, 18}, {4, 0}, {0, 0}};
constexpr QPoint UpChevron[] = {{18, 18}, {36, 36}, {32, 36}, {18, 22}, {4, 36}, {0, 36}};
constexpr QPoint ReturnArrow[] = {{33, 0}, {33, 26}, {16, 26}, {16, 37}, {1, 23},
                                  {16, 9}, {16, 19}, {27, 19}, {27, 0}};

constexpr ScreenElement Screen3[] = {
    Values(GeneralForegroundText, 8, 48, Large, {0.69, 0.69, 0.70}),
    Text(GeneralForegroundText, 25, 118, "SET POINT SWITCH", Medium),
    Text(MenuItemText, 125, 172, "Gradual", Medium),
    Polygon(BatteryBlockNormal, 30, 198, DownChevron),
    Polygon(BatteryBlockNormal, 330, 180, UpChevron),
};

constexpr ScreenElement Screen4[] = {
    Values(GeneralForegroundText, 8, 48, Large, {0.69, 0.69, 0.70}),
    Text(GeneralForegroundText, 75, 115, "CELL CHECK", Medium),
    Values(GeneralForegroundText, 25, 175, Medium, {0.27}),
    Text(DiluentLabel, 118, 188, "DIL", Small),
    Polygon(BatteryBlockNormal, 170, 180, ReturnArrow),
    Text(BatteryBlockNormal, 220, 188, "O2", Small),
    Values(GeneralForegroundText, 270, 173, Medium, {1.29}),
};

// The position is the screen number, and the first value is the set point the status area shows
// there: 1.30 on screens 1 and 2, 0.70 on the others.
constexpr HandsetScreen Screens[ScreenCount] = {
    {0.70, Screen0}, {1.30, Screen1}, {1.30, Screen2}, {0.70, Screen3}, {0.70, Screen4},
};

} // namespace

std::span<const ScreenElement> StatusAreaElements()
{
    return StatusArea;
}

// The index is not checked. DrawScreen and the ScreenLayout constructor test the range before they
// call this.
const HandsetScreen& HandsetScreenAt(int screen)
{
    return Screens[screen];
}

namespace {

// Lists the texts of all screens with their x position, size and style. Repeated texts are kept,
// and the labels of the cell badges are not included.
std::vector<ScreenTextSample> MakeScreenTextSamples()
{
    std::vector<ScreenTextSample> samples;
    const auto add = [&samples](const ScreenElement& element, double setpoint) {
        switch (element.kind) {
        case Kind::Text:
            samples.push_back(
                {QString::fromLatin1(element.text), element.x, element.size, element.style});
            break;
        case Kind::Values:
            // The style is given as Regular because DrawValueText always draws values in that
            // style.
            samples.push_back(
                {FormatValues(std::span<const double>(element.values.data(), element.valueCount)),
                 element.x, element.size, TextStyle::Regular});
            break;
        case Kind::SetpointValue:
            samples.push_back({FormatValues(std::span<const double>(&setpoint, 1)), element.x,
                               element.size, TextStyle::Regular});
            break;
        default:
            break;
        }
    };
    // The status area is walked again for each screen because its set point differs: it gives one
    // sample per screen, formatted from 0.70, 1.30, 1.30, 0.70 and 0.70.
    for (int screen = 0; screen < ScreenCount; ++screen) {
        const HandsetScreen& content = Screens[screen];
        for (const ScreenElement& element : StatusArea) {
            if (element.IsOnScreen(screen))
                add(element, content.setpoint);
        }
        for (const ScreenElement& element : content.elements)
            add(element, content.setpoint);
    }
    return samples;
}

} // namespace

const std::vector<ScreenTextSample>& ScreenTextSamples()
{
    // Built at the first call and unchanged afterwards, so the returned reference stays valid and
    // later calls cost nothing more. Initialising a function-local static is thread-safe.
    static const std::vector<ScreenTextSample> samples = MakeScreenTextSamples();
    return samples;
}

// Lists the uses of roles over all tables, with a flag for text and, for text, its size and style.
// The status area is taken once without regard to its masks, so both scrubber bars count. Repeated
// uses are not merged.
std::vector<RoleDrawing> RoleDrawings()
{
    using Kind = ScreenElement::Kind;
    std::vector<RoleDrawing> drawings;
    const auto add = [&drawings](const ScreenElement& element) {
        switch (element.kind) {
        case Kind::CellBadge:
            // A badge counts twice, as a filled shape in one role and as small bold text in
            // another, matching what DrawCellBadge paints.
            drawings.push_back({Role(InformationIconsBackground), false});
            drawings.push_back({Role(InformationIconsForeground), true, Small, Bold});
            break;
        case Kind::CornerTriangle:
            drawings.push_back({Role(SetpointIconsFrames), false});
            break;
        case Kind::Text:
        case Kind::Values:
        case Kind::SetpointValue:
            // The builders of Values and set point elements set no style, so these pass on the
            // element's default.
            drawings.push_back({element.role, true, element.size, element.style});
            break;
        case Kind::RoundedFrame:
        case Kind::RoundedBox:
        case Kind::PolygonIcon:
            drawings.push_back({element.role, false});
            break;
        }
    };
    for (const ScreenElement& element : StatusArea)
        add(element);
    for (const HandsetScreen& screen : Screens) {
        for (const ScreenElement& element : screen.elements)
            add(element);
    }
    return drawings;
}
