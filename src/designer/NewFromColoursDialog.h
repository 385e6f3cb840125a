#pragma once

#include "advice/Daylight.h"
#include "advice/ThemeGenerator.h"
#include "designer/CColourBar.h"

#include <QDialog>

#include <functional>

class HandsetPreview;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Makes a whole theme from an accent colour and a dark or light background, and shows it as the
// large preview does, with how much daylight it stays legible in. The theme follows every choice
// at once; OK is offered only while there is one, and hands it to the opener.
class NewFromColoursDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewFromColoursDialog(const DisplayModel& display, QWidget* parent = nullptr);

    // Opens the made theme; false when it did not, and the dialog stays open with it.
    using Opener = std::function<bool(const ThemeColours& colours)>;

    // The full colour dialog the accent is chosen in.
    void SetColourDialog(CColourBar::ColourDialog dialog);
    void SetOpener(Opener opener);

    ColourValue Accent() const { return m_accent; }
    ThemePolarity Polarity() const;
    const GeneratedTheme& Theme() const { return m_theme; }

    QPushButton* AccentButton() const { return m_accentButton; }
    QRadioButton* DarkButton() const { return m_dark; }
    QRadioButton* LightButton() const { return m_light; }
    HandsetPreview* Preview() const { return m_preview; }
    QLabel* DaylightLabel() const { return m_daylight; }
    QPushButton* OkButton() const;

    void accept() override;

private:
    void ChooseAccent();
    void Generate();
    void ShowAccent();

    DisplayModel m_display;
    ColourValue m_accent;
    GeneratedTheme m_theme;
    CColourBar::ColourDialog m_colourDialog;
    Opener m_opener;
    QPushButton* m_accentButton = nullptr;
    QRadioButton* m_dark = nullptr;
    QRadioButton* m_light = nullptr;
    HandsetPreview* m_preview = nullptr;
    QLabel* m_daylight = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
