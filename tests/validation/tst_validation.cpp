/*
 * Checks the colour distance rule at three levels: the distance and limit between two colours, the
 * evaluation of a whole theme, and the lines a run writes to the log. Theme tests start from a
 * passing theme and change chosen roles, so the failures they see come from that change. A pair
 * fails when its distance is below its limit. The tests also fix the order of the pairs, since
 * failed[n] belongs to report line n + 1, after the heading.
 */
#include "validation/ColourDistance.h"

#include "model/ThemeRecord.h"
#include "support/StatusLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

#include <cmath>

namespace {

// A theme that passes every pair: black background, white everywhere on top of it, and
// well-separated pairs for the three boxes.
ThemeColours PassingTheme()
{
    ThemeColours colours{};
    // White is the default, so a role that is not set below, including the text of the three
    // boxes, contrasts with its dark or red partner.
    colours.fill(MakeColour(255, 255, 255));
    colours[RoleIndex(ColourRole::Background)] = MakeColour(0, 0, 0);
    // White on pure red differs by 255 in green and 255 in blue, which gives sqrt(255^2 + 255) =
    // 255.5, well over the limit of 70.
    colours[RoleIndex(ColourRole::WarningBackground)] = MakeColour(255, 0, 0);
    colours[RoleIndex(ColourRole::InformationIconsBackground)] = MakeColour(0, 0, 0);
    colours[RoleIndex(ColourRole::CellErrorBackground)] = MakeColour(0, 0, 0);
    return colours;
}

} // namespace

class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so each such pair must keep matching names.
    void distanceAgainstBlack_data();
    void distanceAgainstBlack();
    void distanceIsSymmetric();
    void limitWhenOnlyGreenDiffers_data();
    void limitWhenOnlyGreenDiffers();
    void everyPairRow_data();
    void everyPairRow();
    void logLinesOfOneRun();
    void onlyBoxPairsFail();
    void backgroundPairsShareOneRole();
    void unnamedRolesNeverMatter();
    void builtInsAreValid();
    void runWritesItsLinesToTheLog();
};

void TestValidation::distanceAgainstBlack_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("fails");

    // Red and green differences count squared, while the blue difference goes under the root
    // unsquared: 65025 + 65025 + 255 = 130305, whose root is about 361.
    QTest::newRow("white") << 255 << 255 << 255 << std::sqrt(255.0 * 255 * 2 + 255) << 70.0
                           << false;
    QTest::newRow("pure blue, low limit") << 0 << 0 << 255 << std::sqrt(255.0) << 15.0 << false;
    // A distance equal to the limit still passes: sqrt(225) is exactly 15. One step less blue
    // gives sqrt(224) = 14.97 and fails.
    QTest::newRow("distance equals limit") << 0 << 0 << 225 << 15.0 << 15.0 << false;
    QTest::newRow("just below the limit") << 0 << 0 << 224 << std::sqrt(224.0) << 15.0 << true;
    // One step of red moves the limit from 15 to 70, so red 24 passes with a distance of 24 while
    // red 25 fails although it lies further from black.
    QTest::newRow("red 24: low limit") << 24 << 0 << 0 << 24.0 << 15.0 << false;
    QTest::newRow("red 25: high limit") << 25 << 0 << 0 << 25.0 << 70.0 << true;
    QTest::newRow("equal colours") << 0 << 0 << 0 << 0.0 << 15.0 << true;
}

void TestValidation::distanceAgainstBlack()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(double, distance);
    QFETCH(double, limit);
    QFETCH(bool, fails);

    const ColourValue black = MakeColour(0, 0, 0);
    const ColourValue other = MakeColour(r, g, b);
    QCOMPARE(ColourDistance(black, other), distance);
    QCOMPARE(DistanceLimit(black, other), limit);

    // The text role is paired with the black background in row 0. The rest of the theme passes, so
    // the verdict for the whole theme must follow this one row.
    ThemeColours colours = PassingTheme();
    colours[RoleIndex(ColourRole::GeneralForegroundText)] = other;
    const DistanceCheckResult result = EvaluateColourDistances(colours).result;
    QCOMPARE(result.failed[0], fails);
    QCOMPARE(result.valid, !fails);
}

void TestValidation::distanceIsSymmetric()
{
    // Red and blue rise from a to b while green falls, so a difference taken without its absolute
    // value would show up when the arguments are swapped.
    const ColourValue a = MakeColour(10, 200, 30);
    const ColourValue b = MakeColour(90, 20, 250);
    QCOMPARE(ColourDistance(a, b), ColourDistance(b, a));
    QCOMPARE(DistanceLimit(a, b), DistanceLimit(b, a));
    // Bits above the blue byte are no part of a colour.
    QCOMPARE(ColourDistance(a | 0xFF000000u, b), ColourDistance(a, b));
}

void TestValidation::limitWhenOnlyGreenDiffers_data()
{
    QTest::addColumn<int>("firstGreen");
    QTest::addColumn<int>("secondGreen");
    QTest::addColumn<double>("limit");

    QTest::newRow("24 in the second") << 0 << 24 << 15.0;
    QTest::newRow("24 in the first") << 24 << 0 << 15.0;
    QTest::newRow("25 in the second") << 0 << 25 << 70.0;
    QTest::newRow("25 in the first") << 25 << 0 << 70.0;
    // The limit looks at the sum of both greens, not at their difference: 12 and 12 have distance
    // 0 but sum to 24, which still gets 15, while 12 and 13 sum to 25 and get 70.
    QTest::newRow("12 and 12 make 24") << 12 << 12 << 15.0;
    QTest::newRow("12 and 13 make 25") << 12 << 13 << 70.0;
    QTest::newRow("13 and 12 make 25") << 13 << 12 << 70.0;
}

void TestValidation::limitWhenOnlyGreenDiffers()
{
    QFETCH(int, firstGreen);
    QFETCH(int, secondGreen);
    QFETCH(double, limit);

    // The equal blue of 77 adds nothing to the distance, and the 15.0 rows show that it does not
    // raise the limit either.
    const ColourValue first = MakeColour(0, firstGreen, 77);
    const ColourValue second = MakeColour(0, secondGreen, 77);
    QCOMPARE(DistanceLimit(first, second), limit);
    QCOMPARE(ColourDistance(first, second), double(qAbs(secondGreen - firstGreen)));
}

void TestValidation::everyPairRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("firstRole");
    QTest::addColumn<int>("secondRole");
    QTest::addColumn<QString>("line");

    // The first colour is (10, 20, 30), the second (40, 50, 60): distance sqrt(30^2 + 30^2 + 30)
    // = 42.78, limit 70, so the row fails.
    const QString numbers = QStringLiteral(" R 010 G 020 B 030 - %1 R 040 G 050 B 060 - "
                                           "Distance 43 - Limit 70");
    // Puts the first name before the numbers and the second in place of %1, giving the exact text
    // of one report line.
    const auto line = [&numbers](const char* first, const char* second) {
        return QString::fromLatin1(first) + numbers.arg(QString::fromLatin1(second));
    };
    QTest::newRow("1") << 0 << 0 << 1 << line("Main background", "Normal foreground");
    QTest::newRow("2") << 1 << 0 << 4 << line("Main background", "Icon frame");
    QTest::newRow("3") << 2 << 0 << 5 << line("Main background", "Battery master");
    QTest::newRow("4") << 3 << 0 << 6 << line("Main background", "Battery normal block");
    QTest::newRow("5") << 4 << 0 << 7 << line("Main background", "Battery conditional block");
    QTest::newRow("6") << 5 << 0 << 8 << line("Main background", "Scrubber normal block");
    QTest::newRow("7") << 6 << 0 << 9 << line("Main background", "Scrubber conditional block");
    QTest::newRow("8") << 7 << 0 << 14 << line("Main background", "Deco NST foreground");
    QTest::newRow("9") << 8 << 0 << 15 << line("Main background", "Deco TTS foreground");
    QTest::newRow("10") << 9 << 0 << 16 << line("Main background", "Menu parameter foreground");
    QTest::newRow("11") << 10 << 0 << 17 << line("Main background", "Menu annunciator foreground");
    // From here on a pair has a background of its own instead of role 0, and none of these six
    // roles occurs in the rows above.
    QTest::newRow("12") << 11 << 2 << 3 << line("Error background", "Error foreground");
    QTest::newRow("13") << 12 << 10 << 11
                        << line("Annunciator background", "Annunciator foreground");
    QTest::newRow("14") << 13 << 12 << 13 << line("Cell error background", "Cell error foreground");
}

void TestValidation::everyPairRow()
{
    QFETCH(int, row);
    QFETCH(int, firstRole);
    QFETCH(int, secondRole);
    QFETCH(QString, line);

    ThemeColours colours = PassingTheme();
    // In the first eleven rows this changes the shared background too, but the other texts stay
    // white at a distance of about 340, so they still pass and one row alone fails.
    colours[firstRole] = MakeColour(10, 20, 30);
    colours[secondRole] = MakeColour(40, 50, 60);
    const DistanceCheckReport report = EvaluateColourDistances(colours);
    QCOMPARE(report.lines.value(row + 1), line);
    for (int other = 0; other < DistanceCheckPairCount; ++other)
        QCOMPARE(report.result.failed[other], other == row);
    QVERIFY(!report.result.valid);
    // One failed row must reject both of its roles, the background as well as the foreground.
    const std::set<ColourRole> expected{ColourRole(firstRole), ColourRole(secondRole)};
    QVERIFY(RejectedRoles(report.result) == expected);
}

void TestValidation::logLinesOfOneRun()
{
    const ThemeTable& table = BuiltInThemes();
    const DistanceCheckReport report = EvaluateColourDistances(table[0].colours);
    // One heading and fourteen pairs.
    QCOMPARE(report.lines.size(), 15);
    QCOMPARE(report.lines[0], QStringLiteral("Colour Distance Checks"));
    QCOMPARE(report.lines[1],
             QStringLiteral("Main background R 000 G 000 B 000 - Normal foreground "
                            "R 255 G 255 B 255 - Distance 361 - Limit 70"));
    // Distances are logged rounded: sqrt(255) = 15.97 appears as 16. Blue on black also gets the
    // low limit of 15.
    QCOMPARE(report.lines[11],
             QStringLiteral("Main background R 000 G 000 B 000 - Menu annunciator "
                            "foreground R 000 G 000 B 255 - Distance 16 - Limit 15"));
    QCOMPARE(report.lines[14],
             QStringLiteral("Cell error background R 144 G 144 B 144 - Cell error "
                            "foreground R 255 G 255 B 255 - Distance 157 - Limit 70"));
    // An invalid theme logs every row just the same.
    ThemeColours grey{};
    // With one colour in each role the distances are all 0, so no pair passes.
    grey.fill(MakeColour(9, 99, 199));
    QCOMPARE(EvaluateColourDistances(grey).lines.size(), 15);
}

void TestValidation::onlyBoxPairsFail()
{
    ThemeColours colours = PassingTheme();
    // Giving the second role the colour of the first makes the distance 0. The rows before 11 use
    // none of these roles and keep passing.
    for (int row = 11; row < DistanceCheckPairCount; ++row) {
        const DistanceCheckPair& pair = DistanceCheckPairs[row];
        colours[RoleIndex(pair.second)] = colours[RoleIndex(pair.first)];
    }
    const DistanceCheckResult result = EvaluateColourDistances(colours).result;
    QVERIFY(!result.valid);
    for (int row = 0; row < DistanceCheckPairCount; ++row)
        QCOMPARE(result.failed[row], row >= 11);
    const std::set<ColourRole> expected{
        ColourRole::WarningBackground,          ColourRole::WarningText,
        ColourRole::InformationIconsBackground, ColourRole::InformationIconsForeground,
        ColourRole::CellErrorBackground,        ColourRole::CellErrorText};
    QVERIFY(RejectedRoles(result) == expected);
}

void TestValidation::backgroundPairsShareOneRole()
{
    ThemeColours colours = PassingTheme();
    // Black on the black background makes two rows fail that share the Background role. The result
    // is a set, so that role appears once: three roles, not four.
    colours[RoleIndex(ColourRole::GeneralForegroundText)] = MakeColour(0, 0, 0);
    colours[RoleIndex(ColourRole::SetpointIconsFrames)] = MakeColour(0, 0, 0);
    const DistanceCheckResult result = EvaluateColourDistances(colours).result;
    const std::set<ColourRole> expected{ColourRole::Background, ColourRole::GeneralForegroundText,
                                        ColourRole::SetpointIconsFrames};
    QVERIFY(RejectedRoles(result) == expected);
    QVERIFY(RejectedRoles(EvaluateColourDistances(PassingTheme()).result).empty());
}

void TestValidation::unnamedRolesNeverMatter()
{
    ThemeColours colours = PassingTheme();
    const DistanceCheckReport before = EvaluateColourDistances(colours);
    // These roles take the background colour, so a pair that compared one of them with the
    // background would have distance 0 and fail.
    for (int role = NamedRoleCount; role < ColourRoleCount; ++role)
        colours[role] = colours[RoleIndex(ColourRole::Background)];
    const DistanceCheckReport after = EvaluateColourDistances(colours);
    QCOMPARE(after.lines, before.lines);
    QVERIFY(after.result.valid);
}

void TestValidation::builtInsAreValid()
{
    const ThemeTable& table = BuiltInThemes();
    for (int slot = 0; slot < BuiltInThemeCount; ++slot)
        QVERIFY2(EvaluateColourDistances(table[slot].colours).result.valid,
                 qPrintable(table[slot].name));
}

void TestValidation::runWritesItsLinesToTheLog()
{
    QTemporaryDir dir;
    StatusLog log;
    log.StartIn(dir.path());
    ThemeColours colours{}; // all black: every pair fails, and every pair is still logged
    const DistanceCheckResult result = CheckColourDistances(colours, log);
    QVERIFY(!result.valid);
    // The second run goes to the same log and must be appended after the first, not replace it.
    CheckColourDistances(PassingTheme(), log);

    QFile file(log.LogPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two runs of 15 lines, each ended by a carriage return and line feed, give 30 pieces, and the
    // split adds an empty one after the last line feed. The second heading is therefore at index
    // 15.
    QCOMPARE(lines.size(), 31);
    QCOMPARE(lines[0], QByteArray("Colour Distance Checks\r"));
    QCOMPARE(lines[15], QByteArray("Colour Distance Checks\r"));
    QCOMPARE(lines[14], EvaluateColourDistances(colours).lines[14].toLatin1() + '\r');
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
