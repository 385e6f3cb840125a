/*
 * Writes the completion scripts for bash, zsh and fish as text, from the same command table that
 * the usage is built from. ValueOf decides what can follow an option that takes a value, and each
 * generator puts that decision into its shell's own terms. Words are joined by single spaces in
 * the scripts, so the names and values offered have to be free of spaces. Each shell has its own
 * quoting, done by the helpers before text goes into a script.
 */
#include "Completions.h"

#include "CommandTable.h"

#include "model/ColourRole.h"

#include <QStringList>

namespace {

// What a shell offers for an option's value.
enum class ValueKind
{
    Nothing, // a number: no word to offer
    Files,
    Fixed,
};

struct ValueCompletion
{
    ValueKind kind = ValueKind::Nothing;
    QStringList words; // for Fixed
};

// The three generators call this after testing that the option takes a value. The decision rests
// on the value's name in the table, and an unknown name counts as Nothing.
ValueCompletion ValueOf(const CommandOption& option)
{
    const QLatin1String value(option.valueName);
    if (value == QLatin1String("PNG"))
        return {ValueKind::Files, {}};
    if (value == QLatin1String("KIND"))
        return {ValueKind::Fixed, DeficiencyKinds()};
    if (value == QLatin1String("ROLE")) {
        // Roles are offered as numbers from 0 to NamedRoleCount - 1, which stay single words in
        // the space-separated lists. A name of several words would come apart there.
        QStringList roles;
        for (int role = 0; role < NamedRoleCount; ++role)
            roles << QString::number(role);
        return {ValueKind::Fixed, roles};
    }
    return {};
}

// A command's description for a completion menu: the listing's words up to the first pause.
QString Summary(const Command& command)
{
    QString does = QString::fromUtf8(command.does);
    // Each cut shortens the text that the next search sees, so the result ends at whichever stop
    // comes first. For suggest, the semicolon leaves "... and are readable, or else only pass" and
    // the comma then leaves "... and are readable". The test for a position above 0 keeps a
    // leading stop from emptying the summary.
    for (const QLatin1String stop : {QLatin1String(";"), QLatin1String(","), QLatin1String(" (")}) {
        if (const qsizetype at = does.indexOf(stop); at > 0)
            does.truncate(at);
    }
    return does;
}

QStringList CommandNames()
{
    QStringList names;
    for (const Command& command : Commands())
        names << QLatin1String(command.name);
    return names;
}

// Every way to type each option, long names before short ones as they are listed.
QStringList TypedOptions(std::span<const CommandOption> options)
{
    QStringList typed;
    // The two passes produce "--help --version -h -v" for the global options; a single pass would
    // mix long and short names.
    for (const CommandOption& option : options)
        typed << TypedOption(QLatin1String(option.name));
    for (const CommandOption& option : options) {
        if (option.shortName)
            typed << TypedOption(QLatin1String(option.shortName));
    }
    return typed;
}

// The spellings of one option, which BashCompletion joins with "|" into a case pattern such as
// "--output|-o".
QStringList Patterns(const CommandOption& option)
{
    QStringList patterns{TypedOption(QLatin1String(option.name))};
    if (option.shortName)
        patterns << TypedOption(QLatin1String(option.shortName));
    return patterns;
}

// Text in single quotes for sh-like shells (bash, zsh).
QString ShellQuoted(const QString& text)
{
    // Nothing can be escaped inside single quotes in these shells, so a quote in the text ends the
    // string, adds an escaped quote and opens the string again: ROLE's becomes 'ROLE'\''s'. The
    // copy is needed because replace works in place.
    return QLatin1Char('\'') + QString(text).replace(QLatin1String("'"), QLatin1String("'\\''")) +
           QLatin1Char('\'');
}

// The words of a description inside zsh's _arguments brackets, within a single-quoted option entry.
QString ZshDescription(const char* text)
{
    QString description = QString::fromUtf8(text);
    // The backslash has to come first; later it would double the ones just added before brackets
    // and colons. Brackets and colons are escaped because _arguments uses them to delimit the
    // parts of an entry.
    for (const QLatin1String special :
         {QLatin1String("\\"), QLatin1String("["), QLatin1String("]"), QLatin1String(":")})
        description.replace(special, QLatin1Char('\\') + special);
    // Done after the loop, so that the backslash in this sequence is not escaped in turn. The
    // caller supplies the surrounding quotes.
    return description.replace(QLatin1String("'"), QLatin1String("'\\''"));
}

// Text in single quotes for fish.
QString FishQuoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

const QString Header = QStringLiteral("# Shell completion for zqtheme, written from its command "
                                      "table when zqtheme is built.\n");

} // namespace

// The script finds the command, sets the options and operands that fit it, and picks one of the
// two lists at the end by whether the current word starts with a dash.
QString BashCompletion()
{
    // The loop in the script takes the first word without a dash as the command and stops short of
    // the word being typed. While the command itself is being typed, command is therefore empty,
    // and the '' case offers the global options and the command names.
    QString text =
        Header + QStringLiteral("\n"
                                "_zqtheme()\n"
                                "{\n"
                                "    local cur=${COMP_WORDS[COMP_CWORD]} prev= command= i\n"
                                "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
                                "    COMPREPLY=()\n"
                                "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                                "        case ${COMP_WORDS[i]} in\n"
                                "        -*) ;;\n"
                                "        *)\n"
                                "            command=${COMP_WORDS[i]}\n"
                                "            break\n"
                                "            ;;\n"
                                "        esac\n"
                                "    done\n"
                                "    local options= operands=\n"
                                "    case $command in\n"
                                "    '')\n"
                                "        options=%1\n"
                                "        operands=commands\n"
                                "        ;;\n")
                     .arg(ShellQuoted(TypedOptions(GlobalOptions()).join(QLatin1Char(' '))));
    for (const Command& command : Commands()) {
        text += QStringLiteral("    %1)\n").arg(QLatin1String(command.name));
        QString values;
        for (const CommandOption& option : command.options) {
            // A switch gets no branch, so the word after it is completed like any other operand or
            // option.
            if (!option.valueName)
                continue;
            const ValueCompletion value = ValueOf(option);
            QString reply;
            switch (value.kind) {
            // The reply stays empty and the branch merely returns, so a number gets no suggestions
            // instead of misleading file names.
            case ValueKind::Nothing:
                break;
            case ValueKind::Files:
                // mapfile takes one reply a line, which keeps file names with spaces whole. The
                // filenames option tells bash to treat the replies as paths, for instance when
                // quoting them.
                reply = QStringLiteral("            compopt -o filenames 2>/dev/null\n"
                                       "            mapfile -t COMPREPLY < <(compgen -f -- "
                                       "\"$cur\")\n");
                break;
            case ValueKind::Fixed:
                reply = QStringLiteral("            mapfile -t COMPREPLY < <(compgen -W %1 -- "
                                       "\"$cur\")\n")
                            .arg(ShellQuoted(value.words.join(QLatin1Char(' '))));
                break;
            }
            // The return in the script leaves the function with this reply; without it, the
            // general code at the end would fill COMPREPLY anew with options or operands.
            values += QStringLiteral("        %1)\n%2            return\n            ;;\n")
                          .arg(Patterns(option).join(QLatin1Char('|')), reply);
        }
        // The test on the previous word is left out for a command whose options are all switches
        // or that has none.
        if (!values.isEmpty())
            text += QStringLiteral("        case $prev in\n") + values +
                    QStringLiteral("        esac\n");
        QStringList options = TypedOptions(command.options);
        options << TypedOptions(GlobalOptions());
        text +=
            QStringLiteral("        options=%1\n").arg(ShellQuoted(options.join(QLatin1Char(' '))));
        // None writes nothing: operands was set empty at the top of the function, so neither
        // operand branch at the end applies.
        switch (command.operands) {
        case Operands::None:
            break;
        case Operands::Files:
            text += QStringLiteral("        operands=files\n");
            break;
        case Operands::Commands:
            text += QStringLiteral("        operands=commands\n");
            break;
        }
        text += QStringLiteral("        ;;\n");
    }
    // An unknown command returns with no suggestions. The dash test comes before the operand
    // tests, so options are offered wherever a word starts with a dash, even for commands that
    // take no operands.
    text += QStringLiteral("    *)\n"
                           "        return\n"
                           "        ;;\n"
                           "    esac\n"
                           "    if [[ $cur == -* ]]; then\n"
                           "        mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
                           "    elif [[ $operands == commands ]]; then\n"
                           "        mapfile -t COMPREPLY < <(compgen -W %1 -- \"$cur\")\n"
                           "    elif [[ $operands == files ]]; then\n"
                           "        compopt -o filenames 2>/dev/null\n"
                           "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
                           "    fi\n"
                           "}\n"
                           "complete -F _zqtheme zqtheme\n")
                .arg(ShellQuoted(CommandNames().join(QLatin1Char(' '))));
    return text;
}

namespace {

// One _arguments entry of an option: its names, description and value.
QString ZshOptionEntry(const CommandOption& option)
{
    // Each form below opens a quote that the return statement closes, so the value part can be
    // added inside it. For --screen the result is '--screen[screen to draw, 0 to 4]:N: '.
    QString entry;
    const QString description =
        QLatin1Char('[') + ZshDescription(option.description) + QLatin1Char(']');
    // The braces stay outside the quotes so that zsh expands them into one entry for each
    // spelling. The list in parentheses stops zsh from offering either spelling once one of them
    // has been typed.
    if (option.shortName)
        entry = QStringLiteral("'(-%1 --%2)'{-%1,--%2}'%3")
                    .arg(QLatin1String(option.shortName), QLatin1String(option.name), description);
    else
        entry = QStringLiteral("'--%1%2").arg(QLatin1String(option.name), description);
    if (option.valueName) {
        const ValueCompletion value = ValueOf(option);
        // A single space as the action tells _arguments that a value is expected but that there is
        // nothing to complete.
        QString action = QStringLiteral(" ");
        if (value.kind == ValueKind::Files)
            action = QStringLiteral("_files");
        else if (value.kind == ValueKind::Fixed)
            action = QLatin1Char('(') + value.words.join(QLatin1Char(' ')) + QLatin1Char(')');
        entry += QStringLiteral(":%1:%2").arg(QLatin1String(option.valueName), action);
    }
    return entry + QLatin1Char('\'');
}

} // namespace

QString ZshCompletion()
{
    // zsh looks for #compdef on the first line of a completion file, so the header comment has to
    // follow it.
    QString text = QStringLiteral("#compdef zqtheme\n") + Header +
                   QStringLiteral("\n"
                                  "_zqtheme() {\n"
                                  "    local context state state_descr line\n"
                                  "    typeset -A opt_args\n"
                                  "    _arguments -C \\\n");
    // The exclusion list "(- *)" drops all other options and operands once --help or --version is
    // typed. It is written out here because ZshOptionEntry excludes just the option's own
    // spellings.
    for (const CommandOption& option : GlobalOptions())
        text += QStringLiteral("        '(- *)'{-%1,--%2}'[%3]' \\\n")
                    .arg(QLatin1String(option.shortName), QLatin1String(option.name),
                         ZshDescription(option.description));
    // The double colon in '*::argument' narrows words to the remaining arguments, so $words[1] in
    // the later case is the command name and the inner _arguments sees the command as its own
    // command line.
    text += QStringLiteral("        '1:command:->command' \\\n"
                           "        '*::argument:->argument'\n"
                           "    case $state in\n"
                           "    command)\n"
                           "        local -a commands\n"
                           "        commands=(\n");
    // _describe splits each word at the colon into a name and its description, so the pair is
    // quoted as one.
    for (const Command& command : Commands())
        text += QStringLiteral("            %1\n")
                    .arg(ShellQuoted(QLatin1String(command.name) + QLatin1Char(':') +
                                     Summary(command)));
    text += QStringLiteral("        )\n"
                           "        _describe -t commands 'zqtheme command' commands\n"
                           "        ;;\n"
                           "    argument)\n"
                           "        case $words[1] in\n");
    for (const Command& command : Commands()) {
        QStringList entries;
        // The global options are repeated for each command, because the inner _arguments knows
        // nothing of the outer call's entries.
        for (const CommandOption& option : GlobalOptions())
            entries << ZshOptionEntry(option);
        for (const CommandOption& option : command.options)
            entries << ZshOptionEntry(option);
        switch (command.operands) {
        case Operands::None:
            break;
        case Operands::Files:
            // The star accepts any number of files; the operand count is left to the command
            // itself.
            entries << QStringLiteral("'*:file:_files'");
            break;
        case Operands::Commands:
            entries
                << QStringLiteral("'1:command:(%1)'").arg(CommandNames().join(QLatin1Char(' ')));
            break;
        }
        // Joining puts the line continuation between entries and none after the last, where it
        // would swallow the line that ends the case branch. The entries are added after arg has
        // run, so a percent sign in a description is not taken for a placeholder.
        text += QStringLiteral("        %1)\n            _arguments \\\n                ")
                    .arg(QLatin1String(command.name)) +
                entries.join(QStringLiteral(" \\\n                ")) +
                QStringLiteral("\n            ;;\n");
    }
    // The last line calls the function because zsh loads the file as the body of _zqtheme: on
    // first use that body defines the real function and then has to run it.
    text += QStringLiteral("        esac\n"
                           "        ;;\n"
                           "    esac\n"
                           "}\n"
                           "\n"
                           "_zqtheme \"$@\"\n");
    return text;
}

QString FishCompletion()
{
    // -f switches file names off for the whole program; the places that want them turn them on
    // again with -F.
    QString text = Header + QStringLiteral("\ncomplete -c zqtheme -f\n");
    // Writes one complete line for an option, which fish applies while the condition holds.
    const auto optionLine = [](const QString& condition, const CommandOption& option) {
        QString line = QStringLiteral("complete -c zqtheme -n %1").arg(FishQuoted(condition));
        if (option.shortName)
            line += QStringLiteral(" -s ") + QLatin1String(option.shortName);
        line += QStringLiteral(" -l ") + QLatin1String(option.name);
        if (option.valueName) {
            const ValueCompletion value = ValueOf(option);
            // Both forms demand a value. -r -F brings file names back against the general -f,
            // while -x keeps them out, so numbers and fixed words are not mixed with files.
            if (value.kind == ValueKind::Files)
                line += QStringLiteral(" -r -F");
            else
                line += QStringLiteral(" -x");
            if (value.kind == ValueKind::Fixed)
                line += QStringLiteral(" -a ") + FishQuoted(value.words.join(QLatin1Char(' ')));
        }
        return line + QStringLiteral(" -d ") + FishQuoted(QString::fromUtf8(option.description)) +
               QLatin1Char('\n');
    };
    // This fish helper holds until a subcommand has been typed, which limits the command names and
    // the first set of global options to that stage.
    const QString noCommand = QStringLiteral("__fish_use_subcommand");
    for (const CommandOption& option : GlobalOptions())
        text += optionLine(noCommand, option);
    for (const Command& command : Commands())
        text += QStringLiteral("complete -c zqtheme -n %1 -a %2 -d %3\n")
                    .arg(FishQuoted(noCommand), QLatin1String(command.name),
                         FishQuoted(Summary(command)));
    // Once a command is typed the first condition no longer holds, so the global options are
    // written again under each command's own condition.
    for (const Command& command : Commands()) {
        const QString seen =
            QStringLiteral("__fish_seen_subcommand_from ") + QLatin1String(command.name);
        for (const CommandOption& option : GlobalOptions())
            text += optionLine(seen, option);
        for (const CommandOption& option : command.options)
            text += optionLine(seen, option);
        // For None no line is written, and the general -f then leaves nothing to offer after
        // builtins but its options.
        switch (command.operands) {
        case Operands::None:
            break;
        case Operands::Files:
            text += QStringLiteral("complete -c zqtheme -n %1 -F\n").arg(FishQuoted(seen));
            break;
        case Operands::Commands:
            text += QStringLiteral("complete -c zqtheme -n %1 -a %2\n")
                        .arg(FishQuoted(seen), FishQuoted(CommandNames().join(QLatin1Char(' '))));
            break;
        }
    }
    return text;
}
