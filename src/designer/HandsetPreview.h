#pragma once

#include "model/ThemeRecord.h"
#include "preview/ScreenGeometry.h"
#include "preview/ScreenRenderer.h"
#include "preview/ScreenTables.h"

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

// One preview slot of the designer: a handset screen drawn in the theme's colours, either the
// large preview with its role markers or a thumbnail at half size. The placeholder takes the
// widget but for its right and bottom edges, which only widen the area a click counts in; the
// screen is centred in the placeholder. The drawing is kept, and a change of colours, selection
// or screen redraws only the part it touches.
//
// The slot is laid out in the parent's coordinates, where the form has always drawn its
// previews: curves are flattened in the coordinates they are drawn in, and a screen laid out at
// the widget's own origin could differ from the form's drawing in a few edge pixels.
class HandsetPreview : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Large,
        Thumbnail,
    };

    HandsetPreview(Kind kind, int screen, QSize placeholder, QWidget* parent = nullptr);
    ~HandsetPreview() override;

    Kind PreviewKind() const { return m_kind; }
    int Screen() const { return m_screen; }
    const ThemeColours& Colours() const { return m_colours; }
    int SelectedRole() const { return m_selectedRole; }
    // Where the placeholder and the screen lie, in the parent's coordinates.
    const PreviewSlot& Slot() const { return m_slot; }

    // Screen 0 to 4.
    void SetScreen(int screen);
    void SetColours(const ThemeColours& colours);
    // The role whose marker is ringed, or -1; a thumbnail rings none.
    void SetSelectedRole(int role);
    // As a click on the role's marker, when the large preview shows it.
    void PressMarker(int role);
    // Whether anything takes a click on a marker; a preview that only shows a theme has none.
    bool MarkersAnswer() const;

    // The placeholder with its two click edges.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A left click on a role's marker shown on the large preview; where markers overlap, the
    // last role in table order.
    void MarkerClicked(int role);
    // A left click on a thumbnail's placeholder, its edges included.
    void ThumbnailClicked(int screen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The press is taken so that the release, where clicks are handled, comes back here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HasMarkers() const { return m_kind == Kind::Large; }
    double Scale() const;
    void UpdateAccessibleName();
    void Invalidate(const QRegion& area);
    void InvalidateAll();
    void PlaceSlot();
    // The layout of the shown screen on the kept drawing; null before the first drawing.
    const ScreenLayout* Layout();

    Kind m_kind;
    int m_screen = 0;
    QSize m_placeholder;
    PreviewSlot m_slot;
    ThemeColours m_colours{};
    int m_selectedRole = -1;
    // The kept drawing of the placeholder and the part of it that is out of date.
    QImage m_drawing;
    QRegion m_stale;
    std::array<std::unique_ptr<ScreenLayout>, ScreenCount> m_layouts;
};
