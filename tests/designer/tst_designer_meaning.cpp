/*
 * Drives a live designer window with simulated keys and clicks and checks what it says about the
 * meaning of colours, legibility in daylight and the display's figures. One document and one view
 * are opened before the first case and shared by the cases; init gives them a new document and the
 * first look, but merely checks that the display is back at its defaults. Cases therefore restore
 * the display and the profile values they changed. Edits go through the view or straight into the
 * document, and the results are read back from the readability list, the preview pixels, the
 * buttons and the stored settings. Expected colours come from calling the advice functions
 * directly, so the window is held to the same answers.
 */
#include "advice/ColourMeaning.h"
#include "advice/ColourSuggestion.h"
#include "advice/Daylight.h"
#include "common/DesignerFixture.h"
#include "common/TestHelpers.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "designer/DisplayDialog.h"
#include "designer/DisplaySettings.h"
#include "designer/PreviewAsChoice.h"
#include "designer/ReadabilityEntries.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenColours.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsLocation.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// RoleIndex turns a ColourRole into the int that Select, Chip, Label and EditedColours take as a
// role. As the results are constexpr, it must stay computable at compile time.
constexpr int BatteryBlockNormal = RoleIndex(ColourRole::BatteryBlockNormal);
constexpr int ScrubberNormal = RoleIndex(ColourRole::ScrubberNormal);
constexpr int CellErrorText = RoleIndex(ColourRole::CellErrorText);
constexpr int MenuItemText = RoleIndex(ColourRole::MenuItemText);

// The places of "Preview as" after the six colour views.
constexpr int DaylightChoice = 6;
// These are positions in the combo box, reached by as many Down presses in ChooseLook. An entry
// put in before them shifts both numbers.
constexpr int SunlightChoice = 7;

// This is the complete entry, compared for equality in displayDialogChangesFigureAndView and as a
// beginning elsewhere. It holds for the default display alone: another white or reflectance moves
// the figure and with it the place in brackets.
const QString SmartDaylight = QStringLiteral(
    "Legible in daylight up to 500 lx (an office): Cell error background - Cell error foreground");
// The finding quotes the role's colour, so a change of that colour in the built-in theme changes
// this text too. In ZQ Candy it is expected directly before the scrubber's finding.
const QString CandyBatteryNormal = QStringLiteral(
    "Battery Block Normal #ED3C96 is a warning colour (red) but shows a normal state");
const QString CandyScrubberNormal = QStringLiteral(
    "Scrubber Normal #FFDD00 is a caution colour (amber/yellow) but shows a normal state");
const QString ColourBlindMenuItem = QStringLiteral(
    "Menu Item Text #FFDD00 shares the warning banner's colour family (amber/yellow)");

// Stands in for the findings when there are none, so a list without anything to mend still has two
// entries: this one and the daylight entry.
const QString NothingToMend =
    QStringLiteral("Every pair is readable and every colour keeps its meaning.");

const QString WhiteKey = QStringLiteral("Settings/Display White");
// Stored as text in percent, while the model holds a fraction: "2" in the profile is 0.02 in
// Display().reflectance.
const QString ReflectanceKey = QStringLiteral("Settings/Display Reflectance");

// Tells whether the key exists, not what it holds: a default value that was written counts as
// stored.
bool Stored(const QString& key)
{
    return UserSettings(ProfileOrganization, ProfileApplication).contains(key);
}

} // namespace

// QObject has to be the first base for moc. Qt Test runs the private slots in the order of their
// declaration, calls init before every case and every data row, and takes a slot ending in _data
// as the table for its namesake. The order matters here because the profile lives on from one case
// to the next.
class TestDesignerMeaning : public QObject, private TestHelpers::DesignerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void entriesOfBuiltIns_data();
    void entriesOfBuiltIns();
    void themeWithNothingToMendSaysSo();
    void themeLegibleNowhereSaysSo();
    void listKeepsItsPlaceAcrossPicks();
    void entryClickSelectsItsRole_data();
    void entryClickSelectsItsRole();
    void suggestMendsMeaningInOneStep_data();
    void suggestMendsMeaningInOneStep();
    void suggestSaysWhenNothingKeepsMeaning();
    void daylightPlaces_data();
    void daylightPlaces();
    void luxIsWrittenForPeople_data();
    void luxIsWrittenForPeople();
    void daylightViewsLightEverySlot_data();
    void daylightViewsLightEverySlot();
    void daylightLeavesWhiteAlone();
    void daylightViewIsRemembered();
    void displayDialogChangesFigureAndView();
    void escapeInDisplayDialogChangesNothing();
    void storedDisplayIsRead_data();
    void storedDisplayIsRead();
    void newControlsAreNamed();

private:
    QStringList Entries() const;
    // The entry that starts with the text; null when there is none.
    QListWidgetItem* EntryStartingWith(const QString& text) const;
    void ClickEntry(QListWidgetItem* item);
    void ChooseLook(int index);
    // The screen's background just inside its bottom-left corner, in each of the six slots.
    QList<QColor> SlotBackgrounds() const;
    // Opens the Display dialog with a click on its button.
    DisplayDialog* OpenDisplayDialog();
    static void TypeInto(QAbstractSpinBox* box, const QString& text);

    // QTemporaryDir deletes its folder when destroyed. As a member it outlasts cleanupTestCase, so
    // the folder is still there while the designer closes.
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

// The settings folder has to be in place before OpenDesigner, because a view takes its look and
// its display from the profile when it is built. If a check fails here, Qt Test runs none of the
// cases.
void TestDesignerMeaning::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_settingsDir = TestHelpers::FolderWithOwnSettings();
    QVERIFY(m_settingsDir);
    QVERIFY(OpenDesigner());
}

void TestDesignerMeaning::cleanupTestCase()
{
    CloseDesigner();
}

// Every case starts on a new default document, previewed as chosen, on the default display.
void TestDesignerMeaning::init()
{
    QVERIFY(m_document->OnFileNew());
    ChooseLook(0);
    // The display is checked, not reset. A case that leaves another white or reflectance behind
    // makes the next one fail here, before its own figures can mislead.
    QCOMPARE(m_view->Display().white, DefaultDisplayWhite);
    QCOMPARE(m_view->Display().reflectance, DefaultDisplayReflectance);
}

// Returns copies of the texts from top to bottom, so a list taken before an edit can be compared
// with one taken after it.
QStringList TestDesignerMeaning::Entries() const
{
    QStringList entries;
    const QListWidget* list = m_view->ReadabilityList();
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

// Searches from the top and returns the first match. The item belongs to the list, and entries
// come and go with the colours, so copy its text before changing a colour if it is needed later.
QListWidgetItem* TestDesignerMeaning::EntryStartingWith(const QString& text) const
{
    const QListWidget* list = m_view->ReadabilityList();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(text))
            return list->item(row);
    }
    return nullptr;
}

void TestDesignerMeaning::ClickEntry(QListWidgetItem* item)
{
    QListWidget* list = m_view->ReadabilityList();
    // Scrolling comes first: the rectangle of an entry that is out of sight lies outside the
    // viewport, and a click at its centre would miss it.
    list->scrollToItem(item);
    // visualItemRect counts from the viewport's corner, and the viewport is the widget that
    // receives the mouse in an item view, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// As a user does it: the combo box takes the focus and the arrow keys walk to the entry.
void TestDesignerMeaning::ChooseLook(int index)
{
    PreviewAsChoice* choice = m_view->PreviewAs();
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    // Home goes to the first entry whatever was chosen before, so the number of Down presses
    // equals the index: 7 presses end on SunlightChoice.
    for (int step = 0; step < index; ++step)
        QTest::keyClick(choice, Qt::Key_Down);
    // A failed comparison in a helper returns from the helper alone. The case is marked as failed,
    // but its remaining lines still run.
    QCOMPARE(choice->currentIndex(), index);
}

QList<QColor> TestDesignerMeaning::SlotBackgrounds() const
{
    // One picture serves all slots, so the colours compared with each other come from the same
    // moment.
    const QImage form = m_view->Form()->grab().toImage();
    QList<QColor> backgrounds;
    for (int slot = 0; slot < CZQTesselThemeDesignerView::SlotCount; ++slot) {
        const PreviewSlot& preview = m_view->Slot(slot);
        // At scale 1 the screen is 240 high and the sample lies at (1, 238) from the slot's
        // origin; at scale 0.5 it lies at (1, 118). The distance of two rows keeps it off the edge
        // after the height is cut to a whole number.
        const int height = int(240 * preview.scale);
        backgrounds << form.pixelColor(preview.origin + QPoint(1, height - 2));
    }
    return backgrounds;
}

// The click returns while the dialog is still open, which lets the caller type into it and watch
// the main window. Null means that no dialog opened or that it was not exposed in time, so callers
// check the result first.
DisplayDialog* TestDesignerMeaning::OpenDisplayDialog()
{
    QTest::mouseClick(m_view->DisplayButton(), Qt::LeftButton);
    DisplayDialog* dialog = m_view->DisplayEditor();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Replaces the box's number as typed, one key at a time.
void TestDesignerMeaning::TypeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    // With the old number selected, the first key replaces it. Otherwise the new digits would join
    // the old ones.
    box->selectAll();
    // The box may take on numbers in between, 1, 10 and 100 on the way to 1000, so results are
    // worth reading only after the last key.
    QTest::keyClicks(box, text);
}

void TestDesignerMeaning::entriesOfBuiltIns_data()
{
    // Qt Test stores a plain string literal in a data row as a QString, which is why literals fit
    // the QString columns. The type named in each QFETCH must match its column.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("meaning");
    QTest::addColumn<QString>("daylight"); // the start of the last entry

    // This is the one row that fixes the daylight figure; the other rows pin down just the
    // beginning of that entry.
    QTest::newRow("ZQ Smart") << "ZQ Smart" << QStringList() << SmartDaylight;
    QTest::newRow("ZQ Colour Blind")
        << "ZQ Colour Blind" << QStringList{ColourBlindMenuItem} << "Legible in daylight up to ";
    QTest::newRow("ZQ Candy") << "ZQ Candy" << QStringList{CandyBatteryNormal, CandyScrubberNormal}
                              << "Legible in daylight up to ";
    for (const char* monochrome :
         {"ZQ Monochrome Black", "ZQ Monochrome White", "ZQ Monochrome Green"}) {
        QTest::newRow(monochrome) << monochrome << QStringList() << "Legible in daylight up to ";
    }
}

// The readability lines first, then the meaning findings, then the one daylight entry, as the
// command line orders them.
void TestDesignerMeaning::entriesOfBuiltIns()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, meaning);
    QFETCH(QString, daylight);

    m_document->SelectBuiltInTheme(theme);
    const QStringList entries = Entries();
    QVERIFY(!entries.isEmpty());
    QVERIFY2(entries.last().startsWith(daylight), qPrintable(entries.last()));
    // Together with the check of the last entry, this rules out a second daylight line further up.
    QCOMPARE(entries.filter(QStringLiteral("Legible in daylight")).size(), 1);
    // What is left is split from its end. With two expected findings, the last two lines must be
    // exactly those; with none, mid returns an empty list, which equals the empty expectation. An
    // unexpected finding stays in the front part and fails the check on how those lines begin.
    const QStringList before = entries.mid(0, entries.size() - 1);
    QCOMPARE(before.mid(before.size() - meaning.size()), meaning);
    for (const QString& line : before.mid(0, before.size() - meaning.size()))
        QVERIFY2(line.startsWith(QStringLiteral("Hard to ")) || line == NothingToMend,
                 qPrintable(line));
}

void TestDesignerMeaning::themeWithNothingToMendSaysSo()
{
    // ZQ Colour Blind reads well; a white menu text no longer shares the banner's amber.
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Colour Blind"));
    Select(MenuItemText);
    Pick(QColor(255, 255, 255));
    // The white text removes the single finding and the summary moves into its place, so the count
    // stays at 2 although the first entry is a different one.
    const QStringList entries = Entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0), NothingToMend);
    QVERIFY(entries.at(1).startsWith(QStringLiteral("Legible in daylight up to ")));

    // The first entry is only there to be read: a click on it selects nothing.
    QListWidgetItem* summary = m_view->ReadabilityList()->item(0);
    QVERIFY(!(summary->flags() & Qt::ItemIsSelectable));
    // The missing flag alone does not prove that a click is harmless: the role chosen earlier must
    // survive it, and the list must not show a selection.
    ClickEntry(summary);
    QCOMPARE(m_document->SelectedRole(), MenuItemText);
    QVERIFY(m_view->ReadabilityList()->selectedItems().isEmpty());
}

// Role 0 keeps its black, and the other named roles become one grey. By the usual contrast formula
// that grey reaches about 1.1:1 on black and 1:1 against itself, far below any reading target. The
// daylight entry then changes its wording and, having no pair to name, cannot be selected.
void TestDesignerMeaning::themeLegibleNowhereSaysSo()
{
    // Dark grey on black everywhere: no pair reaches its target, even in the dark.
    for (int role = 1; role < NamedRoleCount; ++role)
        m_document->SetColour(role, MakeColour(16, 16, 16));
    // The colours went straight into the document and not through Pick, so the view is told to
    // refresh before its list is read.
    m_view->OnUpdate(CZQTesselThemeDesignerDoc::View::None);
    const QStringList entries = Entries();
    QCOMPARE(entries.last(),
             QStringLiteral("Not legible in daylight: no pair is legible even in the dark"));
    QListWidgetItem* daylight = m_view->ReadabilityList()->item(entries.size() - 1);
    QVERIFY(!(daylight->flags() & Qt::ItemIsSelectable));
    // The selection is noted and compared, so the check holds whether or not a role is selected at
    // this point.
    const int selected = m_document->SelectedRole();
    ClickEntry(daylight);
    QCOMPARE(m_document->SelectedRole(), selected);
}

// A diver who scrolled down to the daylight entry keeps it in view while trying colours.
void TestDesignerMeaning::listKeepsItsPlaceAcrossPicks()
{
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Candy"));
    Select(RoleIndex(ColourRole::GeneralForegroundText));
    QListWidget* list = m_view->ReadabilityList();
    const QScrollBar* bar = list->verticalScrollBar();
    list->scrollToBottom();
    const int bottom = bar->value();
    // If the whole list fitted its viewport, it could not scroll and the checks below would prove
    // nothing.
    QVERIFY(bottom > 0);
    // Looks up the last entry on each call, because the picks change the number of entries. The
    // entry counts as in view only if it lies completely inside the viewport.
    const auto daylightInView = [list] {
        const QListWidgetItem* last = list->item(list->count() - 1);
        const QRect place = list->visualItemRect(last);
        return last->text().startsWith(QStringLiteral("Legible in daylight")) && place.top() >= 0 &&
               place.bottom() < list->viewport()->height();
    };
    QVERIFY(daylightInView());

    // Black text on black adds an entry at the top; the list stays where it was.
    Pick(QColor(0, 0, 0));
    QCoreApplication::processEvents(); // the list lays out its entries late
    QVERIFY(Entries().first().startsWith(QStringLiteral("Hard to read: Main background - Normal")));
    // The scroll value is kept, not the distance from the end. With one more entry above, the same
    // value no longer means the bottom.
    QCOMPARE(bar->value(), bottom);
    // White takes it away again, and the daylight entry is in view as before.
    Pick(QColor(255, 255, 255));
    QCoreApplication::processEvents();
    // With the extra entry gone, the unchanged value is the maximum again.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(daylightInView());
}

void TestDesignerMeaning::entryClickSelectsItsRole_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("role");

    // The entry text must belong to the theme in the same row, or EntryStartingWith finds nothing
    // and the case stops there.
    QTest::newRow("meaning: battery") << "ZQ Candy" << CandyBatteryNormal << BatteryBlockNormal;
    QTest::newRow("meaning: scrubber") << "ZQ Candy" << CandyScrubberNormal << ScrubberNormal;
    QTest::newRow("meaning: menu text") << "ZQ Colour Blind" << ColourBlindMenuItem << MenuItemText;
    // The daylight entry selects the colour drawn on top in its row.
    QTest::newRow("daylight") << "ZQ Smart" << SmartDaylight << CellErrorText;
}

void TestDesignerMeaning::entryClickSelectsItsRole()
{
    QFETCH(QString, theme);
    QFETCH(QString, entry);
    QFETCH(int, role);

    // The theme is chosen before the screen, so the click on the entry is the last thing that can
    // change the role or the large screen.
    m_document->SelectBuiltInTheme(theme);
    // Start on the last screen.
    ClickForm(m_view->Slot(5).placeholder.center());
    QListWidgetItem* item = EntryStartingWith(entry);
    QVERIFY(item);
    ClickEntry(item);
    QCOMPARE(m_document->SelectedRole(), role);
    QCOMPARE(m_view->Caption()->text(), RoleLabel(role));
    // Asks whether the role can be seen on the large screen instead of expecting a certain screen
    // number, since a marker may be shown on several screens.
    QVERIFY(RoleMarkers()[role].IsShownOn(m_view->LargeScreen()));
    QVERIFY(m_view->ColourBar()->isEnabled());
    QCOMPARE(m_view->ColourBar()->CurrentColour(), ThemeColour(m_document->EditedColours()[role]));
}

// The rows cover both kinds of finding: a normal state in an alarm colour, and a text in the
// banner's colour family.
void TestDesignerMeaning::suggestMendsMeaningInOneStep_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("role");

    QTest::newRow("Candy battery") << "ZQ Candy" << CandyBatteryNormal << BatteryBlockNormal;
    QTest::newRow("Candy scrubber") << "ZQ Candy" << CandyScrubberNormal << ScrubberNormal;
    QTest::newRow("Colour Blind menu text")
        << "ZQ Colour Blind" << ColourBlindMenuItem << MenuItemText;
}

void TestDesignerMeaning::suggestMendsMeaningInOneStep()
{
    QFETCH(QString, theme);
    QFETCH(QString, entry);
    QFETCH(int, role);

    m_document->SelectBuiltInTheme(theme);
    QListWidgetItem* item = EntryStartingWith(entry);
    QVERIFY(item);
    // Copied now, because the entry itself disappears with the fix.
    const QString finding = item->text();
    ClickEntry(item);
    QCOMPARE(m_document->SelectedRole(), role);
    const ThemeColours before = m_document->EditedColours();
    const QStringList entriesBefore = Entries();
    // Computed from the same colours and role that the button will use, so the click must give
    // exactly this colour. The check after it makes sure that there is a fix at all.
    const ReadableSuggestion expected = SuggestMeaningfulColour(before, role);
    QVERIFY(expected);
    // The search waits for the click.
    QPushButton* suggest = m_view->SuggestButton();
    QVERIFY(suggest->isEnabled());
    // For the same reason the tooltip names the role and the promise, but no colour yet.
    QCOMPARE(suggest->toolTip(),
             QStringLiteral("Use the nearest colour the handset shows with which %1 keeps its "
                            "meaning and every pair of it passes and is readable")
                 .arg(RoleLabel(role)));
    const int undoCount = m_document->UndoCount();

    QTest::mouseClick(suggest, Qt::LeftButton);

    QCOMPARE(m_document->EditedColours()[role], expected.colour);
    QCOMPARE(m_document->UndoCount(), undoCount + 1);
    QVERIFY(m_document->IsThemeValid());
    // Looks for any finding on the role, not just the old one: a colour that cured one fault and
    // caused another would fail here.
    for (const MeaningFinding& left : AssessMeaning(m_document->EditedColours()).findings)
        QVERIFY(left.role != role);
    // The finding is gone and nothing new is found; only the daylight figure may move.
    QStringList others = entriesBefore;
    // Builds the expected list from the old one. For ZQ Colour Blind, finding and daylight shrink
    // to daylight alone, so the summary goes in front and the size is 2 again. For ZQ Candy the
    // other finding remains and no summary is expected.
    others.removeOne(finding);
    if (others.size() == 1)
        others.prepend(NothingToMend);
    const QStringList after = Entries();
    QCOMPARE(after.size(), others.size());
    // The last entry is left out on both sides, because a new colour may change the weakest pair
    // and so the figure.
    QCOMPARE(after.mid(0, after.size() - 1), others.mid(0, others.size() - 1));
    QVERIFY(!suggest->isEnabled());

    m_view->OnEditUndo();
    QCOMPARE(m_document->EditedColours(), before);
    // After the undo even the daylight entry must match, as the colours are the same as before.
    QCOMPARE(Entries(), entriesBefore);
    QVERIFY(suggest->isEnabled());
}

// A banner whose only readable alarm colours are taken by other roles cannot be mended: the
// click changes nothing and the button says why.
void TestDesignerMeaning::suggestSaysWhenNothingKeepsMeaning()
{
    // The two colours set below build the dead end on top of a theme that otherwise has one
    // finding. They go into the document directly, hence the call of OnUpdate before the list is
    // read.
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Colour Blind"));
    constexpr int WarningBackground = RoleIndex(ColourRole::WarningBackground);
    m_document->SetColour(WarningBackground, MakeColour(0x01, 0xF9, 0x1D));
    m_document->SetColour(RoleIndex(ColourRole::BatteryMasterFrame), MakeColour(0x6E, 0x0F, 0x5C));
    m_view->OnUpdate(CZQTesselThemeDesignerDoc::View::None);
    // The text quotes the banner's colour as set above: 0x01, 0xF9, 0x1D is written #01F91D.
    const QString finding =
        QStringLiteral("Warning Background #01F91D is a green colour but is the warning banner");
    ClickEntry(EntryStartingWith(finding));
    QCOMPARE(m_document->SelectedRole(), WarningBackground);
    QPushButton* suggest = m_view->SuggestButton();
    // The button is on although no fix exists, because the search has not run yet. The click finds
    // that out and turns it off.
    QVERIFY(suggest->isEnabled());
    const ThemeColours before = m_document->EditedColours();
    const int undoCount = m_document->UndoCount();

    QTest::mouseClick(suggest, Qt::LeftButton);

    QCOMPARE(m_document->EditedColours(), before);
    // A search without a result must not leave an empty undo step.
    QCOMPARE(m_document->UndoCount(), undoCount);
    QVERIFY(!suggest->isEnabled());
    QCOMPARE(suggest->toolTip(), QStringLiteral("No colour can fix Warning Background: no device "
                                                "colour for Warning Background keeps its meaning "
                                                "while every pair of it stays readable"));
    QVERIFY(EntryStartingWith(finding));
    // Selected again, the role is still known to have no fix.
    Select(0);
    // Going to another role and back would turn the button on again if the failed search were
    // forgotten.
    Select(WarningBackground);
    QVERIFY(!suggest->isEnabled());
}

// The pairs of rows stand on both sides of each limit, one hundred apart, which is the step the
// figure is written in. A limit belongs to the brighter place: 900 is still an office, 1000 is
// already overcast daylight.
void TestDesignerMeaning::daylightPlaces_data()
{
    QTest::addColumn<int>("lux");
    QTest::addColumn<QString>("place");

    QTest::newRow("0") << 0 << "an office";
    QTest::newRow("900") << 900 << "an office";
    QTest::newRow("1000") << 1000 << "overcast daylight";
    QTest::newRow("9900") << 9900 << "overcast daylight";
    QTest::newRow("10000") << 10000 << "shade on a sunny day";
    QTest::newRow("19900") << 19900 << "shade on a sunny day";
    QTest::newRow("20000") << 20000 << "sunlight";
    QTest::newRow("100000") << 100000 << "sunlight";
}

void TestDesignerMeaning::daylightPlaces()
{
    QFETCH(int, lux);
    QFETCH(QString, place);
    QCOMPARE(DaylightPlace(lux), place);
}

// The locale decides how thousands are grouped, with a comma in US English and a point in German.
// Below a thousand there is nothing to group, and the unit stays the same.
void TestDesignerMeaning::luxIsWrittenForPeople_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("lux");
    QTest::addColumn<QString>("text");

    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 2200.0
                             << "2,200 lx";
    QTest::newRow("English, below a thousand")
        << QLocale(QLocale::English, QLocale::UnitedStates) << 500.0 << "500 lx";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 100000.0
                            << "100.000 lx";
    // Without a translation the designer speaks English, whatever the machine's own locale.
    QTest::newRow("spoken") << SpokenLocale() << 17600.0 << "17,600 lx";
}

void TestDesignerMeaning::luxIsWrittenForPeople()
{
    QFETCH(QLocale, locale);
    QFETCH(double, lux);
    QFETCH(QString, text);
    QCOMPARE(LuxText(lux, locale), text);
}

void TestDesignerMeaning::daylightViewsLightEverySlot_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<double>("lux");

    // The row's name is also expected data: the case compares it with the text of the combo box,
    // so it must match the entry letter for letter.
    QTest::newRow("Daylight (10,000 lx)") << DaylightChoice << 10000.0;
    QTest::newRow("Sunlight (100,000 lx)") << SunlightChoice << 100000.0;
}

// The daylight views draw every slot as the theme looks in that light; back in a dark room, the
// previews draw exactly what they drew before.
void TestDesignerMeaning::daylightViewsLightEverySlot()
{
    QFETCH(int, choice);
    QFETCH(double, lux);

    const QImage dark = m_view->Form()->grab().toImage();
    const QList<QColor> black(CZQTesselThemeDesignerView::SlotCount, QColor(0, 0, 0));
    // Shows that the slots start out black, so a lighter colour later can come only from the
    // chosen light.
    QCOMPARE(SlotBackgrounds(), black);

    ChooseLook(choice);
    QCOMPARE(m_view->PreviewAs()->currentText(), QString::fromLatin1(QTest::currentDataTag()));
    const QColor lit = ThemeColour(DaylightColour(MakeColour(0, 0, 0), lux));
    // Guards the comparison after it: if the light left black almost unchanged, a view that
    // ignored daylight could still pass.
    QVERIFY(lit.lightness() > 50);
    QCOMPARE(SlotBackgrounds(), QList<QColor>(CZQTesselThemeDesignerView::SlotCount, lit));
    // The chips keep the colours as chosen.
    QCOMPARE(m_view->Chip(0)->BackgroundColour(), QColor(0, 0, 0));

    ChooseLook(0);
    // Compares the whole form, not just the samples. This works because init also ended with
    // ChooseLook(0), so focus and look are the same in both pictures.
    QCOMPARE(m_view->Form()->grab().toImage(), dark);
}

// Daylight cannot lighten white any further: a white screen draws the same in any light.
void TestDesignerMeaning::daylightLeavesWhiteAlone()
{
    m_document->SelectBuiltInTheme(QStringLiteral("ZQ Monochrome White"));
    const QList<QColor> white(CZQTesselThemeDesignerView::SlotCount, QColor(255, 255, 255));
    QCOMPARE(SlotBackgrounds(), white);
    ChooseLook(SunlightChoice);
    QCOMPARE(SlotBackgrounds(), white);
}

void TestDesignerMeaning::daylightViewIsRemembered()
{
    ChooseLook(SunlightChoice);
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    // A second view stands for the next start of the program. It is built while the first is still
    // open, so the choice must reach the profile when it is made, not when the window closes.
    const CZQTesselThemeDesignerView next(document);
    QCOMPARE(next.PreviewAs()->currentIndex(), SunlightChoice);
    QCOMPARE(next.PreviewAs()->Look().lux, PreviewAsChoice::SunlightLux);
    // A light view is the normal colour view plus a lux value, so View() alone cannot tell it from
    // the first entry. Look().lux makes the difference.
    QCOMPARE(next.PreviewAs()->View(), ColourView::Normal);
}

void TestDesignerMeaning::displayDialogChangesFigureAndView()
{
    ChooseLook(DaylightChoice);
    const QList<QColor> atFourPercent = SlotBackgrounds();
    QCOMPARE(Entries().last(), SmartDaylight);

    DisplayDialog* dialog = OpenDisplayDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->WhiteBox()->value(), 500);
    // The box works in percent: 4.0 here is 0.04 in the model.
    QCOMPARE(dialog->ReflectanceBox()->value(), 4.0);

    // Half the reflected light doubles the figure: 593.9 lx becomes 1187.8 lx, written down to
    // the hundred. It shows while the dialog is still open, and so does the dimmer daylight.
    TypeInto(dialog->ReflectanceBox(), QStringLiteral("2"));
    QCOMPARE(dialog->ReflectanceBox()->value(), 2.0);
    const QString atTwoPercent = QStringLiteral(
        "Legible in daylight up to 1,100 lx (overcast daylight): Cell error background - "
        "Cell error foreground");
    QCOMPARE(Entries().last(), atTwoPercent);
    // Here the reflectance is passed to the model directly, so it is the fraction 0.02, not the 2
    // typed into the box.
    const QColor dimmer = ThemeColour(DaylightColour(
        MakeColour(0, 0, 0), PreviewAsChoice::DaylightLux, {DefaultDisplayWhite, 0.02}));
    QCOMPARE(SlotBackgrounds(), QList<QColor>(CZQTesselThemeDesignerView::SlotCount, dimmer));
    QVERIFY(dimmer.lightness() < atFourPercent.first().lightness());
    // What is typed takes effect in the window at once but reaches the profile only when the
    // dialog is accepted.
    QVERIFY(!Stored(ReflectanceKey));

    QTest::keyClick(dialog->ReflectanceBox(), Qt::Key_Return);
    QVERIFY(!m_view->DisplayEditor());
    QCOMPARE(m_view->Display().reflectance, 0.02);
    QCOMPARE(Entries().last(), atTwoPercent);

    // The display is kept in the profile and comes back with the next window.
    QCOMPARE(UserSettings(ProfileOrganization, ProfileApplication).value(ReflectanceKey),
             QVariant(QStringLiteral("2")));
    CZQTesselThemeDesignerDoc document;
    document.OnNewDocument();
    const CZQTesselThemeDesignerView next(document);
    QCOMPARE(next.Display().reflectance, 0.02);
    QCOMPARE(next.ReadabilityList()->item(next.ReadabilityList()->count() - 1)->text(),
             atTwoPercent);

    // A brighter white does what less reflection does.
    dialog = OpenDisplayDialog();
    QVERIFY(dialog);
    TypeInto(dialog->ReflectanceBox(), QStringLiteral("4"));
    QCOMPARE(Entries().last(), SmartDaylight);
    // 1000 cd/m² is twice the default white, so at 4 % the limit is again 593.9 x 2 = 1187.8 lx,
    // the same entry as with 2 % and 500 cd/m².
    TypeInto(dialog->WhiteBox(), QStringLiteral("1000"));
    QCOMPARE(Entries().last(), atTwoPercent);
    // Back to the defaults for the cases after this one.
    TypeInto(dialog->WhiteBox(), QStringLiteral("500"));
    // OK is needed here, not Escape: the 2 % accepted earlier would come back, and init of the
    // next case would fail.
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(m_view->Display().white, DefaultDisplayWhite);
    QCOMPARE(m_view->Display().reflectance, DefaultDisplayReflectance);
    QCOMPARE(SlotBackgrounds(), atFourPercent);
}

void TestDesignerMeaning::escapeInDisplayDialogChangesNothing()
{
    ChooseLook(SunlightChoice);
    const QImage before = m_view->Form()->grab().toImage();
    const QStringList entries = Entries();
    // The case above ended with OK, which can leave both keys in the profile. They are removed so
    // that the checks at the end speak of this dialog alone.
    UserSettings(ProfileOrganization, ProfileApplication).remove(QStringLiteral("Settings"));

    DisplayDialog* dialog = OpenDisplayDialog();
    QVERIFY(dialog);
    TypeInto(dialog->WhiteBox(), QStringLiteral("2000"));
    TypeInto(dialog->ReflectanceBox(), QStringLiteral("10"));
    // Proves that the typed numbers had taken effect, so the equality after Escape means that they
    // were taken back. In the same proportion as above, 593.9 lx x 4 / 2.5 is about 950 lx,
    // another figure than before.
    QVERIFY(Entries() != entries);
    QTest::keyClick(dialog->ReflectanceBox(), Qt::Key_Escape);

    QVERIFY(!m_view->DisplayEditor());
    QCOMPARE(m_view->Display().white, DefaultDisplayWhite);
    QCOMPARE(m_view->Display().reflectance, DefaultDisplayReflectance);
    QCOMPARE(Entries(), entries);
    QCOMPARE(m_view->Form()->grab().toImage(), before);
    QVERIFY(!Stored(WhiteKey));
    QVERIFY(!Stored(ReflectanceKey));
}

// Each row gives the two stored texts and the model expected from them, with the reflectance as a
// percentage on the left and as a fraction on the right.
void TestDesignerMeaning::storedDisplayIsRead_data()
{
    QTest::addColumn<QString>("white");
    QTest::addColumn<QString>("reflectance");
    QTest::addColumn<double>("expectedWhite");
    QTest::addColumn<double>("expectedReflectance");

    QTest::newRow("as the dialog stores it") << "800"
                                             << "2.5" << 800.0 << 0.025;
    // The limits themselves are valid values: 10 cd/m² and 50 % are taken as they are.
    QTest::newRow("at the ends of the ranges") << "10"
                                               << "50" << 10.0 << 0.5;
    // Text edited by hand that names no display in range gives the defaults, one by one.
    QTest::newRow("not numbers") << "bright"
                                 << "4 %" << 500.0 << 0.04;
    QTest::newRow("no light at all") << "0"
                                     << "0" << 500.0 << 0.04;
    QTest::newRow("beyond the ranges") << "20000"
                                       << "80" << 500.0 << 0.04;
    // Qt reads both words as numbers, so a failed conversion does not catch them. Not-a-number
    // also compares false with both limits, so a test for "too low or too high" would let it pass;
    // the value has to be shown to lie inside the range.
    QTest::newRow("not a number") << "nan"
                                  << "inf" << 500.0 << 0.04;
    // A bad reflectance does not cost the good white next to it: 1200 is kept and only -1 falls
    // back to the default.
    QTest::newRow("one of each") << "1200"
                                 << "-1" << 1200.0 << 0.04;
}

void TestDesignerMeaning::storedDisplayIsRead()
{
    QFETCH(QString, white);
    QFETCH(QString, reflectance);
    QFETCH(double, expectedWhite);
    QFETCH(double, expectedReflectance);

    {
        // The inner block ends the life of the writing object before DisplaySettings reads the
        // profile.
        UserSettings profile(ProfileOrganization, ProfileApplication);
        profile.setValue(WhiteKey, white);
        profile.setValue(ReflectanceKey, reflectance);
    }
    const DisplaySettings settings;
    QCOMPARE(settings.Model().white, expectedWhite);
    QCOMPARE(settings.Model().reflectance, expectedReflectance);
    // Reading leaves the stored text as it was.
    QCOMPARE(UserSettings(ProfileOrganization, ProfileApplication).value(WhiteKey).toString(),
             white);
    // Leaves no stored display behind for the next row or for a view built in a later case.
    UserSettings(ProfileOrganization, ProfileApplication).remove(QStringLiteral("Settings"));
}

void TestDesignerMeaning::newControlsAreNamed()
{
    QCOMPARE(m_view->DisplayButton()->accessibleName(), QStringLiteral("Display"));
    QCOMPARE(m_view->DisplayButton()->text(), QStringLiteral("Display..."));
    QVERIFY(m_view->DisplayButton()->focusPolicy() & Qt::TabFocus);
    // The button stands on the row of "Preview as", to its right.
    const QRect choice = m_view->PreviewAs()->geometry();
    const QRect button = m_view->DisplayButton()->geometry();
    QVERIFY(button.left() > choice.right());
    // Tests that the two overlap in height instead of having equal tops, so controls of different
    // heights may still share a row.
    QVERIFY(button.top() < choice.bottom() && button.bottom() > choice.top());

    DisplayDialog* dialog = OpenDisplayDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->WhiteBox()->accessibleName(), QStringLiteral("Display white"));
    QCOMPARE(dialog->ReflectanceBox()->accessibleName(), QStringLiteral("Display reflectance"));
    // Each box has a label whose shortcut takes the focus to it.
    for (QWidget* box : {static_cast<QWidget*>(dialog->WhiteBox()),
                         static_cast<QWidget*>(dialog->ReflectanceBox())}) {
        const auto* label =
            qobject_cast<QLabel*>(dialog->findChild<QFormLayout*>()->labelForField(box));
        QVERIFY(label);
        // A label's shortcut needs both parts: the ampersand in its text defines the key, and the
        // buddy says where the focus goes.
        QCOMPARE(label->buddy(), box);
        QVERIFY(label->text().contains(QLatin1Char('&')));
    }
    QCOMPARE(dialog->WhiteBox()->suffix(), QStringLiteral(" cd/m²"));
    QCOMPARE(dialog->ReflectanceBox()->suffix(), QStringLiteral(" %"));
    // Closes the dialog the way Escape does, so this case leaves the display as it found it.
    dialog->reject();
    QVERIFY(!m_view->DisplayEditor());
}

// Supplies main with the application object and runs the class. The moc output is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestDesignerMeaning)
#include "tst_designer_meaning.moc"
