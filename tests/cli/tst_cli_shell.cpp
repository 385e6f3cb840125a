/*
 * Runs the zqtheme program and the shells bash, fish and zsh as child processes and compares their
 * output with expected text. Three groups of checks share the helpers at the top: the wording of
 * option errors, a theme read from standard input through "-", and the completion scripts in the
 * build's folder. The table-driven tests take their rows from the _data slot of the same name. The
 * upload file that the verify rows need is made once, before any row is built. The last completion
 * tests take their expectations from the program's own help text instead of a fixed list.
 */
#include "common/TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = TestHelpers::ProgramRun;
using TestHelpers::ExpectZqthemeFailure;
using TestHelpers::ReadBytes;
using TestHelpers::ThemeLineWithFields;
using TestHelpers::Zqtheme;
using TestHelpers::ZqthemeSetup;

const QString Candy = QStringLiteral("Internal - ZQ Candy");
const QString Smart = QStringLiteral("Internal - ZQ Smart");

QString CompletionFile(const QString& name)
{
    // ZQ_COMPLETIONS has to be a string literal set by the build, because QStringLiteral accepts
    // nothing else.
    return QDir(QStringLiteral(ZQ_COMPLETIONS)).filePath(name);
}

// The words bash's completion of zqtheme offers for the command line, COMP_WORDS and COMP_CWORD
// set as bash sets them when the cursor is at the end of the last word. Run in the folder given,
// so that file names come from there.
QStringList BashCompletes(const QStringList& words, const QString& folder)
{
    // The first argument is the completion file; shift drops it, so the remaining arguments become
    // COMP_WORDS. For the words zqtheme and ch the array has two entries and COMP_CWORD is 2 - 1 =
    // 1, the index of ch. A script that cannot be sourced ends in exit code 3 instead of an empty
    // reply.
    QString script = QStringLiteral("source \"$1\" || exit 3; shift; COMP_WORDS=(\"$@\"); "
                                    "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zqtheme; "
                                    "printf '%s\\n' \"${COMPREPLY[@]}\"");
    QProcess bash;
    bash.setWorkingDirectory(folder);
    // With -c, the argument after the script becomes $0, so the extra "bash" is what makes the
    // completion file $1. The words travel as separate arguments and need no quoting, even when
    // one is empty or holds a space.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"),
                           QStringLiteral("-c"), script, QStringLiteral("bash"),
                           CompletionFile(QStringLiteral("zqtheme"))} +
                   words);
    // A shell that does not start or takes over 30 seconds lands here as well. The marker entry
    // keeps a failure apart from an empty list, which several rows expect as the right answer.
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0) {
        qWarning("bash: %s", bash.readAllStandardError().constData());
        return {QStringLiteral("<bash failed>")};
    }
    // With an empty COMPREPLY, printf still prints one newline; skipping empty parts turns that
    // into an empty list.
    QStringList replies = QString::fromUtf8(bash.readAllStandardOutput())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorting makes the comparison independent of the order in which the shell offers its replies,
    // so expected lists must be written in sorted order.
    replies.sort();
    return replies;
}

// What fish's completion of zqtheme offers for the command line, without the descriptions. Only the
// build's folder is fish's completion path, so that no zqtheme.fish of the machine's joins in.
QStringList FishCompletes(const QString& commandLine, const QString& folder)
{
    QProcess fish;
    fish.setWorkingDirectory(folder);
    // The arguments after the script arrive as $argv, counted from 1: the completion folder, the
    // script to source, then the command line. The "and" links stop the chain at the first step
    // that fails, which leaves a non-zero exit code for the check below.
    fish.start(QStringLiteral("fish"),
               {QStringLiteral("--no-config"), QStringLiteral("-c"),
                QStringLiteral("set fish_complete_path $argv[1]; and source $argv[2]; and "
                               "complete -C $argv[3]"),
                QStringLiteral(ZQ_COMPLETIONS), CompletionFile(QStringLiteral("zqtheme.fish")),
                commandLine});
    if (!fish.waitForFinished(30000) || fish.exitCode() != 0) {
        qWarning("fish: %s", fish.readAllStandardError().constData());
        return {QStringLiteral("<fish failed>")};
    }
    QStringList replies;
    // fish puts a tab between a candidate and its description. The section before the first tab is
    // the candidate, and a line without a tab is kept whole.
    for (const QString& line : QString::fromUtf8(fish.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        replies << line.section(QLatin1Char('\t'), 0, 0);
    replies.sort();
    return replies;
}

// The command names of the --help listing.
QStringList HelpCommands()
{
    // Exactly two spaces must stand before the name: on a line indented further, the third
    // character is a space and the pattern does not match.
    static const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+)\\b"));
    const QStringList lines =
        QString::fromUtf8(Zqtheme({QStringLiteral("--help")}).out).split(QLatin1Char('\n'));
    QStringList commands;
    // If the heading is missing, indexOf gives -1 and i starts at 0, so the i > 0 test ends the
    // loop at once and the list stays empty. Otherwise reading begins on the line after the
    // heading and stops at the first blank line.
    for (qsizetype i = lines.indexOf(QStringLiteral("Commands:")) + 1;
         i > 0 && i < lines.size() && !lines[i].isEmpty(); ++i) {
        if (const QRegularExpressionMatch match = commandLine.match(lines[i]); match.hasMatch())
            commands << match.captured(1);
    }
    commands.sort();
    return commands;
}

// The options of a command's usage line, as `zqtheme help COMMAND` prints it, with --help and
// --version, which every command takes.
QStringList UsageOptions(const QString& command)
{
    const QString usage = QString::fromUtf8(Zqtheme({QStringLiteral("help"), command}).out);
    // The lookbehind rejects a hyphen that follows a word character or another hyphen, so a word
    // such as "read-only" does not yield an option "-o".
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z0-9-]*)"));
    QStringList options{QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("-h"),
                        QStringLiteral("-v")};
    // The usage line and its continuation lines, up to the blank line before the description.
    const QString synopsis = usage.left(usage.indexOf(QStringLiteral("\n\n")));
    for (const QRegularExpressionMatch& match : option.globalMatch(synopsis)) {
        // An option may stand in the synopsis more than once or be one of the four already listed.
        // The result is compared entry by entry with a shell's replies, so a duplicate would make
        // the lists differ.
        if (!options.contains(match.captured(1)))
            options << match.captured(1);
    }
    // -o PNG stands for --output too.
    if (options.contains(QStringLiteral("-o")))
        options << QStringLiteral("--output");
    options.sort();
    return options;
}

} // namespace

class TestCliShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionErrorsInTheToolsOwnForm_data();
    void optionErrorsInTheToolsOwnForm();
    void standardInputIsASource_data();
    void standardInputIsASource();
    void standardInputRefuses_data();
    void standardInputRefuses();
    void bashCompletes_data();
    void bashCompletes();
    void fishCompletes_data();
    void fishCompletes();
    void completionsOfferEveryCommandAndOption();
    void zshCompletionParses();

private:
    // An upload file of ZQ Candy and ZQ Smart, for verify.
    QTemporaryDir m_uploads;
    // Full path of the file inside m_uploads, set by initTestCase. It stays usable only as long as
    // m_uploads lives, since QTemporaryDir removes its folder when destroyed.
    QString m_upload;
};

// Qt Test calls this once before the other slots, and a failure here keeps them from running.
void TestCliShell::initTestCase()
{
    QVERIFY(m_uploads.isValid());
    const Run run = Zqtheme({QStringLiteral("upload"), Candy, Smart, m_uploads.path()});
    QCOMPARE(run.exitCode, 0);
    // The file name follows the order of the themes on the command line, Candy before Smart. The
    // upload row of standardInputIsASource expects the same name.
    m_upload = m_uploads.filePath(QStringLiteral("Colour Theme - ZQ Candy - ZQ Smart.ccr"));
    QVERIFY(QFile::exists(m_upload));
}

void TestCliShell::optionErrorsInTheToolsOwnForm_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("unknown long option")
        << QStringList{"builtins", "--bogus"} << QByteArray("zqtheme: unknown option \"--bogus\"");
    QTest::newRow("unknown option before the command")
        << QStringList{"--colourful", "line", Smart}
        << QByteArray("zqtheme: unknown option \"--colourful\"");
    QTest::newRow("unknown short option")
        << QStringList{"check", Smart, "-z"} << QByteArray("zqtheme: unknown option \"-z\"");
    // The message names the option only up to the equals sign: "--colour=red" is reported as
    // "--colour".
    QTest::newRow("unknown option with a value")
        << QStringList{"check", Smart, "--colour=red"}
        << QByteArray("zqtheme: unknown option \"--colour\"");
    QTest::newRow("value missing at the end")
        << QStringList{"render", Smart, "-o"} << QByteArray("zqtheme: option \"-o\" needs a value");
    // --daylight is a plain switch for check, so it does not swallow --nits as its value; the
    // complaint is about --nits, which has nothing after it.
    QTest::newRow("value missing after a long option")
        << QStringList{"check", Smart, "--daylight", "--nits"}
        << QByteArray("zqtheme: option \"--nits\" needs a value");
    QTest::newRow("value given to a switch")
        << QStringList{"check", Smart, "--json=yes"}
        << QByteArray("zqtheme: option \"--json\" takes no value");
    QTest::newRow("check's switch is render's value")
        << QStringList{"check", Smart, "--daylight=100"}
        << QByteArray("zqtheme: option \"--daylight\" takes no value");
    // The option is known, since render accepts --screen elsewhere in these tables, so the
    // expected message differs from the one for an unknown option.
    QTest::newRow("option of another command")
        << QStringList{"line", Smart, "--screen=2"}
        << QByteArray("zqtheme: option \"--screen\" does not apply to this command");
}

void TestCliShell::optionErrorsInTheToolsOwnForm()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Run run = Zqtheme(arguments);
    QVERIFY(ExpectZqthemeFailure(run, 2, message, true));
    // Adding the newline requires the message to be the complete first line of standard error; a
    // longer line that merely begins with it fails.
    QVERIFY2(run.err.startsWith(message + '\n'), run.err.constData());
}

void TestCliShell::standardInputIsASource_data()
{
    // Each command with "-" for a source, fed Candy's theme line, against the same command with
    // the built-in.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("withBuiltIn");
    QTest::addColumn<QString>("written"); // a file both runs write, compared byte for byte

    QTest::newRow("line") << QStringList{"line", "-"} << QStringList{"line", Candy} << QString();
    QTest::newRow("check with options")
        << QStringList{"check", Smart, "-", "--readable", "--meaning"}
        << QStringList{"check", Smart, Candy, "--readable", "--meaning"} << QString();
    // The two runs name the same block differently, by its text and by the number 6, so this row
    // also requires both spellings to give the same output.
    QTest::newRow("suggest") << QStringList{"suggest", "-", "Battery Block Normal"}
                             << QStringList{"suggest", Candy, "6"} << QString();
    QTest::newRow("export") << QStringList{"export", "-", "Sweet.thm"}
                            << QStringList{"export", Candy, "Sweet.thm"}
                            << QStringLiteral("Sweet.thm");
    // The first "-" is the source and the second the destination, so one command line uses both
    // meanings.
    QTest::newRow("export to standard output")
        << QStringList{"export", "-", "-"} << QStringList{"export", Candy, "-"} << QString();
    QTest::newRow("upload") << QStringList{"upload", "-", Smart, "."}
                            << QStringList{"upload", Candy, Smart, "."}
                            << QStringLiteral("Colour Theme - ZQ Candy - ZQ Smart.ccr");
    // Standard input can be consumed only once, yet both "-" arguments must stand for the theme
    // that was piped in.
    QTest::newRow("the same theme twice")
        << QStringList{"upload", "-", "-", "."} << QStringList{"upload", Candy, Candy, "."}
        << QStringLiteral("Colour Theme - ZQ Candy - ZQ Candy.ccr");
    QTest::newRow("fix") << QStringList{"fix", "-", "Fixed.thm"}
                         << QStringList{"fix", Candy, "Fixed.thm"} << QStringLiteral("Fixed.thm");
    QTest::newRow("verify") << QStringList{"verify", m_upload, "-", Smart}
                            << QStringList{"verify", m_upload, Candy, Smart} << QString();
    // The upload was made from Candy and then Smart, and here the order is swapped. The test
    // compares exit codes with the built-in run rather than with 0, so a command that reports a
    // difference can be a row too.
    QTest::newRow("verify finds a difference")
        << QStringList{"verify", m_upload, Smart, "-"}
        << QStringList{"verify", m_upload, Smart, Candy} << QString();
    QTest::newRow("render") << QStringList{"render", "-", "-o", "-", "--screen", "3"}
                            << QStringList{"render", Candy, "-o", "-", "--screen", "3"}
                            << QString();
}

void TestCliShell::standardInputIsASource()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, withBuiltIn);
    QFETCH(QString, written);

    // The line with the line end a text editor adds, then a second line longer than any theme
    // line, which the reader never reaches.
    const QByteArray line = Zqtheme({QStringLiteral("line"), Candy}).out;
    // Guards the chopped(1) below, which must remove the newline and not the last character of the
    // theme.
    QVERIFY(line.endsWith('\n'));
    // Each run gets its own folder, because both write a file of the same relative name and would
    // otherwise overwrite each other's result.
    QTemporaryDir fromInput;
    QTemporaryDir fromBuiltIn;
    QVERIFY(fromInput.isValid() && fromBuiltIn.isValid());
    // The filler is 1 << 17 = 131072 commas, twice the 65536 bytes that standardInputRefuses_data
    // gives as the limit for a first line.
    const Run run =
        Zqtheme(arguments, ZqthemeSetup()
                               .InFolder(fromInput.path())
                               .WithInput(line.chopped(1) + "\r\n" + QByteArray(1 << 17, ',')));
    const Run expected = Zqtheme(withBuiltIn, ZqthemeSetup().InFolder(fromBuiltIn.path()));
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.exitCode, expected.exitCode);
    if (!written.isEmpty()) {
        QCOMPARE(run.out, expected.out);
        const QByteArray file = ReadBytes(fromInput.filePath(written));
        // Two empty byte arrays would compare equal, so content is required before the comparison
        // means anything.
        QVERIFY(!file.isEmpty());
        QCOMPARE(file, ReadBytes(fromBuiltIn.filePath(written)));
        // Nothing else is left behind.
        QCOMPARE(QDir(fromInput.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{written});
    } else {
        QVERIFY(!run.out.isEmpty());
        QCOMPARE(run.out, expected.out);
    }
}

void TestCliShell::standardInputRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("nothing") << QStringList{"line", "-"} << QByteArray()
                             << QByteArray("cannot read a theme from standard input: it is empty");
    QTest::newRow("65 fields") << QStringList{"check", "-"} << ThemeLineWithFields(65) + '\n'
                               << QByteArray("the theme line on standard input has 65 fields; a "
                                             "theme needs 66");
    // The leading newline ends the first line at once, and that empty line counts as one field.
    // The complete 66-field line after it must not be used instead.
    QTest::newRow("an empty line first")
        << QStringList{"line", "-"} << "\n" + ThemeLineWithFields(66)
        << QByteArray("the theme line on standard input has 1 fields");
    QTest::newRow("NUL bytes") << QStringList{"line", "-"} << QByteArray(600, '\0')
                               << QByteArray("the theme line on standard input has 1 fields");
    // 1 << 20 = 1048576 commas without a newline: the refusal must be about the length, not about
    // the number of fields.
    QTest::newRow("an endless line")
        << QStringList{"line", "-"} << QByteArray(1 << 20, ',')
        << QByteArray("cannot read a theme from standard input: the first line is longer than "
                      "65536 bytes");
    QTest::newRow("upload of nothing")
        << QStringList{"upload", "-", Smart, "."} << QByteArray()
        << QByteArray("cannot read a theme from standard input: it is empty");
}

void TestCliShell::standardInputRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(ExpectZqthemeFailure(
        Zqtheme(arguments, ZqthemeSetup().InFolder(dir.path()).WithInput(input)), 2, message));
    // A refused command must leave no file behind, which matters most for the upload row, whose
    // target is this folder.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCliShell::bashCompletes_data()
{
    QTest::addColumn<QStringList>("words"); // the last one is the word being completed
    QTest::addColumn<QStringList>("replies");

    QTest::newRow("a command") << QStringList{"zqtheme", "ch"} << QStringList{"check"};
    QTest::newRow("options of check")
        << QStringList{"zqtheme", "check", "--r"} << QStringList{"--readable", "--reflectance"};
    QTest::newRow("options after a source")
        << QStringList{"zqtheme", "check", "Smart.thm", "--j"} << QStringList{"--json"};
    QTest::newRow("no option of another command")
        << QStringList{"zqtheme", "line", "--s"} << QStringList{};
    QTest::newRow("options before a command")
        << QStringList{"zqtheme", "--"} << QStringList{"--help", "--version"};
    QTest::newRow("a kind of colour vision")
        << QStringList{"zqtheme", "render", "Smart.thm", "--cvd", "t"} << QStringList{"tritanopia"};
    // The empty last word puts the cursor on a new word: five words give COMP_CWORD 4, right after
    // --screen. Deep Blue.thm lies in the folder, so offering files here would show up as a reply.
    QTest::newRow("a number takes no file")
        << QStringList{"zqtheme", "render", "Smart.thm", "--screen", ""} << QStringList{};
    // Replies are split at newlines only, so a name with a space stays one entry, and it is
    // expected without quotes or backslashes.
    QTest::newRow("a file with a space")
        << QStringList{"zqtheme", "check", "Deep"} << QStringList{"Deep Blue.thm"};
    QTest::newRow("the image to write") << QStringList{"zqtheme", "render", "Smart.thm", "-o", "De"}
                                        << QStringList{"Deep Blue.thm"};
    QTest::newRow("help names a command")
        << QStringList{"zqtheme", "help", "ve"} << QStringList{"verify"};
    QTest::newRow("builtins takes no file")
        << QStringList{"zqtheme", "builtins", ""} << QStringList{};
}

void TestCliShell::bashCompletes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, replies);
    QTemporaryDir dir;
    // The only file in the folder. Smart.thm in the rows does not exist there, so completing after
    // a source must not depend on that file being present.
    QVERIFY(TestHelpers::WriteBytes(dir.filePath(QStringLiteral("Deep Blue.thm")),
                                    ThemeLineWithFields(66, "Deep Blue")));
    QCOMPARE(BashCompletes(words, dir.path()), replies);
}

void TestCliShell::fishCompletes_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("replies");

    // The command line is a single string that fish splits itself; its last token is the one being
    // completed.
    QTest::newRow("a command") << "zqtheme ch" << QStringList{"check"};
    QTest::newRow("options of check")
        << "zqtheme check --r" << QStringList{"--readable", "--reflectance"};
    QTest::newRow("a kind of colour vision")
        << "zqtheme render Smart.thm --cvd t" << QStringList{"tritanopia"};
    QTest::newRow("a file") << "zqtheme check De" << QStringList{"Deep Blue.thm"};
    QTest::newRow("help names a command") << "zqtheme help ve" << QStringList{"verify"};
}

void TestCliShell::fishCompletes()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, replies);
    QTemporaryDir dir;
    QVERIFY(TestHelpers::WriteBytes(dir.filePath(QStringLiteral("Deep Blue.thm")),
                                    ThemeLineWithFields(66, "Deep Blue")));
    QCOMPARE(FishCompletes(commandLine, dir.path()), replies);
}

// The completions are written from the table that --help and the parser read: every command of
// --help is offered, and for each command exactly the options its usage shows.
void TestCliShell::completionsOfferEveryCommandAndOption()
{
    // The folder stays empty so that no file name can mix with the commands and options offered.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList commands = HelpCommands();
    // Without this check an empty command list would let the loop below pass without testing
    // anything.
    QVERIFY(commands.contains(QStringLiteral("check")));
    // The empty second word asks for everything that may stand in the command's place. The
    // trailing space in the fish line below does the same.
    QCOMPARE(BashCompletes({QStringLiteral("zqtheme"), QString()}, dir.path()), commands);
    QCOMPARE(FishCompletes(QStringLiteral("zqtheme "), dir.path()), commands);
    for (const QString& command : commands) {
        const QStringList options = UsageOptions(command);
        // A single hyphen is a prefix of short and long options alike, so the reply can be
        // compared with the full list from UsageOptions.
        QCOMPARE(
            BashCompletes({QStringLiteral("zqtheme"), command, QStringLiteral("-")}, dir.path()),
            options);
        const QStringList fishOptions =
            FishCompletes(QStringLiteral("zqtheme ") + command + QStringLiteral(" -"), dir.path());
        QCOMPARE(fishOptions, options);
    }
}

void TestCliShell::zshCompletionParses()
{
    QProcess zsh;
    // With -n zsh reads and parses the script without executing it, so this finds syntax errors
    // but says nothing about what is offered.
    zsh.start(QStringLiteral("zsh"),
              {QStringLiteral("-n"), CompletionFile(QStringLiteral("_zqtheme"))});
    QVERIFY2(zsh.waitForFinished(30000), "zsh did not run");
    QVERIFY2(zsh.exitCode() == 0, zsh.readAllStandardError().constData());
    const QByteArray script = ReadBytes(CompletionFile(QStringLiteral("_zqtheme")));
    // zsh's completion system looks for the #compdef tag on the first line to tie the file to a
    // command, so nothing may come before it.
    QVERIFY(script.startsWith("#compdef zqtheme\n"));
    // Looks for a case label per command, with exactly eight spaces before it and a newline after
    // the parenthesis; changing the indentation of the script breaks this check.
    for (const QString& command : HelpCommands())
        QVERIFY2(script.contains("        " + command.toUtf8() + ")\n"), qPrintable(command));
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included afterwards because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCliShell)
#include "tst_cli_shell.moc"
