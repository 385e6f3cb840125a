#include "CliCommands.h"
#include "CliSupport.h"

#include "advice/ThemeFix.h"
#include "model/ThemeFile.h"

int RunFix(const Invocation& invocation)
{
    // fix exits 1 for a theme that is only valid, so every error here is 2.
    constexpr int ExitError = ExitWrongInput;
    if (!ExpectArguments(invocation, 2, 2))
        return ExitError;
    const QString& source = invocation.arguments.at(0);
    const std::optional<LoadedTheme> theme = LoadTheme(source);
    if (!theme)
        return ExitError;

    const ThemeFix fix = FixTheme(theme->colours);
    // A theme the designer would refuse to save is not written either.
    if (!fix.valid)
        return Fail(ExitError,
                    QStringLiteral("no fix makes \"%1\" pass the colour distance checks: the "
                                   "other colours leave no room")
                        .arg(source));
    const QString file = invocation.arguments.at(1);
    if (const ThemeFileWriteResult written = WriteThemeFile(file, fix.colours); !written)
        return Fail(ExitError,
                    QStringLiteral("cannot write theme file \"%1\": %2").arg(file, written.error));
    for (const RoleChange& change : fix.changes)
        PrintLine(QStringLiteral("%1: %2 -> %3 (CIEDE2000 %4)")
                      .arg(RoleLabel(change.role), HexColour(change.from), HexColour(change.to))
                      .arg(change.difference, 0, 'f', 2));
    return fix.readable ? ExitOk : ExitFailed;
}
