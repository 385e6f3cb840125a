/*
 * Gives the tool buttons of marked toolbars their own accessible interface. Marking sets a dynamic
 * property on the toolbar, and a factory registered with Qt looks for that property on a button's
 * parent when an interface is wanted. The interface reads the button and its default action at
 * each query, so later changes to either show without further calls.
 */
#include "ToolbarAccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QToolBar>
#include <QToolButton>

namespace {

const char ReadByCommandName[] = "zqReadByCommandName";

class ToolbarButtonAccessible : public QAccessibleWidget
{
public:
    explicit ToolbarButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        const QAction* action = Button()->defaultAction();
        switch (t) {
        // An accessible name set on the button wins over the action's tooltip; Qt's own text is
        // the last resort.
        case QAccessible::Name:
            if (!Button()->accessibleName().isEmpty())
                return Button()->accessibleName();
            if (action && !action->toolTip().isEmpty())
                return action->toolTip();
            return QAccessibleWidget::text(t);
        case QAccessible::Accelerator:
            return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.checkable = Button()->isCheckable();
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return Button()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& actionName) override
    {
        // animateClick returns while the button is still down; the click, and with it the command,
        // follows shortly afterwards from a timer.
        if (actionName == pressAction() && Button()->isEnabled())
            Button()->animateClick();
    }

private:
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* ToolbarButtonFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name and then with those of its base classes; the match
    // is what makes the cast below valid.
    if (className != QLatin1String("QToolButton"))
        return nullptr;
    auto* button = static_cast<QToolButton*>(object);
    // Only our toolbar's buttons; every other tool button keeps Qt's own interface.
    if (!button->parent() || !button->parent()->property(ReadByCommandName).toBool())
        return nullptr;
    return new ToolbarButtonAccessible(button);
}

} // namespace

void MakeToolbarButtonsAccessible(QToolBar& toolbar)
{
    // The static initialiser runs once, so marking a second toolbar does not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ToolbarButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Mark the toolbar before its buttons are first queried, because Qt caches the interface it
    // has made for an object.
    toolbar.setProperty(ReadByCommandName, true);
}
