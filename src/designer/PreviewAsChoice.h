#pragma once

#include "advice/ColourVision.h"
#include "shell/CRegistryStringValue.h"

#include <QComboBox>

// The "Preview as" choice beside the large preview: the theme as chosen, as the handset shows it,
// or as seen with one of four colour-vision deficiencies. The choice is remembered in the
// profile and comes back with the next window.
class PreviewAsChoice : public QComboBox
{
    Q_OBJECT

public:
    explicit PreviewAsChoice(QWidget* parent = nullptr);

    ColourView View() const { return m_view; }
    // Shows the view without storing it or announcing it.
    void SetView(ColourView view);

signals:
    // The user chose another view; it is already stored.
    void ViewChosen(ColourView view);

private:
    void OnActivated(int index);

    CRegistryStringValue m_setting;
    ColourView m_view = ColourView::Normal;
};
