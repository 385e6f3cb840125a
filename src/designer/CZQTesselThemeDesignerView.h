#pragma once

#include "advice/ColourSuggestion.h"
#include "advice/ColourVision.h"
#include "advice/Daylight.h"
#include "advice/Readability.h"
#include "designer/DisplaySettings.h"
#include "designer/EntryListWidget.h"
#include "designer/HandsetPreview.h"
#include "designer/ReadabilityEntries.h"
#include "designer/RoleNameFitting.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "preview/RoleMarkers.h"
#include "preview/ScreenGeometry.h"
#include "validation/ColourDistance.h"

#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <array>
#include <optional>
#include <set>
#include <vector>

class CBannerPicture;
class CColourBar;
class CXColorStatic;
class DisplayDialog;
class FocusGroup;
class NewFromColoursDialog;
class PreviewAsChoice;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

// The form on which a theme is made: a chip and a name for each of the 18 named roles, the
// palette bar, the caption of the selected role, the large preview with its role markers and
// the five thumbnails, each a HandsetPreview. Colours change only through the document's undo
// history; after every change the colour checks run, the roles of rejected pairs are marked " !!!"
// and the "Invalid Theme !!!" notice shows while the theme cannot be saved. The form keeps its size
// and scrolls when the window is smaller.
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
    // Hands the large preview its screen, the selection and the colours as previewed.
    void RedrawLargePreview();
    // Hands thumbnail slot 1 to 5 the colours as previewed.
    void RedrawThumbnail(int slot);
    // Applies the palette's current colour to the selected role as one recorded change.
    void ApplyPickedColour();
    // Marks the roles of the last check run's failed pairs and shows the notice while invalid;
    // the advice of each role's pairs goes into its label's and chip's tooltip.
    void MarkRejectedRoles();
    // Applies the suggested fix of the selected role, rejected or named in the Readability list,
    // as one recorded change: for a colour that loses its meaning, the nearest that keeps it.
    void ApplySuggestion();
    // Applies what zqtheme fix would change, the fixes of the rejected, hard-to-read and
    // colour-blind-confused pairs, as one recorded change.
    void ApplyFixAll();
    // Lists the rows below their readability target, the status pairs that a colour-blind diver
    // cannot tell apart and the colours that lose their meaning, and how much daylight the theme
    // stays legible in, after each check run.
    void ShowReadability();
    // Opens the Display dialog; its changes show at once and are kept on OK.
    void EditDisplay();
    // Opens the dialog that makes a theme from colours; on OK the made theme opens as a new,
    // unsaved theme once the edited one has been offered for saving.
    void NewFromColours();
    // The display the daylight figures and views assume.
    const DisplayModel& Display() const { return m_display; }

    void OnUpdate(CZQTesselThemeDesignerDoc::View leaveOut);
    void OnInitialUpdate();

    int LargeScreen() const { return m_largeScreen; }
    // Where a slot's placeholder and screen lie on the form.
    const PreviewSlot& Slot(int slot) const { return m_previews[slot]->Slot(); }
    HandsetPreview* Preview(int slot) const { return m_previews[slot]; }
    const DistanceCheckResult& LastCheck() const { return m_lastCheck; }

    // The form that scrolls; slot positions are in its coordinates.
    QWidget* Form() const { return m_form; }
    CXColorStatic* Chip(int role) const { return m_chips[role]; }
    CXColorStatic* Label(int role) const { return m_labels[role]; }
    QLabel* Caption() const { return m_caption; }
    CXColorStatic* NoticeTitle() const { return m_noticeTitle; }
    CXColorStatic* NoticeText() const { return m_noticeText; }
    // Null until the first initial update.
    CColourBar* ColourBar() const { return m_colourBar; }
    QMenu* EditMenu() const { return m_editMenu; }
    PreviewAsChoice* PreviewAs() const { return m_previewAs; }
    QPushButton* SuggestButton() const { return m_suggest; }
    QPushButton* DisplayButton() const { return m_displayButton; }
    QPushButton* FixAllButton() const { return m_fixAll; }
    QPushButton* NewFromColoursButton() const { return m_newFromColours; }
    // The open dialog of New from Colours; null while none is open.
    NewFromColoursDialog* NewFromColoursEditor() const;
    // The open Display dialog; null while none is open.
    DisplayDialog* DisplayEditor() const;
    QListWidget* ReadabilityList() const { return m_readability; }

public slots:
    void OnEditUndo();
    void OnEditRedo();

private:
    void CreateControls();
    void CreatePreviews();
    void CreateColourBar();
    void SetUpNotice();
    void OnRoleClicked(int role);
    void OnReadabilityClicked(QListWidgetItem* item);
    void OnThumbnailClicked(int screen);
    // The edited colours as "Preview as" shows them.
    ThemeColours PreviewColours() const;
    void RedrawPreviews();
    void ShowDisplay(const DisplayModel& display);
    void SetCaption(const QString& text);
    void RunChecks();
    void ApplyColour(int role, ColourValue colour);
    // What follows a recorded change made on the form: the previews, the checks, the marks and
    // the modified flag.
    void ShowAppliedChange();
    // Offers "Fix All" while the fix would change the edited colours.
    void UpdateFixAllButton();
    // Offers the fix while the selected role is rejected or named in the Readability list and a
    // fix exists that helps it; a colour that loses its meaning is offered its fix until a search
    // has found none.
    void UpdateSuggestButton();
    void ShowEntries(const std::vector<ReadabilityEntry>& entries);
    // The fixes of the selected role for the edited colours, each searched for once when needed.
    const ReadableSuggestion& ReadableFix(int role);
    const ReadableSuggestion& MeaningfulFix(int role);
    // The meaningful fix when it has been searched for already; null otherwise.
    const ReadableSuggestion* KnownMeaningfulFix(int role) const;
    // Lets go of the fixes found for other colours.
    void KeepSuggestionsOfEditedColours();
    void ApplySuggested(int role, ColourValue colour);

    CZQTesselThemeDesignerDoc& m_document;
    QWidget* m_form = nullptr;
    CBannerPicture* m_banner = nullptr;
    std::array<CXColorStatic*, NamedRoleCount> m_chips{};
    std::array<CXColorStatic*, NamedRoleCount> m_labels{};
    // The role labels and the thumbnails, each one Tab stop.
    FocusGroup* m_roleKeys = nullptr;
    FocusGroup* m_thumbnailKeys = nullptr;
    QLabel* m_caption = nullptr;
    CXColorStatic* m_noticeTitle = nullptr;
    CXColorStatic* m_noticeText = nullptr;
    CColourBar* m_colourBar = nullptr;
    QMenu* m_editMenu = nullptr;
    PreviewAsChoice* m_previewAs = nullptr;
    QPushButton* m_suggest = nullptr;
    QPushButton* m_displayButton = nullptr;
    QPushButton* m_fixAll = nullptr;
    QPushButton* m_newFromColours = nullptr;
    QPointer<NewFromColoursDialog> m_newFromColoursEditor;
    QPointer<DisplayDialog> m_displayEditor;
    EntryListWidget* m_readability = nullptr;
    std::array<HandsetPreview*, SlotCount> m_previews{};

    std::array<QString, ColourRoleCount> m_roleNames;
    const RoleMarkerTable& m_markers;
    int m_largeScreen = 0;
    DistanceCheckResult m_lastCheck;
    // The roles the Readability list names for their contrast or status pair, and for their
    // meaning.
    std::set<int> m_unreadableRoles;
    std::set<int> m_misleadingRoles;
    DisplaySettings m_displaySettings;
    DisplayModel m_display = m_displaySettings.Model();
    // The fixes searched for, kept while the colours stay the same: the readable one of the last
    // role asked about, and the meaningful one of each role. The search for a colour that keeps
    // the meaning waits for a click: a pick need not pay for it.
    struct CachedSuggestions
    {
        ThemeColours colours{};
        int readableRole = -1;
        ReadableSuggestion readable;
        std::array<std::optional<ReadableSuggestion>, NamedRoleCount> meaningful{};
    } m_suggestions;
    // The colours the roles' advice was last written for; none before the first time.
    std::optional<ThemeColours> m_adviceColours;
    std::array<QString, NamedRoleCount> m_roleAdvice;
    std::array<RoleNameFitting, NamedRoleCount> m_nameFittings;
    // The colours for which "Fix All" found nothing to change.
    std::optional<ThemeColours> m_fixlessColours;
    bool m_initialised = false;
};
