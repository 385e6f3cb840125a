#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;

// A small modal question answered by one button per choice, such as which theme of an upload
// file to open. Escape and Cancel answer nothing; the first choice is the default button.
class ChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    ChoiceDialog(const QString& caption, const QString& text, const QStringList& choices,
                 QWidget* parent = nullptr);

    // The index of the choice the user made, or -1.
    int Chosen() const { return m_chosen; }

    const QList<QPushButton*>& ChoiceButtons() const { return m_buttons; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QList<QPushButton*> m_buttons;
    QPushButton* m_cancel = nullptr;
    int m_chosen = -1;
};
