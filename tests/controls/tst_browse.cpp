/*
 * Tests the browse control through its public functions, simulated input, accessibility interface
 * and painted pixels. A ScriptedChooser takes the place of the real dialogs: it hands back a
 * prepared answer at once and keeps the request, so a test can check both what was asked and what
 * the control made of the reply. Each test gets a new window and an emptied chooser from init,
 * then calls MakeControl to place a control in that window. The functions ending in _data supply
 * rows, and QTest runs the function of the same stem once per row.
 */
#include "controls/BrowseChooser.h"
#include "controls/BrowseIcons.h"
#include "controls/CBrowseCtrl.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Answers the control's chooser from a script and records what it was asked.
class ScriptedChooser : public BrowseChooser
{
public:
    // A folder request takes a single path, the first of the answer. value(0) gives an empty
    // string for an empty list, so the same empty answer means cancelled here and in ChooseFiles.
    QString ChooseFolder(QWidget*, const FolderRequest& request) override
    {
        folderRequests.append(request);
        return answer.value(0);
    }
    QStringList ChooseFiles(QWidget*, const FilesRequest& request) override
    {
        filesRequests.append(request);
        return answer;
    }

    QStringList answer; // empty: cancelled
    QList<FolderRequest> folderRequests;
    QList<FilesRequest> filesRequests;
};

// The style most tests start from: folders are chosen, the field accepts typing, and the button
// shows the open folder icon in place of a caption. The layout rows expect its button at the right
// end unless BrowseButtonLeft is added.
constexpr quint8 UploadStyle = CBrowseCtrl::BrowseFolderMode | CBrowseCtrl::BrowseEditable |
                               CBrowseCtrl::BrowseIconOpenFolder | CBrowseCtrl::BrowseShowIcon;

} // namespace

// QTest finds the tests as private slots and calls init and cleanup around each of them, and
// around each data row as well. A new test therefore has to be declared among the slots, while
// helpers such as MakeControl stay outside them.
class TestBrowse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void captionButtonFitsItsText();

    void typedPathDifferingOnlyInCaseGivesChosenPath();
    void typedPathIsCurrentUntilAChoice();
    void cancelledChooserChangesNothing();
    void folderChooserIsAskedWithPromptAndCurrentPath();
    void fileChooserStartsInTheCurrentDirectory();

    void clickOnButtonOpensChooser();
    void releaseOutsideButtonOpensNothing();
    void enterInFieldOpensChooser();
    void readOnlyFieldIgnoresTyping();
    void buttonIsAnAccessiblePushButton();

    void arrivalSelectsAllAndLeavingCollapses();

    void disabledIconsUseOnlyGrays_data();
    void disabledIconsUseOnlyGrays();
    void buttonShowsItsIcon();

    void qtFileFilter_data();
    void qtFileFilter();

private:
    // A control of the upload dialog's kind, shown in a window of its own.
    CBrowseCtrl* MakeControl(quint8 style, QSize size = QSize(300, 22));

    // Holds the control and any neighbouring fields of the current test as its child widgets.
    std::unique_ptr<QWidget> m_window;
    // Controls receive the address of this object, so init gives it a new value in place. A test
    // sets the answer before the action that opens the chooser.
    ScriptedChooser m_chooser;
};

void TestBrowse::init()
{
    m_window = std::make_unique<QWidget>();
    // Clears the answer and the recorded requests of the test or row before, since the request
    // counts below start from zero.
    m_chooser = ScriptedChooser();
}

void TestBrowse::cleanup()
{
    // The window takes its child widgets with it, so the control that was given the chooser's
    // address is gone while the chooser still exists.
    m_window.reset();
}

// Style and geometry are set before Layout and RebuildEdit, so that both work from the final
// values. The result belongs to the window and must not be deleted by the test.
CBrowseCtrl* TestBrowse::MakeControl(quint8 style, QSize size)
{
    auto* control = new CBrowseCtrl(m_window.get(), &m_chooser);
    control->SetStyle(style);
    control->setGeometry(QRect(QPoint(10, 10), size));
    control->Layout(true);
    control->RebuildEdit();
    // The control starts at (10, 10), so the extra 40 leaves a margin of 30 to its right and below
    // it: a width of 300 gives a window of 340.
    m_window->resize(size + QSize(40, 40));
    m_window->show();
    return control;
}

void TestBrowse::layout_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QRect>("content");
    QTest::addColumn<QRect>("edit");

    // The button is 27 wide, so it starts at 300 - 27 = 273 and the field keeps the 273 pixels
    // before it. The 16 by 16 icon is centred in the button: (27 - 16) / 2 rounds down to 5,
    // giving x = 278, and (22 - 16) / 2 = 3 gives y.
    QTest::newRow("icon button at the right end")
        << int(UploadStyle) << QSize(300, 22) << QRect(273, 0, 27, 22) << QRect(278, 3, 16, 16)
        << QRect(0, 0, 273, 22);
    QTest::newRow("icon button at the left end")
        << int(UploadStyle | CBrowseCtrl::BrowseButtonLeft) << QSize(300, 22) << QRect(0, 0, 27, 22)
        << QRect(5, 3, 16, 16) << QRect(27, 0, 273, 22);
    // (23 - 16) / 2 is 3.5, and the expected top is 3, so the spare row falls below the icon.
    QTest::newRow("odd spare space rounds down")
        << int(UploadStyle) << QSize(100, 23) << QRect(73, 0, 27, 23) << QRect(78, 3, 16, 16)
        << QRect(0, 0, 73, 23);
    QTest::newRow("exactly the button's width gives it everything")
        << int(UploadStyle) << QSize(27, 22) << QRect(0, 0, 27, 22) << QRect(5, 3, 16, 16)
        << QRect(0, 0, 0, 22);
    // The button shrinks to the control's 20 pixels instead of starting at a negative position,
    // and the icon is centred in that: (20 - 16) / 2 = 2.
    QTest::newRow("narrower than the button gives it everything")
        << int(UploadStyle) << QSize(20, 22) << QRect(0, 0, 20, 22) << QRect(2, 3, 16, 16)
        << QRect(0, 0, 0, 22);
    // A height of 12 cannot hold the 16 pixel icon. Two rows stay free above and below, which
    // leaves 12 - 4 = 8 for the content, while the width stays 16.
    QTest::newRow("content clipped to a low button")
        << int(UploadStyle) << QSize(200, 12) << QRect(173, 0, 27, 12) << QRect(178, 2, 16, 8)
        << QRect(0, 0, 173, 12);
}

void TestBrowse::layout()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(QRect, button);
    QFETCH(QRect, content);
    QFETCH(QRect, edit);

    const CBrowseCtrl* control = MakeControl(quint8(style), size);
    QCOMPARE(control->ButtonRect(), button);
    QCOMPARE(control->ContentRect(), content);
    // When the field has no room, its rectangle merely has to be empty; where an empty one lies is
    // not compared.
    QCOMPARE(control->EditRect().isEmpty(), edit.width() == 0);
    if (edit.width() > 0) {
        QCOMPARE(control->EditRect(), edit);
        // The computed rectangle is not enough: the line edit itself must have been moved to it.
        QCOMPARE(control->Edit()->geometry(), edit);
    }
}

void TestBrowse::captionButtonFitsItsText()
{
    // Without BrowseShowIcon the button shows its caption, so its width follows the text.
    CBrowseCtrl* control = MakeControl(CBrowseCtrl::BrowseFolderMode);
    control->SetButtonCaption(QStringLiteral("Choose the folder..."));
    // Measured with the control's own font after the caption is set, so the expected width holds
    // on any machine. No Layout call follows the new caption, so SetButtonCaption has to bring the
    // rectangles up to date by itself.
    const int textWidth = control->fontMetrics().horizontalAdvance(control->ButtonCaption());
    QCOMPARE(control->ButtonRect().width(), textWidth + CBrowseCtrl::ButtonPadding);
    // QRect::right() is left + width - 1, so a control 300 wide ends at 299, and the field ends
    // one pixel before the button starts.
    QCOMPARE(control->ButtonRect().right(), 299);
    QCOMPARE(control->EditRect().right(), control->ButtonRect().left() - 1);

    control->SetButtonCaption(QStringLiteral("."));
    // A single dot needs less room than the smallest button, so the width stops at 27.
    QCOMPARE(control->ButtonRect().width(), 27);
}

void TestBrowse::typedPathDifferingOnlyInCaseGivesChosenPath()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    control->SetPath(QStringLiteral("/data/Uploads"));
    control->Edit()->clear();
    // Key clicks pass through the field's normal input handling, as a user's typing does, and
    // insert at the cursor. That is why the old text is cleared first.
    QTest::keyClicks(control->Edit(), QStringLiteral("/DATA/uploads"));
    QCOMPARE(control->Edit()->text(), QStringLiteral("/DATA/uploads"));
    // The field keeps the letters as typed, while the current path is the one set before, because
    // the two differ in case alone. On a file system that tells case apart, the typed spelling
    // could name nothing.
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/data/Uploads"));
}

void TestBrowse::typedPathIsCurrentUntilAChoice()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    control->SetPath(QStringLiteral("/data/Uploads"));
    control->Edit()->clear();
    QTest::keyClicks(control->Edit(), QStringLiteral("/data/elsewhere"));
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/data/elsewhere"));

    m_chooser.answer = {QStringLiteral("/media/card")};
    // Nothing was chosen so far, so the typed text counted as the path. A choice replaces both the
    // path and the text, and leaves the new text selected so that typing overwrites it.
    QCOMPARE(control->RunChooser(), int(CBrowseCtrl::Chosen));
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/media/card"));
    QCOMPARE(control->Edit()->text(), QStringLiteral("/media/card"));
    QCOMPARE(control->Edit()->selectedText(), QStringLiteral("/media/card"));
}

void TestBrowse::cancelledChooserChangesNothing()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    control->SetPath(QStringLiteral("/data/Uploads"));
    control->Edit()->clear();
    QTest::keyClicks(control->Edit(), QStringLiteral("/data/typed"));
    // The spy is attached after the setup, so it counts the signals of the one chooser run below.
    QSignalSpy finished(control, &CBrowseCtrl::ChooserFinished);

    // The chooser's answer is still empty from init, which makes this run a cancelled one.
    QCOMPARE(control->RunChooser(), int(CBrowseCtrl::Cancelled));
    QCOMPARE(control->Edit()->text(), QStringLiteral("/data/typed"));
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/data/typed"));
    // Typing changes the current path but not the chosen ones, so the list still holds what
    // SetPath gave it.
    QCOMPARE(control->ChosenPaths(), QStringList{QStringLiteral("/data/Uploads")});
    // A cancelled run is announced too, once, with its result as the signal's first argument.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(CBrowseCtrl::Cancelled));
}

void TestBrowse::folderChooserIsAskedWithPromptAndCurrentPath()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    control->SetPath(QStringLiteral("/data/Uploads"));
    control->SetChooserTitle(QStringLiteral("Target"));
    // The result does not matter here: the chooser records the request even though its empty
    // answer cancels the run.
    control->RunChooser();

    QCOMPARE(m_chooser.folderRequests.size(), 1);
    QVERIFY(m_chooser.filesRequests.isEmpty());
    const BrowseChooser::FolderRequest& request = m_chooser.folderRequests.constFirst();
    // The test sets a title but no prompt, so this text is the control's own default.
    QCOMPARE(request.prompt, QStringLiteral("Please select a folder from the list:"));
    QCOMPARE(request.title, QStringLiteral("Target"));
    QCOMPARE(request.start, QStringLiteral("/data/Uploads"));
}

void TestBrowse::fileChooserStartsInTheCurrentDirectory()
{
    // Leaving out BrowseFolderMode makes the control ask for files, which reaches ChooseFiles
    // instead of ChooseFolder.
    CBrowseCtrl* control = MakeControl(CBrowseCtrl::BrowseShowIcon | CBrowseCtrl::BrowseEditable);
    control->SetPath(QStringLiteral("/data/themes/Night.thm"));
    control->SetFilter(QStringLiteral("Theme Files (*.thm)|*.thm|All Files (*.*)|*.*||"));
    m_chooser.answer = {QStringLiteral("/data/a.thm"), QStringLiteral("/data/b.thm")};

    QCOMPARE(control->RunChooser(), int(CBrowseCtrl::Chosen));
    QCOMPARE(m_chooser.filesRequests.size(), 1);
    const BrowseChooser::FilesRequest& request = m_chooser.filesRequests.constFirst();
    // The current path names a file, so the request starts in the folder that holds it.
    QCOMPARE(request.directory, QStringLiteral("/data/themes"));
    QCOMPARE(request.filter, QStringLiteral("Theme Files (*.thm);;All Files (*.*)"));
    // Every chosen file is kept in order, and the first of them becomes the current path.
    QCOMPARE(control->ChosenPaths(), m_chooser.answer);
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/data/a.thm"));
}

void TestBrowse::clickOnButtonOpensChooser()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    m_chooser.answer = {QStringLiteral("/media/card")};
    // mouseClick sends a press and a release at the same point. The scripted chooser answers
    // within the release, so the results can be compared right away.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->ButtonRect().center());
    QCOMPARE(m_chooser.folderRequests.size(), 1);
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/media/card"));
    QVERIFY(!control->IsPressed());
}

void TestBrowse::releaseOutsideButtonOpensNothing()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    const QPoint onButton = control->ButtonRect().center();
    const QPoint onField = control->EditRect().center();

    QTest::mousePress(control, Qt::LeftButton, {}, onButton);
    QVERIFY(control->IsPressed());
    QTest::mouseMove(control, onField);
    // Leaving the button with the mouse held ends the press, so the release over the field has
    // nothing left to complete.
    QVERIFY(!control->IsPressed());
    QTest::mouseRelease(control, Qt::LeftButton, {}, onField);
    QVERIFY(m_chooser.folderRequests.isEmpty());

    // Coming back onto the button before releasing does not press it again.
    QTest::mousePress(control, Qt::LeftButton, {}, onButton);
    QTest::mouseMove(control, onField);
    QTest::mouseMove(control, onButton);
    QTest::mouseRelease(control, Qt::LeftButton, {}, onButton);
    QVERIFY(m_chooser.folderRequests.isEmpty());
}

void TestBrowse::enterInFieldOpensChooser()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    m_chooser.answer = {QStringLiteral("/media/card")};
    QTest::keyClick(control->Edit(), Qt::Key_Return);
    // The keypad's Enter is a different key code from Return, so each is sent once and each must
    // open the chooser.
    QTest::keyClick(control->Edit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_chooser.folderRequests.size(), 2);
    QCOMPARE(control->Edit()->text(), QStringLiteral("/media/card"));
}

void TestBrowse::readOnlyFieldIgnoresTyping()
{
    // BrowseEditable is left out, which makes the field read-only; SetPath can still fill it.
    CBrowseCtrl* control = MakeControl(CBrowseCtrl::BrowseFolderMode | CBrowseCtrl::BrowseShowIcon |
                                       CBrowseCtrl::BrowseIconOpenFolder);
    control->SetPath(QStringLiteral("/data/Uploads"));
    QVERIFY(control->Edit()->isReadOnly());
    QTest::keyClicks(control->Edit(), QStringLiteral("xyz"));
    QCOMPARE(control->Edit()->text(), QStringLiteral("/data/Uploads"));
    QCOMPARE(control->GetCurrentPath(), QStringLiteral("/data/Uploads"));
}

void TestBrowse::buttonIsAnAccessiblePushButton()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(control);
    QVERIFY(group);
    QAccessibleInterface* button = nullptr;
    bool fieldFound = false;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* child = group->child(i);
        QVERIFY(child);
        // Assistive tools walk the tree in both directions, so a child's index must lead back to
        // the same child.
        QCOMPARE(group->indexOfChild(child), i);
        if (child->role() == QAccessible::Button)
            button = child;
        fieldFound = fieldFound || child->role() == QAccessible::EditableText;
    }
    QVERIFY(fieldFound);
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Browse"));
    QCOMPARE(button->parent(), group);
    // Accessible rectangles are in screen coordinates, so the button's corner is mapped from the
    // control, and the hit test below uses a screen point as well.
    const QRect expected(control->mapToGlobal(control->ButtonRect().topLeft()),
                         control->ButtonRect().size());
    QCOMPARE(button->rect(), expected);
    QCOMPARE(group->childAt(expected.center().x(), expected.center().y()), button);

    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE runs the event loop while it waits, so the press action may open the chooser
    // after doAction has returned.
    QTRY_COMPARE(m_chooser.folderRequests.size(), 1);

    control->setEnabled(false);
    QVERIFY(button->state().disabled);
}

void TestBrowse::arrivalSelectsAllAndLeavingCollapses()
{
    auto* before = new QLineEdit(m_window.get());
    CBrowseCtrl* control = MakeControl(UploadStyle);
    auto* after = new QLineEdit(m_window.get());
    after->move(10, 60);
    after->show();
    before->show();
    // The tab order runs from before through the control to after, so that Tab both enters and
    // leaves the control by keyboard.
    QWidget::setTabOrder(before, control);
    QWidget::setTabOrder(control, after);
    control->SetPath(QStringLiteral("/data/Uploads"));
    m_window->activateWindow();
    // A widget receives keyboard focus only in an active window, so the focus checks must wait for
    // the activation.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(control->Edit()->hasFocus());
    // The selection may follow the focus change by an event, so this waits for it.
    QTRY_COMPARE(control->Edit()->selectedText(), QStringLiteral("/data/Uploads"));

    QTest::keyClick(control->Edit(), Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    QVERIFY(!control->Edit()->hasSelectedText());
    // Leaving drops the selection and puts the caret at the end of the text.
    QCOMPARE(control->Edit()->cursorPosition(), control->Edit()->text().size());

    // A click into the field also selects everything once it has placed the caret.
    QTest::mouseClick(control->Edit(), Qt::LeftButton, {}, QPoint(3, 5));
    QTRY_COMPARE(control->Edit()->selectedText(), QStringLiteral("/data/Uploads"));
}

void TestBrowse::disabledIconsUseOnlyGrays_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("open folder") << int(BrowseIcon::OpenFolder);
    QTest::newRow("closed folder") << int(BrowseIcon::ClosedFolder);
    QTest::newRow("folder with magnifier") << int(BrowseIcon::FolderMagnifier);
}

// Compares each icon pixel by pixel with its disabled form. Transparency must match everywhere,
// visible pixels must become one of three grays, and pixels that already have such a gray must
// keep it.
void TestBrowse::disabledIconsUseOnlyGrays()
{
    QFETCH(int, icon);
    const QImage enabled = BrowseIconImage(BrowseIcon(icon), true);
    const QImage disabled = BrowseIconImage(BrowseIcon(icon), false);
    QCOMPARE(enabled.size(), QSize(16, 16));

    const QList<QColor> grays{QColor(255, 255, 255), QColor(128, 128, 128), QColor(192, 192, 192)};
    bool hasColour = false;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor before = enabled.pixelColor(x, y);
            const QColor after = disabled.pixelColor(x, y);
            QCOMPARE(after.alpha(), before.alpha());
            // The colour stored in a fully transparent pixel is never seen, so it is not checked.
            if (after.alpha() == 0)
                continue;
            QVERIFY2(grays.contains(after), qPrintable(after.name()));
            if (grays.contains(before))
                QCOMPARE(after, before);
            // Black is not among the grays and counts as a colour here. Without at least one such
            // pixel the loop would pass for an icon that needed no change.
            hasColour = hasColour || !grays.contains(before);
        }
    }
    QVERIFY(hasColour);
}

void TestBrowse::buttonShowsItsIcon()
{
    CBrowseCtrl* control = MakeControl(UploadStyle);
    const QImage enabled = control->grab().toImage();
    const QImage icon = BrowseIconImage(BrowseIcon::OpenFolder, true);
    // grab() returns device pixels, so the icon's corner is scaled by the pixel ratio: at ratio 2,
    // x = 278 becomes 556.
    const QPoint origin = control->ContentRect().topLeft() * control->devicePixelRatioF();
    // The top row of the folder's outline is black.
    QCOMPARE(icon.pixelColor(1, 4), QColor(Qt::black));
    QCOMPARE(enabled.pixelColor(origin + QPoint(1, 4)), QColor(Qt::black));

    control->setEnabled(false);
    const QImage disabled = control->grab().toImage();
    // The same outline pixel turns from black to the middle gray, which shows that the control
    // paints the disabled picture and not just the enabled one.
    QCOMPARE(disabled.pixelColor(origin + QPoint(1, 4)), QColor(128, 128, 128));
    QVERIFY(!control->Edit()->isEnabled());
}

// The input lists descriptions and patterns in turn, separated by "|" and ended by "||". The
// expected form joins the entries with ";;" and keeps the patterns in brackets after each
// description.
void TestBrowse::qtFileFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << CBrowseCtrl::DefaultFilter << QStringLiteral("All Files (*.*)");
    // The description names no pattern, so "(*.thm)" is taken from the second part of the pair.
    QTest::newRow("patterns added")
        << QStringLiteral("Themes|*.thm||") << QStringLiteral("Themes (*.thm)");
    // Semicolons between patterns become blanks, as Qt's file dialogs expect.
    QTest::newRow("several patterns")
        << QStringLiteral("Pictures (*.png;*.bmp)|*.png;*.bmp|All Files (*.*)|*.*||")
        << QStringLiteral("Pictures (*.png *.bmp);;All Files (*.*)");
    QTest::newRow("empty") << QString() << QString();
}

void TestBrowse::qtFileFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(QtFileFilter(filter), expected);
}

// Supplies main with an application object, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBrowse)
#include "tst_browse.moc"
