/*
 * Carries a DisplayModel into two spin boxes and back. The constructor fills the boxes from the
 * given model, Model() reads them again, and every value change emits ModelChanged with a freshly
 * read model. Nothing is stored here: OK and Cancel just close the dialog with their result.
 */
#include "designer/DisplayDialog.h"

#include "designer/DisplaySettings.h"
#include "shell/SpokenLocale.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int WhiteStep = 10;
constexpr double ReflectanceStep = 0.5;
constexpr int ReflectanceDecimals = 1;
constexpr double Percent = 100.0;

} // namespace

DisplayDialog::DisplayDialog(const DisplayModel& display, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Display"));
    const QLocale locale = SpokenLocale();

    auto* explanation =
        new QLabel(tr("The daylight figures and the daylight views assume a display this bright "
                      "that reflects this much of the light around it."),
                   this);
    explanation->setTextFormat(Qt::PlainText);
    explanation->setWordWrap(true);

    m_white = new QSpinBox(this);
    m_white->setObjectName(QStringLiteral("displayWhite"));
    m_white->setLocale(locale);
    // The range has to be set before the value: a new QSpinBox ends at 99 and would cut a white of
    // 500 down to that.
    m_white->setRange(DisplaySettings::LeastWhite, DisplaySettings::MostWhite);
    m_white->setSingleStep(WhiteStep);
    m_white->setGroupSeparatorShown(true);
    m_white->setSuffix(tr(" cd/m²"));
    m_white->setValue(int(std::lround(display.white)));
    m_white->setAccessibleName(tr("Display white"));

    m_reflectance = new QDoubleSpinBox(this);
    m_reflectance->setObjectName(QStringLiteral("displayReflectance"));
    m_reflectance->setLocale(locale);
    m_reflectance->setDecimals(ReflectanceDecimals);
    m_reflectance->setRange(DisplaySettings::LeastReflectancePercent,
                            DisplaySettings::MostReflectancePercent);
    m_reflectance->setSingleStep(ReflectanceStep);
    m_reflectance->setSuffix(tr(" %"));
    // The model holds a fraction, the box percent with one decimal, so 0.0456 becomes 4.56 and
    // shows as 4.6; Model() then returns 0.046.
    m_reflectance->setValue(display.reflectance * Percent);
    m_reflectance->setAccessibleName(tr("Display reflectance"));

    auto* form = new QFormLayout;
    form->addRow(tr("&White:"), m_white);
    form->addRow(tr("&Reflectance:"), m_reflectance);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected only after both boxes are filled, so opening the dialog announces nothing. Either
    // box sends the whole model, since the lambda reads both.
    const auto announce = [this] { emit ModelChanged(Model()); };
    connect(m_white, &QSpinBox::valueChanged, this, announce);
    connect(m_reflectance, &QDoubleSpinBox::valueChanged, this, announce);
}

DisplayModel DisplayDialog::Model() const
{
    return {double(m_white->value()), m_reflectance->value() / Percent};
}
