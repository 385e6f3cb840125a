/*
 * Presents the browse control to assistive technology as a group whose button is an extra child,
 * although that button is a part of the control and not a widget. A factory given to Qt builds the
 * group's interface on request, and the group creates, registers and finally deletes the button's
 * interface. Text, state, position and presses of the button are all answered from the control
 * itself.
 */
#include "BrowseAccessible.h"

#include "controls/CBrowseCtrl.h"
#include "controls/PressablePartAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>

namespace {

class BrowseButtonAccessible : public PressablePartAccessible
{
public:
    explicit BrowseButtonAccessible(CBrowseCtrl* control) : PressablePartAccessible(control) {}

    QString text(QAccessible::Text t) const override
    {
        const CBrowseCtrl* control = Control();
        if (!control)
            return {};
        switch (t) {
        case QAccessible::Name:
            // A button without a caption is named by its tooltip, so name and description are then
            // the same text.
            return control->ButtonCaption().isEmpty() ? control->TooltipText()
                                                      : control->ButtonCaption();
        case QAccessible::Description:
            return control->TooltipText();
        default:
            return {};
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = PressablePartAccessible::state();
        if (const CBrowseCtrl* control = Control()) {
            // Added on top of the state from the base class, and only while the control still
            // exists.
            state.pressed = control->IsPressed();
            state.hotTracked = control->IsHovering();
        }
        return state;
    }

protected:
    QRect PartRect() const override { return Control()->ButtonRect(); }
    // Queued, as a click is: the chooser is modal, and the caller expects an answer first.
    void Press() override
    {
        // The control is also the context object, so Qt drops the queued call if the control is
        // destroyed before it is delivered.
        QMetaObject::invokeMethod(
            Control(), [control = QPointer(Control())] { control->RunChooser(); },
            Qt::QueuedConnection);
    }

private:
    // The cast holds because the constructor accepts nothing but a CBrowseCtrl as owner.
    CBrowseCtrl* Control() const { return static_cast<CBrowseCtrl*>(Owner()); }
};

class BrowseCtrlAccessible : public QAccessibleWidget
{
public:
    explicit BrowseCtrlAccessible(CBrowseCtrl* control)
        : QAccessibleWidget(control, QAccessible::Grouping),
          m_button(new BrowseButtonAccessible(control))
    {
        // Registering hands the interface to Qt's accessibility cache, so the destructor releases
        // it through its id and must not delete m_button directly.
        m_buttonId = QAccessible::registerAccessibleInterface(m_button);
    }
    ~BrowseCtrlAccessible() override { QAccessible::deleteAccessibleInterface(m_buttonId); }

    // The button comes after the child widgets: with two of them the count is 3 and the button has
    // index 2. child and indexOfChild have to agree with this numbering.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        const int fieldChildren = QAccessibleWidget::childCount();
        if (index == fieldChildren)
            return m_button;
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == m_button)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Asked first, because the base class looks only among child widgets and would miss the
        // button. Both work in screen coordinates.
        if (m_button->rect().contains(x, y))
            return m_button;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    BrowseButtonAccessible* m_button;
    QAccessible::Id m_buttonId = 0;
};

QAccessibleInterface* BrowseCtrlFactory(const QString& className, QObject* object)
{
    // Qt also tries the names of base classes, so a class derived from CBrowseCtrl gets this
    // interface too. Null lets Qt go on to other factories.
    if (className == QLatin1String("CBrowseCtrl"))
        return new BrowseCtrlAccessible(static_cast<CBrowseCtrl*>(object));
    return nullptr;
}

} // namespace

void InstallBrowseAccessibility()
{
    // A static local is initialised once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(BrowseCtrlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
