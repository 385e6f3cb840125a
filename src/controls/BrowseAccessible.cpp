/*
 * Presents one painted control to assistive tools as a group with its text field and a separate
 * button. Qt calls the factory for an object's class name, and the factory builds the group's
 * interface, which creates and registers the button's interface. The button has no QObject of its
 * own, so it answers each question from the control's state and turns a press into a queued
 * chooser run. The group adds the button behind the children that Qt finds by itself.
 */
#include "BrowseAccessible.h"

#include "controls/CBrowseCtrl.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

namespace {

class BrowseButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit BrowseButtonAccessible(CBrowseCtrl* control) : m_control(control) {}

    // The pointer becomes null when the control is destroyed; the methods that read the control
    // test it for that reason.
    bool isValid() const override { return m_control; }
    // The button is only painted by the control, so there is no object to give.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_control ? m_control->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_control);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_control)
            return {};
        switch (t) {
        case QAccessible::Name:
            // A button without a caption, such as one that shows an icon, is named by its tooltip.
            return m_control->ButtonCaption().isEmpty() ? m_control->TooltipText()
                                                        : m_control->ButtonCaption();
        case QAccessible::Description:
            return m_control->TooltipText();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!m_control)
            return {};
        const QRect button = m_control->ButtonRect();
        // ButtonRect is in the control's coordinates, while accessibility works in screen
        // coordinates.
        return QRect(m_control->mapToGlobal(button.topLeft()), button.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_control)
            return state;
        state.disabled = !m_control->isEnabled();
        state.invisible = !m_control->isVisible();
        state.pressed = m_control->IsPressed();
        state.hotTracked = m_control->IsHovering();
        return state;
    }

    // Qt finds the press action through this cast; without it the button would be readable but not
    // operable.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Other action names and a disabled or destroyed control are ignored. The control is also the
    // context of the queued call, so a press still waiting is dropped if the control goes first.
    void doAction(const QString& actionName) override
    {
        // Queued, as a click is: the chooser is modal, and the caller expects an answer first.
        if (actionName == pressAction() && m_control && m_control->isEnabled())
            QMetaObject::invokeMethod(
                m_control, [control = m_control] { control->RunChooser(); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CBrowseCtrl> m_control;
};

class BrowseCtrlAccessible : public QAccessibleWidget
{
public:
    explicit BrowseCtrlAccessible(CBrowseCtrl* control)
        : QAccessibleWidget(control, QAccessible::Grouping),
          m_button(new BrowseButtonAccessible(control))
    {
        // Registration hands the button's interface to Qt's accessibility cache, so the destructor
        // releases it by its id and must not delete the pointer itself.
        m_buttonId = QAccessible::registerAccessibleInterface(m_button);
    }
    ~BrowseCtrlAccessible() override { QAccessible::deleteAccessibleInterface(m_buttonId); }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    // The button takes the index after the last real child: with the text field as the only child
    // widget, the field is 0 and the button 1. childCount and indexOfChild must keep to the same
    // numbering.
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
        // Asked first, because the base class looks only at child widgets and would not find the
        // painted button.
        if (m_button->rect().contains(x, y))
            return m_button;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    BrowseButtonAccessible* m_button;
    QAccessible::Id m_buttonId = 0;
};

// Qt tries the class names up an object's inheritance chain, so a derived control gets here too.
// Null leaves the object to other factories.
QAccessibleInterface* BrowseCtrlFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CBrowseCtrl"))
        return new BrowseCtrlAccessible(static_cast<CBrowseCtrl*>(object));
    return nullptr;
}

} // namespace

void InstallBrowseAccessibility()
{
    // The static's initialiser runs once, so the factory is installed a single time however many
    // controls are created.
    static const bool installed = [] {
        QAccessible::installFactory(BrowseCtrlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
