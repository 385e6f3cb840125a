/*
 * Builds a theme from an accent and a polarity and shows the result at once. Each changed choice
 * ends in Generate, which replaces m_theme and brings the OK button, the preview and the daylight
 * text into line with it. Accepting passes the colours to m_opener, which can keep the dialog
 * open. The colour dialog and the opener are both replaceable callables.
 */
#include "designer/NewFromColoursDialog.h"

#include "controls/DialogUnits.h"
#include "designer/HandsetPreview.h"
#include "designer/ReadabilityEntries.h"
#include "preview/ScreenColours.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The size of the designer's large preview.
const QSize PreviewPlaceholder = DialogRect(0, 0, 369, 202).size();
constexpr int SwatchSide = 16;

// The colour chooser used until SetColourDialog replaces it; a cancelled dialog yields an invalid
// colour.
QColor AskForAccent(const QColor& initial, QWidget* parent)
{
    return QColorDialog::getColor(initial, parent, NewFromColoursDialog::tr("Accent"));
}

} // namespace

NewFromColoursDialog::NewFromColoursDialog(const DisplayModel& display, QWidget* parent)
    : QDialog(parent), m_display(display), m_accent(DefaultThemeAccent()),
      m_colourDialog(AskForAccent)
{
    setWindowTitle(tr("New from Colours"));

    m_accentButton = new QPushButton(this);
    m_accentButton->setObjectName(QStringLiteral("accent"));
    // Push buttons in a dialog are auto-default; without this, Enter on the focused accent button
    // would open the colour dialog instead of pressing the default button.
    m_accentButton->setAutoDefault(false);
    m_accentButton->setAccessibleName(tr("Accent"));
    connect(m_accentButton, &QPushButton::clicked, this, &NewFromColoursDialog::ChooseAccent);

    m_dark = new QRadioButton(tr("&Dark"), this);
    m_dark->setObjectName(QStringLiteral("dark"));
    // Checked before the group is connected, so Generate does not run while the preview, label and
    // buttons are still null.
    m_dark->setChecked(true);
    m_light = new QRadioButton(tr("&Light"), this);
    m_light->setObjectName(QStringLiteral("light"));
    auto* polarity = new QButtonGroup(this);
    polarity->addButton(m_dark);
    polarity->addButton(m_light);
    // A switch toggles both radio buttons; acting only on the one turned on generates once.
    connect(polarity, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked)
            Generate();
    });
    auto* backgrounds = new QHBoxLayout;
    backgrounds->addWidget(m_dark);
    backgrounds->addWidget(m_light);
    backgrounds->addStretch();

    auto* choices = new QFormLayout;
    choices->addRow(tr("&Accent:"), m_accentButton);
    choices->addRow(tr("Background:"), backgrounds);

    m_preview = new HandsetPreview(HandsetPreview::Kind::Large, 0, PreviewPlaceholder);
    m_preview->setObjectName(QStringLiteral("newThemePreview"));
    // A frame of the preview's size keeps the dialog's layout while no theme is shown.
    auto* previewFrame = new QWidget(this);
    previewFrame->setFixedSize(m_preview->sizeHint());
    // Changing the parent hides a widget, so the preview depends on setVisible in Generate to
    // appear.
    m_preview->setParent(previewFrame);

    m_daylight = new QLabel(this);
    m_daylight->setObjectName(QStringLiteral("newThemeDaylight"));
    m_daylight->setTextFormat(Qt::PlainText);
    m_daylight->setWordWrap(true);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection reaches the override below, with its check of the
    // opener.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(previewFrame);
    layout->addWidget(m_daylight);
    layout->addWidget(m_buttons);
    // The dialog follows its size hint, so it adapts when the wrapped daylight text changes
    // height, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Both calls come last because they use the widgets created above.
    ShowAccent();
    Generate();
}

void NewFromColoursDialog::SetColourDialog(CColourBar::ColourDialog dialog)
{
    // ChooseAccent calls this without a check, so it must hold a callable.
    m_colourDialog = std::move(dialog);
}

void NewFromColoursDialog::SetOpener(Opener opener)
{
    m_opener = std::move(opener);
}

void NewFromColoursDialog::accept()
{
    // Without a theme nothing happens; without an opener the dialog simply closes as accepted. An
    // opener that returns false leaves it open with the theme intact.
    if (m_theme && (!m_opener || m_opener(m_theme.colours)))
        QDialog::accept();
}

ThemePolarity NewFromColoursDialog::Polarity() const
{
    return m_light->isChecked() ? ThemePolarity::Light : ThemePolarity::Dark;
}

QPushButton* NewFromColoursDialog::OkButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

void NewFromColoursDialog::ChooseAccent()
{
    const QColor chosen = m_colourDialog(ThemeColour(m_accent), this);
    if (!chosen.isValid())
        return;
    // Only red, green and blue are taken; any alpha in the chosen colour is dropped.
    const ColourValue accent = MakeColour(chosen.red(), chosen.green(), chosen.blue());
    if (accent == m_accent)
        return;
    m_accent = accent;
    ShowAccent();
    Generate();
}

void NewFromColoursDialog::ShowAccent()
{
    QPixmap swatch(SwatchSide, SwatchSide);
    swatch.fill(ThemeColour(m_accent));
    m_accentButton->setIcon(swatch);
    m_accentButton->setText(HexColour(m_accent));
    // The accessible name is fixed to the label, which hides the button text from a screen reader,
    // so the hex value is offered as the description.
    m_accentButton->setAccessibleDescription(m_accentButton->text());
}

void NewFromColoursDialog::Generate()
{
    // Assigned even when generation fails, so Theme() never keeps the result of an earlier choice.
    m_theme = GenerateTheme(Polarity(), m_accent, m_display);
    OkButton()->setEnabled(bool(m_theme));
    m_preview->setVisible(bool(m_theme));
    if (!m_theme) {
        m_daylight->setText(
            tr("No theme meets every check with this accent on this background. Choose another "
               "accent or background."));
        // The hidden preview keeps its former colours until a later choice succeeds.
        return;
    }
    m_preview->SetColours(m_theme.colours);
    // The daylight is assessed for the same display model the theme was generated for.
    m_daylight->setText(
        DaylightEntry(AssessDaylight(m_theme.colours, m_display), SpokenLocale()).text);
}
