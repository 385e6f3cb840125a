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
    explicit BrowseButtonAccessible(CBrowseCtrl* control)
        : PressablePartAccessible(control), m_control(control)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_control)
            return {};
        switch (t) {
        case QAccessible::Name:
            return m_control->ButtonCaption().isEmpty() ? m_control->TooltipText()
                                                        : m_control->ButtonCaption();
        case QAccessible::Description:
            return m_control->TooltipText();
        default:
            return {};
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = PressablePartAccessible::state();
        if (m_control) {
            state.pressed = m_control->IsPressed();
            state.hotTracked = m_control->IsHovering();
        }
        return state;
    }

protected:
    QRect PartRect() const override { return m_control->ButtonRect(); }
    // Queued, as a click is: the chooser is modal, and the caller expects an answer first.
    void Press() override
    {
        QMetaObject::invokeMethod(
            m_control, [control = m_control] { control->RunChooser(); }, Qt::QueuedConnection);
    }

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
        m_buttonId = QAccessible::registerAccessibleInterface(m_button);
    }
    ~BrowseCtrlAccessible() override { QAccessible::deleteAccessibleInterface(m_buttonId); }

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
    if (className == QLatin1String("CBrowseCtrl"))
        return new BrowseCtrlAccessible(static_cast<CBrowseCtrl*>(object));
    return nullptr;
}

} // namespace

void InstallBrowseAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(BrowseCtrlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
