/*
 * Fills the combo box with the looks a preview can take, restores the stored one and stores each
 * new choice before announcing it. Entry and item positions match, so an item's index finds its
 * look in m_entries.
 */
#include "designer/PreviewAsChoice.h"

#include "designer/ReadabilityEntries.h"

namespace {

const QString PreviewAsSettingPath =
    QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Workspace\\Preview As");

} // namespace

PreviewAsChoice::PreviewAsChoice(QWidget* parent)
    : QComboBox(parent), m_setting(PreviewAsSettingPath, ColourViewKey(ColourView::Normal))
{
    for (ColourView view : ColourViews) {
        // Each entry must be added together with its item, or Look() would return a neighbour's
        // look. The key is what gets stored, so the translated item text can change freely.
        m_entries.push_back({ColourViewKey(view), {view, 0.0}});
        addItem(ColourViewName(view));
    }
    const QLocale locale = SpokenLocale();
    m_entries.push_back({QStringLiteral("daylight"), {ColourView::Normal, DaylightLux}});
    addItem(tr("Daylight (%1)").arg(LuxText(DaylightLux, locale)));
    m_entries.push_back({QStringLiteral("sunlight"), {ColourView::Normal, SunlightLux}});
    addItem(tr("Sunlight (%1)").arg(LuxText(SunlightLux, locale)));
    setAccessibleName(tr("Preview as"));

    // A stored text that names no look (edited by hand, or from a later version) falls back to
    // the theme as chosen without being overwritten.
    const QString stored = m_setting.GetValue();
    for (int index = 0; index < int(m_entries.size()); ++index) {
        if (m_entries[index].key == stored)
            m_current = index;
    }
    setCurrentIndex(m_current);
    // activated comes from the user's choice alone, so setCurrentIndex above stores and announces
    // nothing.
    connect(this, &QComboBox::activated, this, &PreviewAsChoice::OnActivated);
}

void PreviewAsChoice::OnActivated(int index)
{
    if (index < 0 || index >= int(m_entries.size()) || index == m_current)
        return;
    // The index and the setting change before the signal, since a receiver may call Look() right
    // away.
    m_current = index;
    m_setting.SetValue(m_entries[index].key);
    emit LookChosen();
}
