#pragma once

#include "controls/CXColorStatic.h"
#include "designer/CColourBar.h"
#include "designer/CZQTesselThemeDesignerView.h"
#include "model/CZQTesselThemeDesignerDoc.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

namespace TestHelpers {

// The palette bar's swatch of a colour; -1 when the bar does not offer it.
inline int SwatchOf(const QColor& colour)
{
    const auto colours = CColourBar::StandardColours();
    for (int i = 0; i < int(colours.size()); ++i) {
        if (colours[i].colour == colour)
            return i;
    }
    return -1;
}

// One designer view on one document for a whole test class, with the clicks a user makes on it.
// The view goes before the document it shows.
class DesignerFixture
{
protected:
    // The document starts new and default; false when the view's window is not shown.
    bool OpenDesigner()
    {
        m_document = std::make_unique<CZQTesselThemeDesignerDoc>();
        m_document->OnNewDocument();
        m_view = std::make_unique<CZQTesselThemeDesignerView>(*m_document);
        m_view->resize(1100, 800);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    void CloseDesigner()
    {
        m_view.reset();
        m_document.reset();
    }

    void Select(int role) { QTest::mouseClick(m_view->Label(role), Qt::LeftButton); }

    // A left click at a point of the form, taken by the control under it as a user's click is.
    void ClickForm(QPoint point)
    {
        QWidget* form = m_view->Form();
        QWidget* target = form->childAt(point);
        if (!target)
            target = form;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, point));
    }

    void Pick(const QColor& colour)
    {
        const int swatch = SwatchOf(colour);
        QVERIFY2(swatch >= 0, "colour not in the palette");
        QTest::mouseClick(m_view->ColourBar()->Swatch(swatch), Qt::LeftButton);
    }

    std::unique_ptr<CZQTesselThemeDesignerDoc> m_document;
    std::unique_ptr<CZQTesselThemeDesignerView> m_view;
};

} // namespace TestHelpers
