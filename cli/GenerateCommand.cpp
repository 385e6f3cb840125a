/*
 * Generates a light or dark theme around an accent colour and writes it to a theme file. The
 * arguments are checked first and end the command as wrong input; a theme that cannot be made or
 * written ends it as failed. The report line is printed only once the file is written.
 */
#include "CliCommands.h"
#include "CliSupport.h"

#include "advice/ThemeGenerator.h"
#include "model/ThemeFile.h"

#include <QRegularExpression>

#include <optional>

namespace {

// --accent #RRGGBB, in either letter case; ZQ Smart's accent without the option.
std::optional<ColourValue> AccentOption(const Invocation& invocation)
{
    const QString name = QStringLiteral("accent");
    if (!invocation.parser.isSet(name))
        return DefaultThemeAccent();
    const QString text = invocation.parser.value(name);
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // The pattern leaves exactly six hex digits after the "#", which is why the conversion below
    // does not ask whether it succeeded.
    if (!hex.match(text).hasMatch()) {
        FailWithUsage(QStringLiteral("--accent must be a colour #RRGGBB, not \"%1\"").arg(text));
        return std::nullopt;
    }
    const uint rgb = text.mid(1).toUInt(nullptr, 16);
    // "#12ABEF" is 0x12ABEF, which splits into 18, 171 and 239. Red needs no mask, since six
    // digits leave nothing above it.
    return MakeColour(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

int RunGenerate(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, 1))
        return ExitWrongInput;
    const std::optional<ColourValue> accent = AccentOption(invocation);
    if (!accent)
        return ExitWrongInput;
    const QString file = invocation.arguments.at(0);
    // Standard output carries the report line; the theme needs a file of its own.
    if (file == StandardOutputName)
        return FailWithUsage(
            QStringLiteral("generate writes a theme file: FILE cannot be \"%1\"").arg(file));

    // Dark is the default; there is no option to ask for it.
    const bool light = invocation.parser.isSet(QStringLiteral("light"));
    const GeneratedTheme theme =
        GenerateTheme(light ? ThemePolarity::Light : ThemePolarity::Dark, *accent);
    // This test comes before the write, so when no theme meets the checks a file already at that
    // path keeps its contents.
    if (!theme)
        return Fail(ExitFailed,
                    QStringLiteral("no %1 theme with the accent %2 meets every check: nothing "
                                   "written to \"%3\"")
                        .arg(light ? QStringLiteral("light") : QStringLiteral("dark"),
                             HexColour(*accent), file));
    if (const ThemeFileWriteResult written = WriteThemeFile(file, theme.colours); !written)
        return Fail(ExitFailed,
                    QStringLiteral("cannot write theme file \"%1\": %2").arg(file, written.error));
    PrintLine(QStringLiteral("Generated %1: legible up to %2 lx")
                  .arg(ThemeNameForPath(file), QString::number(theme.lux)));
    return ExitOk;
}
