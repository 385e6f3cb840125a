/*
 * Fills a checkable list and two check boxes from the values passed in, then turns each change the
 * user makes into one of the dialog's signals. Nothing is collected for the end: the receiver
 * hears of a change while the dialog is still open.
 */
#include "CustomizeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int CommandRole = Qt::UserRole;

} // namespace

CustomizeDialog::CustomizeDialog(const QList<Button>& buttons, bool textLabels, bool menuAnimations,
                                 QWidget* parent)
    : QDialog(parent), m_buttons(new QListWidget(this)),
      m_textLabels(new QCheckBox(tr("Show text &labels"), this)),
      m_menuAnimations(new QCheckBox(tr("&Menu animations"), this))
{
    setWindowTitle(tr("Customize"));

    for (const Button& button : buttons) {
        auto* item = new QListWidgetItem(button.icon, button.label, m_buttons);
        item->setData(CommandRole, button.command);
        // Replaces the default flags, so a row can be ticked but not selected, edited or dragged.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(button.shown ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the loop because setData() and setCheckState() also raise itemChanged;
    // earlier, the starting states would be emitted as changes. The command id stored in the item
    // spares a lookup by row.
    connect(m_buttons, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        emit ButtonShownChanged(item->data(CommandRole).toInt(), item->checkState() == Qt::Checked);
    });

    m_textLabels->setChecked(textLabels);
    m_menuAnimations->setChecked(menuAnimations);
    connect(m_textLabels, &QCheckBox::toggled, this, &CustomizeDialog::TextLabelsChanged);
    connect(m_menuAnimations, &QCheckBox::toggled, this, &CustomizeDialog::MenuAnimationsChanged);

    auto* buttonGroup = new QGroupBox(tr("Toolbar buttons"), this);
    auto* buttonLayout = new QVBoxLayout(buttonGroup);
    buttonLayout->addWidget(m_buttons);

    auto* optionGroup = new QGroupBox(tr("Options"), this);
    auto* optionLayout = new QVBoxLayout(optionGroup);
    optionLayout->addWidget(m_textLabels);
    optionLayout->addWidget(m_menuAnimations);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected. Closing undoes nothing, as the changes
    // have already been emitted.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buttonGroup);
    layout->addWidget(optionGroup);
    layout->addWidget(close);
}
