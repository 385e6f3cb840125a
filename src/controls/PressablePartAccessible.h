#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

// A part of a widget that paints itself which can be pressed, as a screen reader meets it: a
// button with no children, no object of its own and the press action (a picture while nothing
// answers a press). Subclasses give its text, where it lies in the widget, and what a press does.
class PressablePartAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit PressablePartAccessible(QWidget* owner) : m_owner(owner) {}

    bool isValid() const override { return m_owner; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!m_owner)
            return {};
        const QRect part = PartRect();
        return QRect(m_owner->mapToGlobal(part.topLeft()), part.size());
    }
    QAccessible::Role role() const override
    {
        return Pressable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_owner)
            return state;
        state.disabled = !m_owner->isEnabled();
        state.invisible = !m_owner->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        return Pressable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && Pressable() && m_owner->isEnabled())
            Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QWidget* Owner() const { return m_owner; }
    // Whether a press does anything now: a part that nothing answers is only a picture. Only
    // asked while the owner lives.
    virtual bool Answered() const { return true; }
    // Where the part lies, in the owner's coordinates; only asked while the owner lives.
    virtual QRect PartRect() const = 0;
    // Only called while the owner lives and is enabled.
    virtual void Press() = 0;

private:
    bool Pressable() const { return m_owner && Answered(); }

    QPointer<QWidget> m_owner;
};
