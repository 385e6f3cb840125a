#include "CliCommands.h"
#include "CliSupport.h"

#include "advice/ColourSuggestion.h"
#include "model/ColourRole.h"

#include <optional>

namespace {

// A named role by its number 0 to 17 or its name as the designer shows it, in any case.
std::optional<int> RoleArgument(const QString& text)
{
    bool number = false;
    const int role = text.toInt(&number);
    if (number)
        return role >= 0 && role < NamedRoleCount ? std::optional<int>(role) : std::nullopt;
    for (int named = 0; named < NamedRoleCount; ++named) {
        if (text.compare(RoleLabel(named), Qt::CaseInsensitive) == 0)
            return named;
    }
    return std::nullopt;
}

} // namespace

int RunSuggest(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 2, 2) || !RefuseOptions(invocation))
        return ExitWrongInput;
    const QString& roleText = invocation.arguments.at(1);
    const std::optional<int> role = RoleArgument(roleText);
    if (!role)
        return FailWithUsage(
            QStringLiteral("ROLE must be a number from 0 to %1 or a role's name, not \"%2\"")
                .arg(NamedRoleCount - 1)
                .arg(roleText));
    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;

    const ReadableSuggestion suggestion = SuggestReadableColour(theme->colours, *role);
    if (!suggestion)
        return Fail(ExitFailed, suggestion.reason);
    QString line =
        HexColour(suggestion.colour) + QString::asprintf(" CIEDE2000 %.2f", suggestion.difference);
    if (suggestion.level == ReadableSuggestion::Level::Readable)
        line += QStringLiteral(" - readable");
    else
        line += QStringLiteral(" - passes the rule only: best contrast %1:1 against %2")
                    .arg(suggestion.bestContrast, 0, 'f', 2)
                    .arg(RoleLabel(suggestion.bestAgainst));
    PrintLine(line);
    return ExitOk;
}
