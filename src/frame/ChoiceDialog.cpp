/*
 * Builds a question with one button per choice above a Cancel button. A click stores the index
 * before it accepts, so the caller reads the answer from Chosen() once exec() has returned.
 */
#include "ChoiceDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChoiceDialog::ChoiceDialog(const QString& caption, const QString& text, const QStringList& choices,
                           QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(text, this);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    layout->addWidget(question);

    for (qsizetype i = 0; i < choices.size(); ++i) {
        // A name from a file may hold "&", which a button would take for a mnemonic.
        QString label = choices.at(i);
        // "Salt & Pepper" becomes "Salt && Pepper", which the button draws with one "&"; the
        // accessible name below keeps the text as it came.
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* button = new QPushButton(label, this);
        button->setAccessibleName(choices.at(i));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_chosen = int(i);
            accept();
        });
        m_buttons.append(button);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // With no choices the dialog holds only Cancel, and first() must not be called on an empty
    // list.
    if (!m_buttons.isEmpty()) {
        m_buttons.first()->setDefault(true);
        m_buttons.first()->setFocus();
    }
}
