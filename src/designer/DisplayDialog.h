#pragma once

#include "advice/Daylight.h"

#include <QDialog>

class QDoubleSpinBox;
class QSpinBox;

// Asks for the display the daylight advice assumes: the luminance of its white and how much of
// the ambient light its screen reflects. Each change is announced at once, so that the figures
// and the views follow while the dialog is open; whoever opened it keeps the display on OK and
// goes back to the old one otherwise.
class DisplayDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DisplayDialog(const DisplayModel& display, QWidget* parent = nullptr);

    DisplayModel Model() const;
    QSpinBox* WhiteBox() const { return m_white; }
    QDoubleSpinBox* ReflectanceBox() const { return m_reflectance; }

signals:
    void ModelChanged(const DisplayModel& display);

private:
    QSpinBox* m_white = nullptr;
    QDoubleSpinBox* m_reflectance = nullptr;
};
