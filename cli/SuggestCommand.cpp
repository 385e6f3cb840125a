/*
 * Suggests a readable colour for one role of a theme and prints it on a single line, with its
 * CIEDE2000 difference and how far it succeeds. The theme is only read, not changed.
 */
#include "CliCommands.h"
#include "CliSupport.h"
#include "RoleArgument.h"

#include "advice/ColourSuggestion.h"
#include "model/ColourRole.h"

int RunSuggest(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 2, 2))
        return ExitWrongInput;
    // The role is parsed before the theme is loaded, so a bad ROLE is reported first when both are
    // wrong.
    const RoleArgument role = ParseRoleArgument(invocation.arguments.at(1));
    if (!role.role)
        return FailWithUsage(QStringLiteral("ROLE ") + role.problem);
    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;

    const ReadableSuggestion suggestion = SuggestReadableColour(theme->colours, *role.role);
    if (!suggestion)
        return Fail(ExitFailed, suggestion.reason);
    QString line =
        HexColour(suggestion.colour) + QString::asprintf(" CIEDE2000 %.2f", suggestion.difference);
    // Both levels exit with ExitOk; only the text tells a script that the colour falls short of
    // readable. The second form names the role that the best contrast was measured against.
    if (suggestion.level == ReadableSuggestion::Level::Readable)
        line += QStringLiteral(" - readable");
    else
        line += QStringLiteral(" - passes the rule only: best contrast %1:1 against %2")
                    .arg(suggestion.bestContrast, 0, 'f', 2)
                    .arg(RoleLabel(suggestion.bestAgainst));
    PrintLine(line);
    return ExitOk;
}
