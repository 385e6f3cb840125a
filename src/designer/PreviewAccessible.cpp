#include "designer/PreviewAccessible.h"

#include "designer/HandsetPreview.h"
#include "designer/ScreenNames.h"
#include "preview/RoleMarkers.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

class MarkerAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MarkerAccessible(HandsetPreview* preview, int role) : m_preview(preview), m_role(role) {}

    int Role() const { return m_role; }

    bool isValid() const override { return m_preview; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_preview ? m_preview->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_preview);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? MarkerName(m_role) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The square around the marker's circle, where a click counts, on the screen.
    QRect rect() const override
    {
        if (!m_preview)
            return {};
        const QPoint centre = m_preview->Slot().origin + RoleMarkers()[m_role].centre;
        const QPoint inPreview = centre - m_preview->pos();
        const QRect square(inPreview - QPoint(MarkerRadius, MarkerRadius),
                           QSize(2 * MarkerRadius + 1, 2 * MarkerRadius + 1));
        return QRect(m_preview->mapToGlobal(square.topLeft()), square.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_preview)
            return state;
        state.disabled = !m_preview->isEnabled();
        state.invisible = !m_preview->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && m_preview && m_preview->isEnabled())
            m_preview->PressMarker(m_role);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<HandsetPreview> m_preview;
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
    return nullptr;
}

} // namespace

void InstallPreviewAccessibility()
{
    static const bool installed = (QAccessible::installFactory(PreviewAccessibleFactory), true);
    Q_UNUSED(installed);
}

void AnnounceMarkersChanged(HandsetPreview* preview)
{
    QAccessibleEvent reorder(preview, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}
