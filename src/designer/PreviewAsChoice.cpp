#include "designer/PreviewAsChoice.h"

namespace {

const QString PreviewAsSettingPath =
    QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Workspace\\Preview As");

} // namespace

PreviewAsChoice::PreviewAsChoice(QWidget* parent)
    : QComboBox(parent), m_setting(PreviewAsSettingPath, ColourViewKey(ColourView::Normal))
{
    for (ColourView view : ColourViews)
        addItem(ColourViewName(view), ColourViewKey(view));
    setAccessibleName(tr("Preview as"));
    // A stored text that names no view (edited by hand, or from a later version) falls back to
    // the normal view without being overwritten.
    SetView(ColourViewFromKey(m_setting.GetValue()).value_or(ColourView::Normal));
    connect(this, &QComboBox::activated, this, &PreviewAsChoice::OnActivated);
}

void PreviewAsChoice::SetView(ColourView view)
{
    m_view = view;
    setCurrentIndex(findData(ColourViewKey(view)));
}

void PreviewAsChoice::OnActivated(int index)
{
    const std::optional<ColourView> view = ColourViewFromKey(itemData(index).toString());
    if (!view || *view == m_view)
        return;
    m_view = *view;
    m_setting.SetValue(ColourViewKey(m_view));
    emit ViewChosen(m_view);
}
