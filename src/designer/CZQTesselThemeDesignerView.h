#pragma once

#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenGeometry.h"
#include "validation/ColourDistance.h"

#include <QScrollArea>
#include <QString>

#include <array>

class CBannerPicture;
class CColourBar;
class CXColorStatic;
class QLabel;
class QMenu;
class QPainter;

// The form on which a theme is made: a chip and a name for each of the 18 named roles, the
// palette bar, the caption of the selected role, the large preview with its role markers and
// the five thumbnails. Colours change only through the document's undo history; after every
// change the colour checks run, the roles of rejected pairs are marked " !!!" and the
// "Invalid Theme !!!" notice shows while the theme cannot be saved. The form keeps its size and
// scrolls when the window is smaller.
class CZQTesselThemeDesignerView : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 6; // slot 0 the large preview, 1 to 5 the thumbnails

    explicit CZQTesselThemeDesignerView(CZQTesselThemeDesignerDoc& document,
                                        QWidget* parent = nullptr);
    ~CZQTesselThemeDesignerView() override;

    CZQTesselThemeDesignerDoc& Document() const { return m_document; }

    // Makes role 0 to 17 the selected role, shows its name and colour and enables the palette.
    void SelectRole(int role);
    // Brings the large preview to a screen that shows the selected role's marker.
    void ShowScreenWithRole();
    void RedrawLargePreview();
    // Thumbnail slot 1 to 5.
    void RedrawThumbnail(int slot);
    // Applies the palette's current colour to the selected role as one recorded change.
    void ApplyPickedColour();
    // Marks the roles of the last check run's failed pairs and shows the notice while invalid.
    void MarkRejectedRoles();

    void OnUpdate(CZQTesselThemeDesignerDoc::View leaveOut);
    void OnInitialUpdate();

    int LargeScreen() const { return m_largeScreen; }
    const PreviewSlot& Slot(int slot) const { return m_slots[slot]; }
    const DistanceCheckResult& LastCheck() const { return m_lastCheck; }

    // The form that scrolls; previews are drawn on it and slot positions are in its coordinates.
    QWidget* Form() const { return m_form; }
    CXColorStatic* Chip(int role) const { return m_chips[role]; }
    CXColorStatic* Label(int role) const { return m_labels[role]; }
    QLabel* Caption() const { return m_caption; }
    CXColorStatic* NoticeTitle() const { return m_noticeTitle; }
    CXColorStatic* NoticeText() const { return m_noticeText; }
    // Null until the first initial update.
    CColourBar* ColourBar() const { return m_colourBar; }
    QMenu* EditMenu() const { return m_editMenu; }

public slots:
    void OnEditUndo();
    void OnEditRedo();

private:
    friend class DesignerForm;

    void CreateControls();
    void CreateColourBar();
    void SetUpNotice();
    void OnRoleClicked(int role);
    void OnLeftButtonUp(QPoint point);
    void PaintPreviews(QPainter& painter, const QRect& exposed);
    void SetCaption(const QString& text);
    void RunChecks();

    CZQTesselThemeDesignerDoc& m_document;
    QWidget* m_form = nullptr;
    CBannerPicture* m_banner = nullptr;
    std::array<CXColorStatic*, NamedRoleCount> m_chips{};
    std::array<CXColorStatic*, NamedRoleCount> m_labels{};
    QLabel* m_caption = nullptr;
    CXColorStatic* m_noticeTitle = nullptr;
    CXColorStatic* m_noticeText = nullptr;
    CColourBar* m_colourBar = nullptr;
    QMenu* m_editMenu = nullptr;

    std::array<QString, ColourRoleCount> m_roleNames;
    const RoleMarkerTable& m_markers;
    std::array<PreviewSlot, SlotCount> m_slots{};
    int m_largeScreen = 0;
    DistanceCheckResult m_lastCheck;
    bool m_initialised = false;
};
