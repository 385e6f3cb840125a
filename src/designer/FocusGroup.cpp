/*
 * Keeps one Tab stop for a set of widgets through an event filter installed on each. A key press
 * is traced to an index in m_members, Target works out where it leads, and setFocus on that member
 * comes back through the filter as FocusIn, which calls MakeCurrent. MakeCurrent alone assigns
 * m_current and rewrites the focus policies with it, so the two stay in step. A destroyed member
 * leaves a null entry, so the other indices hold.
 */
#include "designer/FocusGroup.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

// At least one column is kept, because Target divides by m_columns.
FocusGroup::FocusGroup(const QList<QWidget*>& members, int columns, Clicks clicks, QObject* parent)
    : QObject(parent), m_columns(std::max(columns, 1)), m_clicks(clicks)
{
    for (QWidget* member : members) {
        m_members << member;
        member->installEventFilter(this);
    }
    // SetCurrent would return early here, as m_current already starts at 0 while the policies are
    // still unset.
    MakeCurrent(0);
}

void FocusGroup::SetCurrent(int index)
{
    if (index < 0 || index >= m_members.size() || index == m_current || HasFocus())
        return;
    MakeCurrent(index);
}

bool FocusGroup::HasFocus() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus &&
           std::any_of(m_members.begin(), m_members.end(),
                       [focus](const QPointer<QWidget>& member) { return member == focus; });
}

void FocusGroup::FollowInTabChain(QWidget* before)
{
    // Qt leaves a widget that takes no focus where it is in the chain, so every member takes it
    // while the chain is made.
    QList<QWidget*> members;
    QList<Qt::FocusPolicy> policies;
    for (QWidget* member : std::as_const(m_members)) {
        if (member) {
            members << member;
            policies << member->focusPolicy();
            member->setFocusPolicy(Qt::TabFocus);
        }
    }
    QWidget* previous = before;
    for (QWidget* member : std::as_const(members)) {
        QWidget::setTabOrder(previous, member);
        previous = member;
    }
    // The borrowed policies go back, so again only the current member is reached by Tab.
    for (int i = 0; i < members.size(); ++i)
        members[i]->setFocusPolicy(policies[i]);
}

void FocusGroup::MakeCurrent(int index)
{
    m_current = index;
    const bool clicksFocus = m_clicks == Clicks::TakeFocus;
    for (int i = 0; i < m_members.size(); ++i) {
        if (!m_members[i])
            continue;
        if (i == index)
            m_members[i]->setFocusPolicy(clicksFocus ? Qt::StrongFocus : Qt::TabFocus);
        else
            m_members[i]->setFocusPolicy(clicksFocus ? Qt::ClickFocus : Qt::NoFocus);
    }
    emit CurrentChanged(index);
}

bool FocusGroup::Activates(const QKeyEvent& key)
{
    // The keypad's Enter and arrows carry KeypadModifier, which must not count as a held modifier.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter);
}

int FocusGroup::Target(int from, const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int last = int(m_members.size()) - 1;
    // With 7 members in 3 columns, index 4 lies in the row 3 to 5; index 6 starts a short row that
    // min ends at 6.
    const int rowStart = from - from % m_columns;
    const int rowEnd = std::min(rowStart + m_columns - 1, last);
    const bool column = m_columns == 1;
    // In a single column each row is one member, so Home and End would go nowhere without this
    // branch.
    if (modifiers == Qt::ControlModifier || (column && modifiers == Qt::NoModifier)) {
        if (key.key() == Qt::Key_Home)
            return 0;
        if (key.key() == Qt::Key_End)
            return last;
    }
    if (modifiers != Qt::NoModifier)
        return -1;
    switch (key.key()) {
    case Qt::Key_Home:
        return rowStart;
    case Qt::Key_End:
        return rowEnd;
    case Qt::Key_Up:
        // In the top row this stays put: from 1 with 3 columns, max(-2, 1) is 1.
        return std::max(from - m_columns, from % m_columns);
    case Qt::Key_Down:
        return from + m_columns <= last ? from + m_columns : from;
    case Qt::Key_Left:
        return column ? std::max(from - 1, 0) : std::max(from - 1, rowStart);
    case Qt::Key_Right:
        return column ? std::min(from + 1, last) : std::min(from + 1, rowEnd);
    default:
        return -1;
    }
}

bool FocusGroup::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(m_members.begin(), m_members.end(), watched);
    if (found == m_members.end())
        return false;
    const int index = int(found - m_members.begin());
    switch (event->type()) {
    case QEvent::FocusIn:
        // The event itself is passed on, so the member still handles gaining focus.
        if (index != m_current)
            MakeCurrent(index);
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool activates = Activates(*key);
        const int target = Target(index, *key);
        // Target returns the member's own index at an edge, so such a key is still consumed; only
        // -1 lets it through.
        if (!activates && target < 0)
            return false;
        // Accepted, the override keeps a shortcut of the window from taking the key first.
        event->accept();
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        if (activates) {
            // A held key activates once; its repeats are swallowed.
            if (!key->isAutoRepeat())
                emit Activated(index);
        } else if (target != index && m_members[target] && m_members[target]->isEnabled()) {
            // setFocus works whatever the focus policy, so it reaches members set to NoFocus.
            m_members[target]->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    default:
        return false;
    }
}
