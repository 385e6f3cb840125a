#pragma once

#include "common/TestHelpers.h"
#include "common/WindowContrast.h"
#include "frame/CMainFrame.h"
#include "frame/FramePrompts.h"
#include "model/CZQTesselThemeDesignerDoc.h"
#include "shell/ProgramSettings.h"

#include <QApplication>
#include <QPalette>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

Q_DECLARE_METATYPE(TestHelpers::Desktop)

// What a test of the main window on a chosen desktop holds: a profile of its own, a new document
// and the frame the test makes. Each test leaves the desktop's style and palette as it found them.
class FrameOnDesktop
{
protected:
    // The columns "look" and "desktop": every look, and 212 for an id the table does not name,
    // on a light, a dark and a high-contrast desktop.
    static void AddLooksOnDesktops()
    {
        using TestHelpers::Desktop;
        QTest::addColumn<int>("look");
        QTest::addColumn<Desktop>("desktop");
        const std::pair<const char*, Desktop> desktops[] = {
            {"light", Desktop::Light},
            {"dark", Desktop::Dark},
            {"high contrast", Desktop::HighContrast}};
        // 212 is one of the ids the table does not name.
        for (int look : {205, 206, 207, 208, 209, 210, 212, 215, 216, 217, 218, 219}) {
            for (const auto& [name, desktop] : desktops)
                QTest::addRow("%d, %s desktop", look, name) << look << desktop;
        }
    }

    void RememberDesktop()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_desktopStyle = QApplication::style()->name();
    }

    bool OpenProfile()
    {
        m_dir = TestHelpers::FolderWithOwnSettings();
        if (!m_dir)
            return false;
        m_document = std::make_unique<CZQTesselThemeDesignerDoc>();
        m_document->OnNewDocument();
        return true;
    }

    // The window in the look, shown at 1280 × 900 and asking the prompts; false when it does not
    // show.
    bool ShowFrame(int look, FramePrompts& prompts)
    {
        if (!WriteApplicationLook(look))
            return false;
        m_frame = std::make_unique<CMainFrame>(*m_document);
        m_frame->SetPrompts(&prompts);
        m_frame->resize(1280, 900);
        m_frame->show();
        return QTest::qWaitForWindowExposed(m_frame.get());
    }

    void CloseAndRestoreDesktop()
    {
        m_frame.reset();
        m_document.reset();
        m_dir.reset();
        if (QApplication::style()->name() != m_desktopStyle)
            QApplication::setStyle(QStyleFactory::create(m_desktopStyle));
        QApplication::setPalette(QPalette());
    }

    QString m_desktopStyle;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CZQTesselThemeDesignerDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};
