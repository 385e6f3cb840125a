#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

// Widgets that are one Tab stop together, in rows of a given width. The arrow keys move the
// focus among them; Home and End go to the first and last of a row, with Ctrl (or in a single
// column) to the first and last of all; Space and Enter activate the one with the focus, as a
// click on it does. Only the current widget is reached by Tab, the others by a click, which
// makes them current, or by none where a click is to leave the focus where it was. The focus
// moves from widget to widget, so a screen reader announces each.
class FocusGroup : public QObject
{
    Q_OBJECT

public:
    enum class Clicks
    {
        TakeFocus,
        LeaveFocus,
    };

    FocusGroup(const QList<QWidget*>& members, int columns, Clicks clicks, QObject* parent);

    QWidget* CurrentWidget() const { return m_members.value(m_current); }
    // Makes the widget the one Tab reaches, unless the focus is in the group already: there the
    // keyboard's place is left alone.
    void SetCurrent(int index);
    // Puts the members, in their order, right after the widget in the Tab chain.
    void FollowInTabChain(QWidget* before);

signals:
    void Activated(int index);
    void CurrentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasFocus() const;
    // Where the key moves the focus from the member; -1 when the key is no move of the group.
    int Target(int from, const QKeyEvent& key) const;
    static bool Activates(const QKeyEvent& key);
    void MakeCurrent(int index);

    // A member may go before the group does.
    QList<QPointer<QWidget>> m_members;
    int m_columns;
    Clicks m_clicks;
    int m_current = 0;
};
