#include "designer/CZQTesselThemeDesignerView.h"

#include "advice/ColourMeaning.h"
#include "advice/PairAdvice.h"
#include "advice/ThemeFix.h"
#include "controls/CXColorStatic.h"
#include "controls/DialogUnits.h"
#include "controls/FocusRing.h"
#include "designer/CBannerPicture.h"
#include "designer/CColourBar.h"
#include "designer/DisplayDialog.h"
#include "designer/DocumentChecks.h"
#include "designer/FocusGroup.h"
#include "designer/NewFromColoursDialog.h"
#include "designer/PreviewAsChoice.h"
#include "preview/ScreenColours.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

namespace {

const QString RejectedMark = QStringLiteral(" !!!");
constexpr int FormFontPoints = 8;
constexpr int NoticeTitlePoints = 14;
constexpr int NoticeBodyPoints = 8;
const QColor MarkedLabelColour(255, 0, 0);
const QColor NoticeColour(255, 0, 0);

// Where the controls of the form lie, in dialog units.
const QRect FormRect = DialogRect(0, 0, 685, 463);
const QRect BannerRect = DialogRect(5, 11, 512, 72);
const QRect LargePlaceholder = DialogRect(154, 86, 369, 202);
const QRect CaptionRect = DialogRect(206, 298, 263, 13);
const QRect ColourBarRect = DialogRect(206, 313, 263, 90);
const QRect NoticeTitleRect = DialogRect(5, 325, 144, 15);
const QRect NoticeTextRect = DialogRect(5, 344, 144, 103);
const QRect SuggestRect = DialogRect(473, 297, 50, 15);
const QRect PreviewAsLabelRect = DialogRect(206, 409, 50, 12);
const QRect PreviewAsRect = DialogRect(258, 407, 110, 15);
const QRect DisplayButtonRect = DialogRect(373, 407, 55, 15);
const QRect FixAllRect = DialogRect(473, 389, 50, 15);
const QRect NewFromColoursRect = DialogRect(432, 407, 91, 15);
const QRect ReadabilityLabelRect = DialogRect(206, 427, 50, 12);
const QRect ReadabilityRect = DialogRect(258, 425, 265, 36);

// What Suggest offers a role that loses its meaning: the colour once it has been searched for.
QString MeaningfulSuggestionText(const ReadableSuggestion* known, int role)
{
    if (!known)
        return CZQTesselThemeDesignerView::tr(
                   "Use the nearest colour the handset shows with which %1 keeps its meaning and "
                   "every pair of it passes and is readable")
            .arg(RoleDisplayLabel(role));
    return CZQTesselThemeDesignerView::tr(
               "Use %1, the nearest colour the handset shows with which %2 keeps its meaning and "
               "every pair of it passes and is readable (CIEDE2000 %3)")
        .arg(HexColour(known->colour), RoleDisplayLabel(role))
        .arg(SpokenLocale().toString(known->difference, 'f', 2));
}

// The role an entry of the Readability list selects.
constexpr int FindingRoleData = Qt::UserRole;

// Each part is set only when it differs, so that an entry that keeps its text is not laid out
// again.
void ShowEntry(QListWidgetItem& item, const ReadabilityEntry& entry)
{
    static const Qt::ItemFlags SelectableFlags = QListWidgetItem().flags();
    if (item.text() != entry.text) {
        item.setText(entry.text);
        item.setToolTip(entry.text);
    }
    const QVariant role = entry.role >= 0 ? QVariant(entry.role) : QVariant();
    if (item.data(FindingRoleData) != role)
        item.setData(FindingRoleData, role);
    // An entry without a role has nothing to select: it is there to be read.
    const Qt::ItemFlags flags = entry.role >= 0 ? SelectableFlags : Qt::ItemIsEnabled;
    if (item.flags() != flags)
        item.setFlags(flags);
}

// A role's advice speaks of its own colour and the colours it is checked against, nothing else.
bool AdviceInputsDiffer(const ThemeColours& before, const ThemeColours& now, int role)
{
    if (before[role] != now[role])
        return true;
    // A pair counts from either side: if the role is first in a pair, a change of the second
    // colour alters its advice too, and the other way round.
    for (const DistanceCheckPair& pair : DistanceCheckPairs) {
        const int first = RoleIndex(pair.first);
        const int second = RoleIndex(pair.second);
        if ((first == role && before[second] != now[second]) ||
            (second == role && before[first] != now[first]))
            return true;
    }
    return false;
}

QRect ChipRect(int role)
{
    // Rows are 13 units apart and 12 high. Role 0 starts at 86 * 1.625, rounded to 140 pixels, and
    // is 20 high; role 1 starts at 161, which leaves one pixel between them. LabelRect uses the
    // same rows, so a chip and its label stay level.
    return DialogRect(5, 86 + 13 * role, 22, 12);
}

QRect LabelRect(int role)
{
    return DialogRect(35, 86 + 13 * role, 110, 12);
}

// Thumbnail of screen 0 to 4.
QRect ThumbnailPlaceholder(int screen)
{
    // Screen 4 starts at 6 + 360 = 366 units, which is 595 pixels, and ends at 733, within the
    // form's height of 752.
    return DialogRect(530, 6 + 90 * screen, 145, 85);
}

} // namespace

CZQTesselThemeDesignerView::CZQTesselThemeDesignerView(CZQTesselThemeDesignerDoc& document,
                                                       QWidget* parent)
    : QScrollArea(parent), m_document(document), m_markers(RoleMarkers())
{
    // The names must be in place before CreateControls, which puts them into the labels and the
    // chips' accessible names.
    for (int role = 0; role < NamedRoleCount; ++role)
        m_roleNames[role] = RoleDisplayLabel(role);

    CreateControls();

    // Connected only once the controls exist, since both slots write to them.
    connect(&m_document, &CZQTesselThemeDesignerDoc::UpdateRequested, this,
            &CZQTesselThemeDesignerView::OnUpdate);
    connect(&m_document, &CZQTesselThemeDesignerDoc::InitialUpdateRequested, this,
            &CZQTesselThemeDesignerView::OnInitialUpdate);

    // The document already holds its theme: the view starts on it at once.
    OnInitialUpdate();
}

CZQTesselThemeDesignerView::~CZQTesselThemeDesignerView() = default;

void CZQTesselThemeDesignerView::CreateControls()
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    m_form = new QWidget(this);
    m_form->setFixedSize(FormRect.size());
    // The menu offers itself anywhere on the form, the previews included.
    m_form->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_form, &QWidget::customContextMenuRequested, this,
            [this](QPoint point) { m_editMenu->popup(m_form->mapToGlobal(point)); });
    // The form's layout is measured in units of an 8-point dialog font; its texts use that size
    // too, in the dialog font where it is installed or else in a sans-serif of similar width, so
    // that the longest marked role names fit their labels.
    QFont formFont = m_form->font();
    formFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial"), formFont.family()});
    formFont.setPointSize(FormFontPoints);
    m_form->setFont(formFont);
    setWidget(m_form);

    m_banner = new CBannerPicture(m_form);
    m_banner->setGeometry(BannerRect);
    CreatePreviews();

    for (int role = 0; role < NamedRoleCount; ++role) {
        auto* chip = new CXColorStatic(m_form);
        chip->setObjectName(QStringLiteral("chip%1").arg(role));
        chip->setGeometry(ChipRect(role));
        chip->setFrameShape(QFrame::Box);
        chip->SetNotify(true);
        // The role's one Tab stop is its label.
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setAccessibleName(tr("%1 colour").arg(m_roleNames[role]));
        connect(chip, &CXColorStatic::Clicked, this, [this, role] { OnRoleClicked(role); });
        m_chips[role] = chip;

        auto* label = new CXColorStatic(m_form);
        label->setObjectName(QStringLiteral("label%1").arg(role));
        label->setGeometry(LabelRect(role));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->SetNotify(true);
        label->SetText(m_roleNames[role]);
        // The name keeps clear of the focus ring on both sides, and fits within what is left.
        label->setContentsMargins(FocusRingWidth + 1, 0, FocusRingWidth + 1, 0);
        connect(label, &CXColorStatic::Clicked, this, [this, role] { OnRoleClicked(role); });
        m_labels[role] = label;
    }
    m_roleKeys =
        new FocusGroup({m_labels.begin(), m_labels.end()}, 1, FocusGroup::Clicks::TakeFocus, this);
    connect(m_roleKeys, &FocusGroup::Activated, this, &CZQTesselThemeDesignerView::OnRoleClicked);
    // The pane hands the keyboard focus to its first control, as a form does: moving to the
    // pane with F6 then lands where Space and a screen reader can act.
    setFocusProxy(m_roleKeys->CurrentWidget());
    connect(m_roleKeys, &FocusGroup::CurrentChanged, this,
            [this] { setFocusProxy(m_roleKeys->CurrentWidget()); });

    m_caption = new QLabel(m_form);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setGeometry(CaptionRect);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_caption->setLineWidth(2);
    m_caption->setAccessibleDescription(tr("Selected colour role"));

    m_noticeTitle = new CXColorStatic(m_form);
    m_noticeTitle->setObjectName(QStringLiteral("noticeTitle"));
    m_noticeTitle->setGeometry(NoticeTitleRect);
    m_noticeTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_noticeTitle->hide();

    m_noticeText = new CXColorStatic(m_form);
    m_noticeText->setObjectName(QStringLiteral("noticeText"));
    m_noticeText->setGeometry(NoticeTextRect);
    m_noticeText->hide();

    m_suggest = new QPushButton(tr("Suggest"), m_form);
    m_suggest->setObjectName(QStringLiteral("suggest"));
    m_suggest->setGeometry(SuggestRect);
    m_suggest->setEnabled(false);
    connect(m_suggest, &QPushButton::clicked, this, &CZQTesselThemeDesignerView::ApplySuggestion);

    m_fixAll = new QPushButton(tr("Fix &All"), m_form);
    m_fixAll->setObjectName(QStringLiteral("fixAll"));
    m_fixAll->setGeometry(FixAllRect);
    m_fixAll->setAccessibleName(tr("Fix All"));
    connect(m_fixAll, &QPushButton::clicked, this, &CZQTesselThemeDesignerView::ApplyFixAll);

    auto* previewAsLabel = new QLabel(tr("Preview as"), m_form);
    previewAsLabel->setGeometry(PreviewAsLabelRect);
    m_previewAs = new PreviewAsChoice(m_form);
    m_previewAs->setObjectName(QStringLiteral("previewAs"));
    m_previewAs->setGeometry(PreviewAsRect);
    previewAsLabel->setBuddy(m_previewAs);
    connect(m_previewAs, &PreviewAsChoice::LookChosen, this,
            &CZQTesselThemeDesignerView::RedrawPreviews);

    m_displayButton = new QPushButton(tr("Display..."), m_form);
    m_displayButton->setObjectName(QStringLiteral("display"));
    m_displayButton->setGeometry(DisplayButtonRect);
    m_displayButton->setAccessibleName(tr("Display"));
    m_displayButton->setAccessibleDescription(
        tr("The display's white and reflectance, which the daylight figures and views assume"));
    connect(m_displayButton, &QPushButton::clicked, this, &CZQTesselThemeDesignerView::EditDisplay);

    m_newFromColours = new QPushButton(tr("&New from Colours..."), m_form);
    m_newFromColours->setObjectName(QStringLiteral("newFromColours"));
    m_newFromColours->setGeometry(NewFromColoursRect);
    m_newFromColours->setAccessibleName(tr("New from Colours"));
    m_newFromColours->setAccessibleDescription(
        tr("Makes a new theme from an accent colour on a dark or light background"));
    connect(m_newFromColours, &QPushButton::clicked, this,
            &CZQTesselThemeDesignerView::NewFromColours);

    auto* readabilityLabel = new QLabel(tr("Readability"), m_form);
    readabilityLabel->setGeometry(ReadabilityLabelRect);
    m_readability = new EntryListWidget(m_form);
    m_readability->setObjectName(QStringLiteral("readability"));
    m_readability->setAccessibleName(tr("Readability"));
    m_readability->setGeometry(ReadabilityRect);
    // The entries are elided to a width that never changes, their tooltips holding the whole
    // text, so that no entry needs a horizontal bar; the vertical bar's room is always kept, so
    // that a pick that adds or removes an entry leaves the viewport's size alone.
    m_readability->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_readability->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    readabilityLabel->setBuddy(m_readability);
    connect(m_readability, &QListWidget::itemClicked, this,
            &CZQTesselThemeDesignerView::OnReadabilityClicked);
    connect(m_readability, &QListWidget::itemActivated, this,
            &CZQTesselThemeDesignerView::OnReadabilityClicked);

    m_editMenu = new QMenu(tr("Edit"), this);
    for (const char* command :
         {QT_TR_NOOP("Cu&t\tCtrl+X"), QT_TR_NOOP("&Copy\tCtrl+C"), QT_TR_NOOP("&Paste\tCtrl+V")}) {
        // Nothing on the form handles these commands, so they are offered disabled.
        m_editMenu->addAction(tr(command))->setEnabled(false);
    }
}

void CZQTesselThemeDesignerView::CreatePreviews()
{
    m_previews[0] =
        new HandsetPreview(HandsetPreview::Kind::Large, 0, LargePlaceholder.size(), m_form);
    m_previews[0]->setObjectName(QStringLiteral("largePreview"));
    m_previews[0]->move(LargePlaceholder.topLeft());
    connect(m_previews[0], &HandsetPreview::MarkerClicked, this,
            &CZQTesselThemeDesignerView::SelectRole);
    for (int screen = 0; screen < ScreenCount; ++screen) {
        const QRect placeholder = ThumbnailPlaceholder(screen);
        auto* thumbnail =
            new HandsetPreview(HandsetPreview::Kind::Thumbnail, screen, placeholder.size(), m_form);
        thumbnail->setObjectName(QStringLiteral("thumbnail%1").arg(screen));
        thumbnail->move(placeholder.topLeft());
        connect(thumbnail, &HandsetPreview::ThumbnailClicked, this,
                &CZQTesselThemeDesignerView::OnThumbnailClicked);
        m_previews[screen + 1] = thumbnail;
    }
    // A click on a thumbnail leaves the keyboard where it was working.
    m_thumbnailKeys = new FocusGroup({m_previews.begin() + 1, m_previews.end()}, 1,
                                     FocusGroup::Clicks::LeaveFocus, this);
    connect(m_thumbnailKeys, &FocusGroup::Activated, this,
            &CZQTesselThemeDesignerView::OnThumbnailClicked);
}

void CZQTesselThemeDesignerView::CreateColourBar()
{
    m_colourBar = new CColourBar(m_form);
    m_colourBar->setObjectName(QStringLiteral("colourBar"));
    m_colourBar->setGeometry(ColourBarRect);
    m_colourBar->SetCurrentColour(QColor(255, 0, 0));
    m_colourBar->setEnabled(false);
    m_colourBar->show();
    connect(m_colourBar, &CColourBar::ColourPicked, this,
            &CZQTesselThemeDesignerView::ApplyPickedColour);
    // The thumbnails, in the right-hand column, come last after the palette.
    m_thumbnailKeys->FollowInTabChain(m_colourBar->MoreColoursButton());
}

// The wording and style are fixed and set once. Only the visibility changes afterwards.
void CZQTesselThemeDesignerView::SetUpNotice()
{
    m_noticeTitle->SetText(tr("Invalid Theme !!!"));
    m_noticeTitle->SetBold(true);
    m_noticeTitle->SetFontSize(NoticeTitlePoints);
    m_noticeTitle->SetTextColour(NoticeColour);

    m_noticeText->SetText(
        tr("Due to some of your chosen colours being too similar, you will not be able to save "
           "your theme.\n\nPlease refer to the current colours highlighted on the left for "
           "information on the colour combinations that have been rejected and make adjustments "
           "to complete your theme."));
    m_noticeText->SetFontSize(NoticeBodyPoints);
    m_noticeText->SetTextColour(NoticeColour);
}

void CZQTesselThemeDesignerView::SelectRole(int role)
{
    if (role < 0 || role >= NamedRoleCount)
        return;
    m_document.SetSelectedRole(role);
    m_roleKeys->SetCurrent(role);
    SetCaption(m_roleNames[role]);
    if (m_colourBar) {
        m_colourBar->SetCurrentColour(ThemeColour(m_document.EditedColours()[role]));
        m_colourBar->setEnabled(true);
    }
    UpdateSuggestButton();
    RedrawLargePreview();
}

void CZQTesselThemeDesignerView::ShowScreenWithRole()
{
    const int role = m_document.SelectedRole();
    // The present screen stays if it shows the role. Otherwise the lowest screen that does is
    // taken, and if none does the screen is left alone. With no selection only the redraw remains.
    if (role >= 0 && !m_markers[role].IsShownOn(m_largeScreen)) {
        const int screen = LowestScreenShowing(m_markers, role);
        if (screen >= 0)
            m_largeScreen = screen;
    }
    RedrawLargePreview();
}

void CZQTesselThemeDesignerView::RedrawLargePreview()
{
    HandsetPreview* large = m_previews[0];
    large->SetScreen(m_largeScreen);
    m_thumbnailKeys->SetCurrent(m_largeScreen);
    large->SetSelectedRole(m_document.SelectedRole());
    large->SetColours(PreviewColours());
}

void CZQTesselThemeDesignerView::RedrawThumbnail(int slot)
{
    // Slot 0 is refused because the large preview also needs its screen and selected role, which
    // RedrawLargePreview sets.
    if (slot < 1 || slot >= SlotCount)
        return;
    m_previews[slot]->SetColours(PreviewColours());
}

// The colour view first and the light after it, as a diver with that sight sees the screen
// outdoors.
ThemeColours CZQTesselThemeDesignerView::PreviewColours() const
{
    const PreviewLook& look = m_previewAs->Look();
    const ThemeColours seen = ViewColours(m_document.EditedColours(), look.view);
    return look.lux > 0.0 ? DaylightColours(seen, look.lux, m_display) : seen;
}

void CZQTesselThemeDesignerView::RedrawPreviews()
{
    RedrawLargePreview();
    for (int slot = 1; slot < SlotCount; ++slot)
        RedrawThumbnail(slot);
}

void CZQTesselThemeDesignerView::ApplyPickedColour()
{
    const int role = m_document.SelectedRole();
    // The bar can still be enabled with nothing selected, after OnThumbnailClicked has let a role
    // go. A pick made then has no role to go to and is dropped.
    if (role < 0 || !m_colourBar)
        return;
    const QColor picked = m_colourBar->CurrentColour();
    ApplyColour(role, MakeColour(picked.red(), picked.green(), picked.blue()));
}

void CZQTesselThemeDesignerView::ApplySuggestion()
{
    const int role = m_document.SelectedRole();
    if (role < 0 || !m_colourBar)
        return;
    if (m_misleadingRoles.contains(role)) {
        const ReadableSuggestion& meaningful = MeaningfulFix(role);
        if (meaningful) {
            ApplySuggested(role, meaningful.colour);
            return;
        }
        // Now that the search has found nothing, the button offers what is left, or says why
        // nothing is.
        UpdateSuggestButton();
        if (!m_suggest->isEnabled()) {
            QToolTip::showText(m_suggest->mapToGlobal(m_suggest->rect().center()),
                               m_suggest->toolTip(), m_suggest);
            return;
        }
    }
    const ReadableSuggestion& readable = ReadableFix(role);
    if (readable)
        ApplySuggested(role, readable.colour);
}

void CZQTesselThemeDesignerView::ApplySuggested(int role, ColourValue colour)
{
    m_colourBar->SetCurrentColour(ThemeColour(colour));
    ApplyColour(role, colour);
}

void CZQTesselThemeDesignerView::ApplyColour(int role, ColourValue colour)
{
    if (m_document.SetColour(role, colour))
        ShowAppliedChange();
}

void CZQTesselThemeDesignerView::ApplyFixAll()
{
    const ThemeColours colours = m_document.EditedColours();
    if (!m_document.SetColours(FixTheme(colours).colours)) {
        m_fixlessColours = colours;
        UpdateFixAllButton();
        return;
    }
    const int role = m_document.SelectedRole();
    if (role >= 0 && m_colourBar)
        m_colourBar->SetCurrentColour(ThemeColour(m_document.EditedColours()[role]));
    ShowAppliedChange();
}

void CZQTesselThemeDesignerView::ShowAppliedChange()
{
    RedrawPreviews();
    RunChecks();
    MarkRejectedRoles();
    m_document.SetModifiedFlag(true);
}

void CZQTesselThemeDesignerView::UpdateFixAllButton()
{
    // Whether a fix helps is known only once it has been searched for, which costs several picks:
    // the fix is offered while the list names a pair, until a search has found nothing to change.
    const bool problems = !m_lastCheck.valid || !m_unreadableRoles.empty();
    const bool fixes = problems && m_fixlessColours != m_document.EditedColours();
    m_fixAll->setEnabled(fixes);
    QString why;
    if (fixes)
        why = tr("Replace the colours of the rejected and hard-to-read pairs by their fixes, as "
                 "one change that Undo takes back");
    else if (problems)
        why = tr("No fix leaves fewer rejected or hard-to-read pairs");
    else
        why = tr("Every pair passes and is readable: there is nothing to fix");
    m_fixAll->setToolTip(why);
    m_fixAll->setAccessibleDescription(why);
}

void CZQTesselThemeDesignerView::MarkRejectedRoles()
{
    std::array<QString, NamedRoleCount> names;
    std::copy_n(m_roleNames.begin(), NamedRoleCount, names.begin());
    for (ColourRole rejected : RejectedRoles(m_lastCheck)) {
        QString& name = names[RoleIndex(rejected)];
        if (!name.endsWith(RejectedMark))
            name += RejectedMark;
    }

    const ThemeColours& colours = m_document.EditedColours();
    const QLocale locale = SpokenLocale();
    for (int role = 0; role < NamedRoleCount; ++role) {
        const bool marked = names[role].contains(RejectedMark);
        CXColorStatic* label = m_labels[role];
        // An unmarked name is written in the palette's own text colour.
        label->SetTextColour(marked ? MarkedLabelColour : QColor());
        label->SetBold(marked);
        // Fitted after the weight is set: a marked name is bold and wider.
        const bool cut =
            m_nameFittings[role].Show(*label, m_roleNames[role], marked ? RejectedMark : QString());

        const bool adviceChanged =
            !m_adviceColours || AdviceInputsDiffer(*m_adviceColours, colours, role);
        if (adviceChanged)
            m_roleAdvice[role] = RoleAdviceText(colours, role, locale);
        // The advice stays beside the rule: the label's own text is the rule's alone. A name cut
        // short is read whole at the top of the tooltip.
        const QString& advice = m_roleAdvice[role];
        const QString tip =
            cut ? (advice.isEmpty() ? names[role] : names[role] + QLatin1Char('\n') + advice)
                : advice;
        if (label->toolTip() != tip)
            label->setToolTip(tip);
        if (!adviceChanged)
            continue;
        label->setAccessibleDescription(advice);
        const QColor colour = ThemeColour(colours[role]);
        m_chips[role]->SetBackgroundColour(colour);
        m_chips[role]->setToolTip(advice);
        m_chips[role]->setAccessibleDescription(colour.name(QColor::HexRgb) + QLatin1Char('\n') +
                                                advice);
    }

    m_adviceColours = colours;

    const bool invalid = !m_document.IsThemeValid();
    m_noticeTitle->setVisible(invalid);
    m_noticeText->setVisible(invalid);
    UpdateSuggestButton();
}

void CZQTesselThemeDesignerView::KeepSuggestionsOfEditedColours()
{
    if (m_suggestions.colours != m_document.EditedColours())
        m_suggestions = {m_document.EditedColours(), -1, {}, {}};
}

const ReadableSuggestion& CZQTesselThemeDesignerView::ReadableFix(int role)
{
    KeepSuggestionsOfEditedColours();
    if (m_suggestions.readableRole != role) {
        m_suggestions.readable = SuggestReadableColour(m_suggestions.colours, role);
        m_suggestions.readableRole = role;
    }
    return m_suggestions.readable;
}

const ReadableSuggestion& CZQTesselThemeDesignerView::MeaningfulFix(int role)
{
    KeepSuggestionsOfEditedColours();
    std::optional<ReadableSuggestion>& meaningful = m_suggestions.meaningful[role];
    if (!meaningful)
        meaningful = SuggestMeaningfulColour(m_suggestions.colours, role);
    return *meaningful;
}

const ReadableSuggestion* CZQTesselThemeDesignerView::KnownMeaningfulFix(int role) const
{
    const std::optional<ReadableSuggestion>& meaningful = m_suggestions.meaningful[role];
    return m_suggestions.colours == m_document.EditedColours() && meaningful ? &*meaningful
                                                                             : nullptr;
}

void CZQTesselThemeDesignerView::UpdateSuggestButton()
{
    const int role = m_document.SelectedRole();
    const bool rejected = role >= 0 && RejectedRoles(m_lastCheck).contains(ColourRole(role));
    const bool unreadable = m_unreadableRoles.contains(role);
    if (m_misleadingRoles.contains(role)) {
        // A colour that loses its meaning is offered the nearest that keeps it, which passes the
        // rule and reads as well; only once none is known to exist does the role fall back to
        // the readable fix.
        const ReadableSuggestion* known = KnownMeaningfulFix(role);
        if (!known || *known) {
            m_suggest->setEnabled(true);
            m_suggest->setToolTip(MeaningfulSuggestionText(known, role));
            return;
        }
        if (!rejected && !unreadable) {
            m_suggest->setEnabled(false);
            m_suggest->setToolTip(SuggestionAdviceText(*known, role, false, SpokenLocale()));
            return;
        }
    }
    if (!rejected && !unreadable) {
        m_suggest->setEnabled(false);
        m_suggest->setToolTip(QString());
        return;
    }
    const ReadableSuggestion& suggestion = ReadableFix(role);
    const bool readable = suggestion.level == ReadableSuggestion::Level::Readable;
    // A role that passes the rule is offered only a colour that makes it readable.
    m_suggest->setEnabled(readable || (rejected && suggestion));
    m_suggest->setToolTip(SuggestionAdviceText(suggestion, role, rejected, SpokenLocale()));
}

void CZQTesselThemeDesignerView::ShowReadability()
{
    const ThemeColours& colours = m_document.EditedColours();
    const ReadabilityReport report = AssessReadability(colours);
    const MeaningReport meaning = AssessMeaning(colours);
    m_unreadableRoles.clear();
    for (int row = 0; row < DistanceCheckPairCount; ++row) {
        if (report.belowTarget[row]) {
            m_unreadableRoles.insert(RoleIndex(DistanceCheckPairs[row].first));
            m_unreadableRoles.insert(RoleIndex(DistanceCheckPairs[row].second));
        }
    }
    for (const StatusPairCollapse& collapse : report.collapses) {
        m_unreadableRoles.insert(RoleIndex(StatusPairs[collapse.pair].first));
        m_unreadableRoles.insert(RoleIndex(StatusPairs[collapse.pair].second));
    }

    m_misleadingRoles.clear();
    for (const MeaningFinding& finding : meaning.findings)
        m_misleadingRoles.insert(finding.role);

    const std::vector<ReadabilityEntry> entries =
        ReadabilityEntries(report, meaning, AssessDaylight(colours, m_display), SpokenLocale());
    ShowEntries(entries);
}

// Only what changed in an entry is set, and the list grows or shrinks at its end: an entry left
// as it was is not drawn again. A check run lets go of the entry chosen before, as the entries it
// named may have moved.
void CZQTesselThemeDesignerView::ShowEntries(const std::vector<ReadabilityEntry>& entries)
{
    const int count = int(entries.size());
    for (int row = 0; row < std::min(count, m_readability->count()); ++row)
        ShowEntry(*m_readability->item(row), entries[row]);
    while (m_readability->count() > count)
        delete m_readability->takeItem(m_readability->count() - 1);
    for (int row = m_readability->count(); row < count; ++row) {
        auto* item = new QListWidgetItem;
        item->setSizeHint(m_readability->EntrySize());
        ShowEntry(*item, entries[row]);
        m_readability->addItem(item);
    }
    if (!m_readability->selectedItems().isEmpty())
        m_readability->clearSelection();
    if (m_readability->currentItem())
        m_readability->setCurrentItem(nullptr);
}

DisplayDialog* CZQTesselThemeDesignerView::DisplayEditor() const
{
    return m_displayEditor;
}

void CZQTesselThemeDesignerView::EditDisplay()
{
    if (m_displayEditor)
        return;
    auto* dialog = new DisplayDialog(m_display, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &DisplayDialog::ModelChanged, this, &CZQTesselThemeDesignerView::ShowDisplay);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        m_displayEditor.clear();
        if (result == QDialog::Accepted)
            m_displaySettings.Store(dialog->Model());
        ShowDisplay(m_displaySettings.Model());
    });
    m_displayEditor = dialog;
    dialog->open();
}

NewFromColoursDialog* CZQTesselThemeDesignerView::NewFromColoursEditor() const
{
    return m_newFromColoursEditor;
}

void CZQTesselThemeDesignerView::NewFromColours()
{
    if (m_newFromColoursEditor)
        return;
    auto* dialog = new NewFromColoursDialog(m_display, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetOpener([this](const ThemeColours& colours) {
        return m_document.OpenNewTheme(colours, tr("New Theme"));
    });
    connect(dialog, &QDialog::finished, this, [this] { m_newFromColoursEditor.clear(); });
    m_newFromColoursEditor = dialog;
    dialog->open();
}

void CZQTesselThemeDesignerView::ShowDisplay(const DisplayModel& display)
{
    if (display.white == m_display.white && display.reflectance == m_display.reflectance)
        return;
    m_display = display;
    ShowReadability();
    if (m_previewAs->Look().lux > 0.0)
        RedrawPreviews();
}

void CZQTesselThemeDesignerView::OnUpdate(CZQTesselThemeDesignerDoc::View leaveOut)
{
    if (leaveOut == CZQTesselThemeDesignerDoc::View::DesignerView)
        return;
    ShowScreenWithRole();
    for (int slot = 1; slot < SlotCount; ++slot)
        RedrawThumbnail(slot);
    if (m_initialised) {
        const int role = m_document.SelectedRole();
        if (role >= 0) {
            m_colourBar->SetCurrentColour(ThemeColour(m_document.EditedColours()[role]));
            m_roleKeys->SetCurrent(role);
        }
        SetCaption(role >= 0 ? m_roleNames[role] : QString());
        m_colourBar->setEnabled(role >= 0);
    }
    RunChecks();
    if (m_initialised)
        MarkRejectedRoles();
}

void CZQTesselThemeDesignerView::OnInitialUpdate()
{
    OnUpdate(CZQTesselThemeDesignerDoc::View::None);
    SetCaption(QString());
    RedrawLargePreview();
    // A later initial update ends here: OnUpdate has already renewed the marks, and a second
    // colour bar must not be created.
    if (m_initialised)
        return;
    CreateColourBar();
    // Set only after the bar exists, since OnUpdate takes the flag as proof of that.
    m_initialised = true;
    SetUpNotice();
    // The notice follows the check that has just run, so a theme that starts out invalid
    // shows it at once.
    MarkRejectedRoles();
}

// Nothing is redrawn here; the view's own refresh runs from the document's UpdateRequested signal.
// Redo works the same way.
void CZQTesselThemeDesignerView::OnEditUndo()
{
    m_document.Undo();
}

void CZQTesselThemeDesignerView::OnEditRedo()
{
    m_document.Redo();
}

void CZQTesselThemeDesignerView::OnRoleClicked(int role)
{
    // The selection must come first, because ShowScreenWithRole reads the role from the document.
    SelectRole(role);
    ShowScreenWithRole();
}

// An entry selects its role as a click on the role's marker does, on a screen that shows it.
void CZQTesselThemeDesignerView::OnReadabilityClicked(QListWidgetItem* item)
{
    // A null item and an entry without a stored role both give an invalid value, and the selection
    // stays as it is.
    const QVariant role = item ? item->data(FindingRoleData) : QVariant();
    if (!role.isValid())
        return;
    SelectRole(role.toInt());
    ShowScreenWithRole();
}

// A click on the thumbnail of another screen brings that screen to the large preview; a selected
// role that the screen does not show is let go.
void CZQTesselThemeDesignerView::OnThumbnailClicked(int screen)
{
    // A click on the screen already shown does nothing, so the selection is kept.
    if (m_largeScreen == screen)
        return;
    m_largeScreen = screen;
    const int role = m_document.SelectedRole();
    if (role >= 0 && !m_markers[role].IsShownOn(screen)) {
        // The palette stays enabled until the next document update finds no selection.
        m_document.SetSelectedRole(-1);
        SetCaption(QString());
        // With nothing selected this disables Suggest and clears its tip.
        UpdateSuggestButton();
    }
    RedrawLargePreview();
}

void CZQTesselThemeDesignerView::SetCaption(const QString& text)
{
    m_caption->setText(text);
    // The accessible name follows the text, so a screen reader announces the role shown. An empty
    // text clears both.
    m_caption->setAccessibleName(text);
}

void CZQTesselThemeDesignerView::RunChecks()
{
    m_lastCheck = CheckColourDistances(m_document);
    ShowReadability();
    UpdateFixAllButton();
}
