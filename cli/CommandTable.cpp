/*
 * Holds the command line of zqtheme as constant data and answers lookups in it. Each row of Table
 * ties a command's name and operands to a span over one of the option arrays and to the function
 * that runs it. The arrays have static storage, so the spans and pointers handed out stay valid
 * for the whole run. Synopsis turns a row into text that the usage code searches for SOURCE and
 * ROLE and wraps by its brackets, so its format matters beyond how it looks.
 */
#include "CommandTable.h"

#include "CliCommands.h"

#include "advice/ColourVision.h"

namespace {

// Both entries have a short name, and a new one needs it too: UsageText and ZshCompletion write it
// without testing for null.
constexpr CommandOption Global[] = {
    {"help", "h", nullptr, "show this help"},
    {"version", "v", nullptr, "show the version"},
};

// The order here is the order in the synopsis and in the completions. --daylight is a switch in
// this command, so the luminance and reflectance it works with come from options of their own.
// ValueOf knows neither N nor PERCENT, so shells offer no words for them.
constexpr CommandOption CheckOptions[] = {
    {"device", nullptr, nullptr, "check the colours as the handset shows them"},
    {"advice", nullptr, nullptr, "add each pair's contrast and CIEDE2000"},
    {"readable", nullptr, nullptr, "add the pairs below their readability target"},
    {"meaning", nullptr, nullptr, "add the colours that contradict a state"},
    {"daylight", nullptr, nullptr, "add the daylight each pair stays legible in"},
    {"nits", nullptr, "N", "white luminance of the display in cd/m²"},
    {"reflectance", nullptr, "PERCENT", "reflectance of the display"},
    {"json", nullptr, nullptr, "print the findings as one JSON array"},
};

// The value names do more than label the usage: ValueOf compares them as text, and PNG leads to
// file names, KIND to the colour-vision deficiencies and ROLE to role numbers. Renaming one
// silently turns its completion off. --output is the one required option, so it appears as "-o
// PNG" without brackets.
constexpr CommandOption RenderOptions[] = {
    {"output", "o", "PNG", "image to write (- for standard output)", true},
    {"screen", nullptr, "N", "screen to draw, 0 to 4"},
    {"thumbnail", nullptr, nullptr, "draw the screen as a thumbnail"},
    {"size", nullptr, "N", "width of the image in pixels"},
    {"select", nullptr, "ROLE", "role whose marker is ringed"},
    {"device", nullptr, nullptr, "draw the colours as the handset shows them"},
    {"cvd", nullptr, "KIND", "draw as seen with a colour-vision deficiency"},
    {"daylight", nullptr, "LUX", "draw as seen under this illuminance"},
    {"nits", nullptr, "N", "white luminance of the display in cd/m²"},
    {"reflectance", nullptr, "PERCENT", "reflectance of the display"},
};

// The value name #RRGGBB has no match in ValueOf, so the shells expect a value after --accent but
// suggest none.
constexpr CommandOption GenerateOptions[] = {
    {"accent", nullptr, "#RRGGBB", "colour the badges come nearest to"},
    {"light", nullptr, nullptr, "make a theme on a light background"},
};

// Row order is the order of the listing and of the completion menus. The opening words of a
// description have to make sense alone, because Summary cuts it at the first semicolon, comma or
// opening bracket: export's becomes "save the theme as a theme file". The fields are filled by
// position, so the flag before the operands is draws, which is true for render alone.
constexpr Command Table[] = {
    {"builtins", "", {}, "list the built-in themes", RunBuiltins, false, Operands::None},
    {"line", "SOURCE", {}, "print the theme as one theme line", RunLine, false, Operands::Files},
    {"export",
     "SOURCE FILE",
     {},
     "save the theme as a theme file (- for standard output)",
     RunExport,
     false,
     Operands::Files},
    {"check", "SOURCE...", CheckOptions,
     "run the colour distance checks of each source in turn, one block a source, exiting with "
     "the worst status; "
     "--device on the colours as the handset shows them, marking "
     "rows whose verdict differs; --advice adds each pair's contrast and CIEDE2000 (the exit "
     "status is the checks' verdict on the theme's own colours); --readable adds the pairs below "
     "their contrast target, the status colours a colour-blind diver cannot tell apart and a "
     "summary, and exits 1 when there are any; --meaning adds the colours that contradict what "
     "they show and exits 1 when there are any; --daylight adds up to how many lux of daylight "
     "each pair stays readable, and the weakest pair, for a display with a white of --nits N "
     "cd/m² (default 500) and a reflectance of --reflectance PERCENT (default 4); both judge the "
     "colours as the handset shows them; --json prints all of it as one JSON array, an object a "
     "source, with the same exit status",
     RunCheck, false, Operands::Files},
    {"suggest",
     "SOURCE ROLE",
     {},
     "the device colour nearest to ROLE's with which all its pairs pass and are readable, or "
     "else only pass; ROLE is a number 0 to 17, a role's name or the label a check row gives it "
     "(zqtheme help suggest lists them)",
     RunSuggest,
     false,
     Operands::Files},
    {"fix",
     "SOURCE FILE",
     {},
     "save the theme as a theme file with every rejected or hard-to-read role fixed, one line a "
     "changed role (exit 0 readable, 1 only valid)",
     RunFix,
     false,
     Operands::Files},
    {"generate", "FILE", GenerateOptions,
     "save a new theme of device colours as a theme file: it passes the rule, stays readable for "
     "every kind of colour vision, keeps every colour's meaning and stays legible in the most "
     "daylight it can, on a dark background or with --light a light one; its badges take the "
     "colour nearest to the accent (default ZQ Smart's) (exit 1 when no theme meets every check)",
     RunGenerate, false, Operands::Files},
    {"upload",
     "SOURCE1 SOURCE2 [DIRECTORY]",
     {},
     "write an upload file of two themes",
     RunUpload,
     false,
     Operands::Files},
    {"decode", "FILE", {}, "show the themes of an upload file", RunDecode, false, Operands::Files},
    {"verify",
     "UPLOAD SOURCE1 SOURCE2",
     {},
     "check that an upload file holds the two themes as the handset will show them",
     RunVerify,
     false,
     Operands::Files},
    {"render", "SOURCE", RenderOptions,
     "draw one handset screen (-o - for standard output); --size scales the image to N pixels "
     "wide; --select rings the marker of ROLE (as for suggest); --device in the colours the "
     "handset shows, --cvd as seen with "
     "KIND: protanopia, deuteranopia, tritanopia or achromatopsia; --daylight as seen under LUX "
     "lux of daylight on the display that --nits and --reflectance describe (as for check); "
     "together they apply in that order: device colours, then daylight, then colour vision",
     RunRender, true, Operands::Files},
    {"help",
     "[COMMAND]",
     {},
     "show the usage of COMMAND, or of every command",
     RunHelp,
     false,
     Operands::Commands},
};

} // namespace

// A view of the static table, not a copy, so callers may keep pointers to its rows.
std::span<const Command> Commands()
{
    return Table;
}

const Command* FindCommand(const QString& name)
{
    // The comparison is exact and case-sensitive. Iterating by reference matters, since the
    // address returned has to be that of the row in Table and not of a loop copy. An empty name
    // matches no row and gives null.
    for (const Command& command : Table) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

std::span<const CommandOption> GlobalOptions()
{
    return Global;
}

QString TypedOption(const QString& name)
{
    // Length alone decides: "o" becomes "-o" and "output" becomes "--output". A long name of one
    // letter would therefore be typed with a single dash.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString Synopsis(const Command& command)
{
    QStringList words;
    // Skipping empty operands keeps an empty word out of the join, which would put a space in
    // front of the options. For builtins the result is an empty string.
    if (command.arguments[0] != '\0')
        words << QLatin1String(command.arguments);
    for (const CommandOption& option : command.options) {
        // A required option is shown by its short name where it has one. Render thus begins
        // "SOURCE -o PNG [--screen N] [--thumbnail]".
        QString typed = TypedOption(
            QLatin1String(option.required && option.shortName ? option.shortName : option.name));
        if (option.valueName)
            typed += QLatin1Char(' ') + QLatin1String(option.valueName);
        // The brackets also steer the wrapping: WordsOf keeps "[--screen N]" on one line because
        // of them, while "-o PNG" counts as two words and may be split.
        words << (option.required ? typed : QLatin1Char('[') + typed + QLatin1Char(']'));
    }
    return words.join(QLatin1Char(' '));
}

QStringList DeficiencyKinds()
{
    QStringList kinds;
    for (ColourView kind : ColourViews) {
        // ColourViews also serves for views that are not deficiencies, and those are filtered out.
        // The keys keep the order of ColourViews, which is the order in which the completions list
        // them.
        if (IsColourVisionDeficiency(kind))
            kinds << ColourViewKey(kind);
    }
    return kinds;
}
