#pragma once

#include "common/TestHelpers.h"
#include "frame/CMainFrame.h"
#include "model/CZQTesselThemeDesignerDoc.h"

#include <QApplication>
#include <QPalette>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <memory>

// What a test of the main window on a chosen desktop holds: a profile of its own, a new document
// and the frame the test makes. Each test leaves the desktop's style and palette as it found them.
class FrameOnDesktop
{
protected:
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
