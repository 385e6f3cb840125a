/*
 * Gives each role marker on a large preview its own pressable accessible object. The factory wraps
 * a HandsetPreview, and the wrapper registers one object per marker in use when it is built and
 * deletes them with itself. Which of these count as children is worked out anew on each query from
 * the preview's current screen, so a change of screen has to be announced for clients to read the
 * children again.
 */
#include "designer/PreviewAccessible.h"

#include "controls/PressablePartAccessible.h"
#include "designer/HandsetPreview.h"
#include "designer/ScreenNames.h"
#include "preview/RoleMarkers.h"

#include <QAccessibleWidget>

#include <vector>

namespace {

class MarkerAccessible : public PressablePartAccessible
{
public:
    MarkerAccessible(HandsetPreview* preview, int role)
        : PressablePartAccessible(preview), m_role(role)
    {}

    int Role() const { return m_role; }

    QString text(QAccessible::Text t) const override
    {
        // Only the name has text; a request for a description, value or help gets an empty string.
        return t == QAccessible::Name ? MarkerName(m_role) : QString();
    }

protected:
    // A preview whose marker clicks nobody takes, as in a dialog that only shows a theme.
    bool Answered() const override { return Preview()->MarkersAnswer(); }
    // The square around the marker's circle, where a click counts.
    QRect PartRect() const override
    {
        const HandsetPreview* preview = Preview();
        const QPoint centre = preview->Slot().origin + RoleMarkers()[m_role].centre;
        // Slot().origin and pos() share the coordinates of the preview's parent, so subtracting
        // pos() gives the preview's own. With origin (20, 30), centre (50, 40) and pos (10, 10)
        // the result is (60, 60).
        const QPoint inPreview = centre - preview->pos();
        // The extra 1 counts the centre pixel: a radius of 5 would give a square 11 pixels wide.
        return QRect(inPreview - QPoint(MarkerRadius, MarkerRadius),
                     QSize(2 * MarkerRadius + 1, 2 * MarkerRadius + 1));
    }
    void Press() override { Preview()->PressMarker(m_role); }

private:
    HandsetPreview* Preview() const { return static_cast<HandsetPreview*>(Owner()); }

    int m_role;
};

// A preview is a picture; the large one holds the markers of its screen.
class PreviewAccessible : public QAccessibleWidget
{
public:
    explicit PreviewAccessible(HandsetPreview* preview)
        : QAccessibleWidget(preview, QAccessible::Graphic)
    {
        if (preview->PreviewKind() != HandsetPreview::Kind::Large)
            return;
        for (int role = 0; role < NamedRoleCount; ++role) {
            if (!RoleMarkers()[role].inUse)
                continue;
            auto* marker = new MarkerAccessible(preview, role);
            m_markers.push_back(marker);
            // Registration hands the object to Qt's accessibility cache, so m_markers only borrows
            // it and the destructor deletes by id.
            m_markerIds.push_back(QAccessible::registerAccessibleInterface(marker));
        }
    }
    ~PreviewAccessible() override
    {
        for (QAccessible::Id id : m_markerIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(ShownMarkers().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // child, childCount and indexOfChild share ShownMarkers so that their indices agree. If
        // roles 0, 1 and 2 have markers and the screen hides role 1, child(1) is the marker of
        // role 2.
        const std::vector<MarkerAccessible*> shown = ShownMarkers();
        return index >= 0 && index < int(shown.size()) ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<MarkerAccessible*> shown = ShownMarkers();
        for (int index = 0; index < int(shown.size()); ++index) {
            if (shown[index] == child)
                return index;
        }
        return -1;
    }
    // Where markers overlap, the one a click there selects.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const HandsetPreview* preview = Preview();
        // The reverse of PartRect's step: adding pos() takes the point back to the parent's
        // coordinates, where the slot's origin lies.
        const QPoint point = preview->mapFromGlobal(QPoint(x, y)) + preview->pos();
        const int role = MarkerAt(RoleMarkers(), preview->Screen(), preview->Slot().origin, point);
        for (MarkerAccessible* marker : m_markers) {
            if (marker->Role() == role)
                return marker;
        }
        return nullptr;
    }

private:
    HandsetPreview* Preview() const { return static_cast<HandsetPreview*>(widget()); }

    std::vector<MarkerAccessible*> ShownMarkers() const
    {
        std::vector<MarkerAccessible*> shown;
        for (MarkerAccessible* marker : m_markers) {
            if (RoleMarkers()[marker->Role()].IsShownOn(Preview()->Screen()))
                shown.push_back(marker);
        }
        return shown;
    }

    std::vector<MarkerAccessible*> m_markers;
    std::vector<QAccessible::Id> m_markerIds;
};

QAccessibleInterface* PreviewAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("HandsetPreview") && object && object->isWidgetType())
        return new PreviewAccessible(static_cast<HandsetPreview*>(object));
    // Null lets Qt go on to other factories for this class name.
    return nullptr;
}

} // namespace

void InstallPreviewAccessibility()
{
    // The static initialiser runs once however often this is called; the comma gives the void call
    // a value to store.
    static const bool installed = (QAccessible::installFactory(PreviewAccessibleFactory), true);
    Q_UNUSED(installed);
}

void AnnounceMarkersChanged(HandsetPreview* preview)
{
    // Send this after the preview has its new screen, because clients may ask for the children at
    // once.
    QAccessibleEvent reorder(preview, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}
