/*
 * Takes a snapshot of the toolbar's state at construction and reports later changes by signal, so
 * its owner must connect to the signals to apply them.
 */
#pragma once

#include <QDialog>
#include <QList>

class QListWidget;
class QCheckBox;

// The toolbar customization: which buttons the toolbar shows and how it shows them.
class CustomizeDialog : public QDialog
{
    Q_OBJECT

public:
    struct Button
    {
        int command = 0;
        QString label;
        QIcon icon;
        bool shown = true;
    };

    CustomizeDialog(const QList<Button>& buttons, bool textLabels, bool menuAnimations,
                    QWidget* parent = nullptr);

    // The three controls are children of the dialog, so these references are valid only while it
    // exists.
    QListWidget& ButtonList() { return *m_buttons; }
    QCheckBox& TextLabelsOption() { return *m_textLabels; }
    QCheckBox& MenuAnimationsOption() { return *m_menuAnimations; }

signals:
    void ButtonShownChanged(int command, bool shown);
    void TextLabelsChanged(bool on);
    void MenuAnimationsChanged(bool on);

private:
    QListWidget* m_buttons;
    QCheckBox* m_textLabels;
    QCheckBox* m_menuAnimations;
};
