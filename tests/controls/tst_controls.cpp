/*
 * Drives a hyperlink label and a coloured static text through calls, simulated input and the
 * accessibility interface, and compares their state or painted pixels with fixed expectations.
 * Link tests that need a widget use LinkFixture, whose opener records the target and returns a
 * chosen result code, so no browser starts and warnings land in a list. Several tests of the
 * static grab it into an image and look at single pixels, at the rows that hold ink, or at the
 * whole picture. Each _data slot supplies the rows for the test that shares its name.
 */
#include "controls/CHyperLink.h"
#include "controls/CXColorStatic.h"
#include "controls/LinkPrompts.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <functional>

using StaticChange = std::function<void(CXColorStatic&)>;
// QTest carries column values in a QVariant, which needs the function type to be known as a
// metatype.
Q_DECLARE_METATYPE(StaticChange)

namespace {

// Keeps the warnings in the order given instead of showing them, so a test can compare the whole
// list and an empty list proves that there was none.
class ScriptedLinkPrompts : public LinkPrompts
{
public:
    QStringList warnings;

    void Warn(const QString& text) override { warnings << text; }
};

// A link whose opens are answered with a fixed result code and recorded.
struct LinkFixture
{
    CHyperLink link;
    ScriptedLinkPrompts prompts;
    QStringList opened;
    int result = LinkOpenCode::Success;

    explicit LinkFixture(const QString& text) : link(text)
    {
        link.SetPrompts(&prompts);
        // The opener reads result at each call, so a test can change it between two opens. It
        // captures this, so the fixture has to outlive any open.
        link.SetOpener([this](const QString& target) {
            opened << target;
            return result;
        });
        // Gives the clicks at (3, 3) and the hover at (5, 5) a place inside the link.
        link.resize(200, 30);
    }
};

// Sends the event straight to the widget, so the hover tests need neither a shown window nor a
// real pointer, and the effect is there when the call returns.
void Hover(QWidget& widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// The first and last rows of the image that hold a pixel other than the background.
std::pair<int, int> InkRows(const QImage& image, const QColor& background)
{
    // Both stay -1 when the image is all background.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                if (first < 0)
                    first = y;
                // Rows are visited from top to bottom, so the latest row with ink is the last one.
                // A single differing pixel settles a row, hence the break.
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before the other slots, so from the first test on QStandardPaths answers
    // with its test locations instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void failureText_data();
    void failureText();
    void failedOpenWarns();
    void successfulOpenTurnsVisited();
    void neverSetTargetOpensOwnText();
    void clickAndKeysOpen();
    void targetAddress_data();
    void targetAddress();
    void hoverUnderlinesAndColours_data();
    void hoverUnderlinesAndColours();
    void targetIsTooltip();
    void linkIsAccessibleAsLink();

    void boldThenSize_data();
    void boldThenSize();
    void sizeAloneAfterClearedBold();
    void verticalCentringDrawsOneLine();
    void paintsOwnColours();
    void coloursFollowThePaletteUntilSet();
    void repaintShowsEveryChange_data();
    void repaintShowsEveryChange();
    void notifyingStaticReportsClicks();
    void notifyingStaticIsPressable();
};

// The rows include both ends of the range, 0 and 32. Code 99 has no message of its own and shows
// the fallback, which puts the number into the text.
void TestControls::failureText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("sharing violation keeps its trailing blank")
        << 26 << QStringLiteral("Unable to open hyperlink:\n\nA sharing violation occurred. ");
    QTest::newRow("unlisted code, which the shell would count as success")
        << 99
        << QStringLiteral("Unable to open hyperlink:\n\nUnknown Error "
                          "(99) occurred.");
    QTest::newRow("out of memory is code 0")
        << 0
        << QStringLiteral("Unable to open hyperlink:\n\nThe operating system is out\nof "
                          "memory or resources.");
    QTest::newRow("no association")
        << 31
        << QStringLiteral("Unable to open hyperlink:\n\nThere is no application "
                          "associated\nwith the given filename extension.");
    QTest::newRow("highest failing code")
        << 32
        << QStringLiteral("Unable to open hyperlink:\n\nThe specified dynamic-link library was "
                          "not found.");
}

void TestControls::failureText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Compared exactly, so the line breaks inside a message and the blank at the end of the one
    // for 26 count too.
    QCOMPARE(LinkFailureText(code), text);
}

void TestControls::failedOpenWarns()
{
    LinkFixture fixture(QStringLiteral("https://example.com"));
    fixture.result = 26;

    // A failed open has to show in several places at once: the return value, exactly one warning,
    // and a link that stays unvisited in its first colour.
    QVERIFY(!fixture.link.Open());

    QCOMPARE(
        fixture.prompts.warnings,
        QStringList{QStringLiteral("Unable to open hyperlink:\n\nA sharing violation occurred. ")});
    // One entry means that the opener was asked once, with no second try after the failure.
    QCOMPARE(fixture.opened, QStringList{QStringLiteral("https://example.com")});
    QVERIFY(!fixture.link.IsVisited());
    QCOMPARE(fixture.link.CurrentColour(), QColor(0, 0, 238));
}

void TestControls::successfulOpenTurnsVisited()
{
    LinkFixture fixture(QStringLiteral("https://example.com"));
    QVERIFY(fixture.link.Open());
    QVERIFY(fixture.prompts.warnings.isEmpty());
    QVERIFY(fixture.link.IsVisited());
    QCOMPARE(fixture.link.CurrentColour(), QColor(85, 26, 139));
    // The palette is checked beside CurrentColour() so that the colour the link reports and the
    // one in its palette cannot drift apart.
    QCOMPARE(fixture.link.palette().color(QPalette::WindowText), QColor(85, 26, 139));

    // A later failure does not take the visited state back.
    fixture.result = 2;
    QVERIFY(!fixture.link.Open());
    QVERIFY(fixture.link.IsVisited());
}

void TestControls::neverSetTargetOpensOwnText()
{
    LinkFixture fixture(QStringLiteral("www.example.com"));
    fixture.link.Open();
    QCOMPARE(fixture.opened, QStringList{QStringLiteral("www.example.com")});

    // A target set later changes what is opened but not the text on show.
    fixture.link.SetURL(QStringLiteral("mail@example.com"));
    fixture.link.Open();
    QCOMPARE(fixture.opened.last(), QStringLiteral("mail@example.com"));
    QCOMPARE(fixture.link.text(), QStringLiteral("www.example.com"));

    // A link made without text shows its target.
    LinkFixture bare{QString()};
    bare.link.SetURL(QStringLiteral("https://example.com/manual"));
    QCOMPARE(bare.link.text(), QStringLiteral("https://example.com/manual"));
}

void TestControls::clickAndKeysOpen()
{
    LinkFixture fixture(QStringLiteral("https://example.com"));
    fixture.link.show();
    // The window has to be on screen before input is sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.link));
    QTest::mouseClick(&fixture.link, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(&fixture.link, Qt::RightButton, {}, QPoint(3, 3));
    QTest::keyClick(&fixture.link, Qt::Key_Space);
    QTest::keyClick(&fixture.link, Qt::Key_Return);
    // Four inputs give three opens: the left click, Space and Return count, the right click does
    // not.
    QCOMPARE(fixture.opened.size(), 3);
}

void TestControls::targetAddress_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("bare mail address") << QStringLiteral("support@example.com")
                                       << QUrl(QStringLiteral("mailto:support@example.com"));
    QTest::newRow("mailto kept") << QStringLiteral("mailto:support@example.com")
                                 << QUrl(QStringLiteral("mailto:support@example.com"));
    QTest::newRow("web address without scheme")
        << QStringLiteral("www.example.com") << QUrl(QStringLiteral("http://www.example.com"));
    QTest::newRow("web address") << QStringLiteral("https://www.example.com/a?b=1")
                                 << QUrl(QStringLiteral("https://www.example.com/a?b=1"));
    // This target holds an "@" as the first row's does, but it has a scheme already and so must
    // come back unchanged instead of gaining "mailto:".
    QTest::newRow("user in a web address is no mail address")
        << QStringLiteral("https://user@example.com/")
        << QUrl(QStringLiteral("https://user@example.com/"));
}

void TestControls::targetAddress()
{
    QFETCH(QString, target);
    QFETCH(QUrl, url);
    QCOMPARE(LinkTargetUrl(target), url);
}

// The three flags are the underline expected before, during and after hovering. Only mode -1 makes
// it change with the pointer; 1 and 0 keep it on or off throughout.
void TestControls::hoverUnderlinesAndColours_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("underlinedBefore");
    QTest::addColumn<bool>("underlinedHovered");
    QTest::addColumn<bool>("underlinedAfter");
    QTest::newRow("while hovered") << -1 << false << true << false;
    QTest::newRow("always, as in the About box") << 1 << true << true << true;
    QTest::newRow("never") << 0 << false << false << false;
}

void TestControls::hoverUnderlinesAndColours()
{
    QFETCH(int, mode);
    QFETCH(bool, underlinedBefore);
    QFETCH(bool, underlinedHovered);
    QFETCH(bool, underlinedAfter);
    LinkFixture fixture(QStringLiteral("https://example.com"));
    fixture.link.SetUnderline(mode);
    // Read before any hover, so SetUnderline must take effect on the font at once and not wait for
    // the next enter or leave event.
    QCOMPARE(fixture.link.font().underline(), underlinedBefore);

    Hover(fixture.link);
    QVERIFY(fixture.link.IsHovered());
    QCOMPARE(fixture.link.font().underline(), underlinedHovered);
    // Red is expected for all three modes, so the hover colour must not depend on whether the
    // underline shows.
    QCOMPARE(fixture.link.palette().color(QPalette::WindowText), QColor(255, 0, 0));

    Leave(fixture.link);
    QVERIFY(!fixture.link.IsHovered());
    QCOMPARE(fixture.link.font().underline(), underlinedAfter);
    // Nothing was opened in this test, so leaving brings back the unvisited blue, not the visited
    // colour.
    QCOMPARE(fixture.link.palette().color(QPalette::WindowText), QColor(0, 0, 238));
}

void TestControls::targetIsTooltip()
{
    LinkFixture fixture(QStringLiteral("Visit us"));
    fixture.link.SetURL(QStringLiteral("https://example.com"));
    QCOMPARE(fixture.link.toolTip(), QStringLiteral("https://example.com"));
    // Setting the target fills the tooltip but must not replace the name a screen reader speaks,
    // which remains the visible text.
    QCOMPARE(fixture.link.accessibleName(), QStringLiteral("Visit us"));
    QCOMPARE(fixture.link.cursor().shape(), Qt::PointingHandCursor);
}

void TestControls::linkIsAccessibleAsLink()
{
    LinkFixture fixture(QStringLiteral("Visit us"));
    fixture.link.SetURL(QStringLiteral("https://example.com"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&fixture.link);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Visit us"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("https://example.com"));
    // state() returns a value, not a live view, so it is asked again after the press; a copy kept
    // from here would not show the change.
    QVERIFY(!accessible->state().traversed);

    // Pressing through the accessibility interface has to reach the same opener as a click does,
    // and mark the link visited as well.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.opened, QStringList{QStringLiteral("https://example.com")});
    QVERIFY(accessible->state().traversed);
}

void TestControls::boldThenSize_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("notice title") << 14;
    QTest::newRow("notice text") << 8;
}

void TestControls::boldThenSize()
{
    QFETCH(int, points);
    CXColorStatic label;
    label.SetBold(true);
    // The order matters: a size set after bold keeps the weight but switches the family to Arial,
    // while the second SetBold(true) below drops that font again.
    label.SetFontSize(points);
    const QFont& font = label.DrawingFont();
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.weight(), QFont::Bold);
    // The size is given in points and held in pixels, 72 points to the inch. At 96 dots per inch,
    // 14 points are 18.67 and round to 19 pixels, and 8 points are 10.67 and round to 11.
    QCOMPARE(font.pixelSize(), qRound(points * label.logicalDpiY() / 72.0));

    // Bold set after the size goes back to the control's own font.
    label.SetBold(true);
    QCOMPARE(label.DrawingFont().family(), label.font().family());
    QCOMPARE(label.DrawingFont().weight(), QFont::Bold);
}

void TestControls::sizeAloneAfterClearedBold()
{
    CXColorStatic label;
    label.SetBold(true);
    // Clearing bold before the size is set must leave no trace: the size alone still brings Arial,
    // but in normal weight.
    label.SetBold(false);
    label.SetFontSize(8);
    QCOMPARE(label.DrawingFont().weight(), QFont::Normal);
    QCOMPARE(label.DrawingFont().family(), QStringLiteral("Arial"));
}

void TestControls::verticalCentringDrawsOneLine()
{
    const QString text = QStringLiteral("several words that cannot fit on one short line");
    const QColor background(255, 255, 255);
    // Each call builds a new label, so the two alignments are compared without anything left over
    // from an earlier paint. Black on white lets InkRows tell text from background.
    auto draw = [&](Qt::Alignment alignment) {
        CXColorStatic label;
        label.setAlignment(alignment);
        label.SetBackgroundColour(background);
        label.SetTextColour(QColor(0, 0, 0));
        label.SetText(text);
        label.resize(90, 120);
        return InkRows(label.grab().toImage(), background);
    };
    // Measured from the font of an untouched static, the same one the labels above draw with, so
    // the limits below follow the fonts of the machine.
    const int lineHeight = QFontMetrics(CXColorStatic().DrawingFont()).height();

    const auto [centredTop, centredBottom] = draw(Qt::AlignLeft | Qt::AlignVCenter);
    // Ink less than one line high proves a single line, although the text is too long for the
    // width of 90.
    QVERIFY(centredBottom - centredTop < lineHeight);
    // The label is 120 high, so its middle is at 60 and the ink must stay within one line height
    // of it. With a line height of 15 that is between rows 45 and 75.
    QVERIFY(centredTop > 60 - lineHeight);
    QVERIFY(centredBottom < 60 + lineHeight);

    const auto [wrappedTop, wrappedBottom] = draw(Qt::AlignLeft | Qt::AlignTop);
    // The same text aligned to the top starts in the first line and covers more than two, which
    // also shows that the width really is too small for it.
    QVERIFY(wrappedTop < lineHeight);
    QVERIFY(wrappedBottom - wrappedTop > 2 * lineHeight);
}

void TestControls::paintsOwnColours()
{
    CXColorStatic chip;
    chip.resize(33, 20);
    chip.SetBackgroundColour(QColor(12, 34, 56));
    QImage image = chip.grab().toImage();
    // The point (16, 10) is the middle of the 33 by 20 chip, which has no text that could cover
    // the background there.
    QCOMPARE(image.pixelColor(16, 10), QColor(12, 34, 56));

    chip.setFrameShape(QFrame::Box);
    chip.SetBackgroundColour(QColor(200, 100, 0));
    image = chip.grab().toImage();
    QCOMPARE(image.pixelColor(16, 10), QColor(200, 100, 0));
    // Column 0 belongs to the frame, so the background must not be painted over it.
    QVERIFY(image.pixelColor(0, 10) != QColor(200, 100, 0));
}

// A static without colours of its own is drawn in its palette's button colours, also after the
// palette changed; colours of its own stay until they are unset.
void TestControls::coloursFollowThePaletteUntilSet()
{
    CXColorStatic label;
    label.resize(60, 20);
    // Changes just the two button roles of a default palette, so a static that took its colours
    // from other roles would not match.
    const auto paletteOf = [](QColor button, QColor text) {
        QPalette palette;
        palette.setColor(QPalette::Button, button);
        palette.setColor(QPalette::ButtonText, text);
        return palette;
    };
    label.setPalette(paletteOf(QColor(20, 20, 20), QColor(230, 230, 230)));
    QCOMPARE(label.BackgroundColour(), QColor(20, 20, 20));
    QCOMPARE(label.TextColour(), QColor(230, 230, 230));
    // The label has no text, so a pixel near the corner shows the background as it is really
    // painted, beside the colour that the getter reports.
    QCOMPARE(label.grab().toImage().pixelColor(1, 1), QColor(20, 20, 20));

    label.SetBackgroundColour(QColor(255, 255, 255));
    label.SetTextColour(QColor(200, 0, 0));
    // The palette changes while the static has colours of its own. These must win now, yet the new
    // palette must not be lost, as the last part of the test relies on it.
    label.setPalette(paletteOf(QColor(0, 0, 90), QColor(250, 250, 0)));
    QCOMPARE(label.BackgroundColour(), QColor(255, 255, 255));
    QCOMPARE(label.TextColour(), QColor(200, 0, 0));
    QCOMPARE(label.grab().toImage().pixelColor(1, 1), QColor(255, 255, 255));

    // An invalid QColor unsets the colour. What returns is the palette set in the meantime, (0, 0,
    // 90), not the (20, 20, 20) from the start.
    label.SetBackgroundColour(QColor());
    label.SetTextColour(QColor());
    QCOMPARE(label.BackgroundColour(), QColor(0, 0, 90));
    QCOMPARE(label.TextColour(), QColor(250, 250, 0));
    QCOMPARE(label.grab().toImage().pixelColor(1, 1), QColor(0, 0, 90));
}

// Each change shows at the next paint of a static already painted, exactly as on a static that
// has never been painted.
void TestControls::repaintShowsEveryChange_data()
{
    // Each row carries its change as a function, so that exactly the same change can be applied to
    // both statics in the test.
    QTest::addColumn<StaticChange>("change");
    QTest::newRow("text") << StaticChange([](CXColorStatic& s) { s.SetText("Warning Text"); });
    QTest::newRow("text colour") << StaticChange(
        [](CXColorStatic& s) { s.SetTextColour(QColor(255, 0, 0)); });
    QTest::newRow("background") << StaticChange(
        [](CXColorStatic& s) { s.SetBackgroundColour(QColor(0, 0, 128)); });
    QTest::newRow("bold") << StaticChange([](CXColorStatic& s) { s.SetBold(true); });
    QTest::newRow("size without repaint")
        << StaticChange([](CXColorStatic& s) { s.SetFontSize(14); });
    QTest::newRow("offset") << StaticChange([](CXColorStatic& s) { s.SetTextOffset({6, 2}); });
    QTest::newRow("alignment") << StaticChange(
        [](CXColorStatic& s) { s.setAlignment(Qt::AlignRight | Qt::AlignTop); });
    QTest::newRow("frame") << StaticChange([](CXColorStatic& s) { s.setFrameShape(QFrame::Box); });
    QTest::newRow("size") << StaticChange([](CXColorStatic& s) { s.resize(90, 30); });
    QTest::newRow("own font") << StaticChange([](CXColorStatic& s) {
        // Starts from the font that the static already has, so only the size differs from the
        // first picture.
        QFont larger = s.font();
        larger.setPointSize(larger.pointSize() + 4);
        s.setFont(larger);
    });
}

void TestControls::repaintShowsEveryChange()
{
    QFETCH(StaticChange, change);
    // Both statics begin from the same settings, so any difference in the final pictures can come
    // only from one of them having been painted earlier.
    const auto setUp = [](CXColorStatic& label) {
        label.resize(120, 24);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.SetBackgroundColour(QColor(255, 255, 255));
        label.SetTextColour(QColor(0, 0, 0));
        label.SetText(QStringLiteral("Background"));
    };
    CXColorStatic painted;
    setUp(painted);
    // Grabbing paints the static once before the change. Anything it kept from that paint and
    // failed to renew would show in the last comparison.
    const QImage before = painted.grab().toImage();
    change(painted);

    CXColorStatic fresh;
    setUp(fresh);
    change(fresh);
    const QImage after = fresh.grab().toImage();
    // Makes sure that the change is visible at all; otherwise the comparison below would also pass
    // for a static that ignored it.
    QVERIFY(after != before);
    QCOMPARE(painted.grab().toImage(), after);
}

void TestControls::notifyingStaticReportsClicks()
{
    CXColorStatic label;
    label.resize(100, 20);
    QSignalSpy clicked(&label, &CXColorStatic::Clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    // Clicks are not reported until SetNotify(true) has been called.
    QCOMPARE(clicked.size(), 0);

    label.SetNotify(true);
    // Strong focus lets the static be reached by Tab as well as by a click, which the Space key
    // needs in real use.
    QCOMPARE(label.focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::keyClick(&label, Qt::Key_Space);
    // The left click and Space count; the right click does not, and neither does the click made
    // before notifying was turned on.
    QCOMPARE(clicked.size(), 2);
}

void TestControls::notifyingStaticIsPressable()
{
    CXColorStatic label;
    label.SetText(QStringLiteral("Information & Icons Background"));
    QSignalSpy clicked(&label, &CXColorStatic::Clicked);
    // Fetched once and kept through SetNotify, so the role must follow the switch on an interface
    // that already exists.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    // The ampersand has to stay in the name as an ordinary character, not be taken as the mark of
    // a shortcut key.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Information & Icons Background"));

    label.SetNotify(true);
    QCOMPARE(accessible->role(), QAccessible::Button);
    // The press has to emit the same Clicked signal as the mouse does, so a listener need not tell
    // them apart.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);
}

// The class with Q_OBJECT is declared in a source file, not a header, so the moc output is
// included below to be compiled along with it.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
