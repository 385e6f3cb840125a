/*
 * Offers a folder and two theme choices, and writes one upload file from them at each press of the
 * generate button. The constructor builds the controls, connects the two buttons and calls
 * FillThemeChoices, which fills both combo boxes and m_sources in step so that one index serves
 * them all. Generate turns the two current indexes into sources through that list, hands them to
 * GenerateUploadFile with the table and the folder, and passes on whatever log line and message
 * come back. The dialog stays open after that, so several files can be written before accept()
 * ends it.
 */
#include "CUploadGenerate.h"

#include "controls/CBrowseCtrl.h"
#include "controls/DialogUnits.h"
#include "model/ThemeFile.h"
#include "support/CDiskObject.h"
#include "support/StatusLog.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFile.h"
#include "upload_ui/UploadPrompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

QPushButton* MakeButton(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    // No default button: Enter ends the dialog instead of pressing a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The object name stays the same in every language; the accessible name is the user's.
QComboBox* MakeThemeCombo(const QString& objectName, const QString& accessibleName,
                          const QRect& geometry, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setAccessibleName(accessibleName);
    combo->setEditable(true);
    // Typed text never becomes an entry: only the listed themes can be chosen.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The rectangle's height is ignored in favour of the style's own. Taken literally, the 30
    // units given for the first box would reach from 41 to 71 and cover the second, which starts
    // at 60.
    combo->setGeometry(geometry.x(), geometry.y(), geometry.width(), combo->sizeHint().height());
    return combo;
}

// A label as wide as its text needs, up to the control it names.
void MakeLabel(const QString& text, const QRect& geometry, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Needs the control already placed to the right of the label, since its x is the cap. For
    // "Custom 1" the label asks for 31 units and a longer translation may grow it to the 37
    // between 15 and 52, but no further.
    const int width = std::min(std::max(geometry.width(), label->sizeHint().width()),
                               control->x() - geometry.x());
    const int height = std::max(geometry.height(), label->sizeHint().height());
    label->setGeometry(geometry.x(), geometry.y(), width, height);
    label->setBuddy(control);
}

} // namespace

// The table is copied, while the prompts are held by reference and must outlive the dialog. The
// window flags ask for a title bar without a close button. The child widgets belong to their Qt
// parent, so nothing here deletes them.
CUploadGenerate::CUploadGenerate(const QString& targetDirectory, const QString& themeDirectory,
                                 const ThemeTable& table, UploadPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_table(table),
      m_themeDirectory(themeDirectory), m_prompts(prompts)
{
    setWindowTitle(Caption());
    // The dialog units below are those of an 8-point dialog font.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    // Set before the children exist: they inherit the font, and the helpers measure sizeHint() at
    // once, so a later change would leave heights and label widths computed for another font.
    setFont(dialogFont);
    setFixedSize(DialogRect(0, 0, 397, 116).size());

    // Created in tab order.
    m_exit = MakeButton(tr("E&xit"), DialogRect(158, 84, 80, 25), this);
    const QString folderName = tr("Upload File Directory");
    auto* group = new QGroupBox(folderName, this);
    group->setGeometry(DialogRect(7, 7, 383, 30));
    m_browse = new CBrowseCtrl(this, &prompts.Chooser());
    m_browse->setGeometry(DialogRect(15, 17, 366, 14));
    // Each combo box is made before its label, because MakeLabel reads the control's position.
    m_custom1 = MakeThemeCombo(QStringLiteral("Custom 1"), tr("Custom 1"),
                               DialogRect(52, 41, 196, 30), this);
    MakeLabel(tr("Custom 1"), DialogRect(15, 43, 31, 8), m_custom1, this);
    m_custom2 = MakeThemeCombo(QStringLiteral("Custom 2"), tr("Custom 2"),
                               DialogRect(52, 60, 196, 30), this);
    MakeLabel(tr("Custom 2"), DialogRect(15, 62, 31, 8), m_custom2, this);
    m_generate = MakeButton(tr("Generate Upload File"), DialogRect(257, 49, 83, 16), this);

    m_browse->SetStyle(CBrowseCtrl::BrowseFolderMode | CBrowseCtrl::BrowseEditable |
                       CBrowseCtrl::BrowseIconOpenFolder | CBrowseCtrl::BrowseShowIcon);
    m_browse->Layout(false);
    m_browse->RebuildEdit();
    m_browse->SetPath(targetDirectory);
    m_browse->Edit()->setAccessibleName(folderName);

    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_generate, &QPushButton::clicked, this, &CUploadGenerate::Generate);

    FillThemeChoices();
}

// Can be called again: it empties the three lists first and puts both selections back on the first
// entry. Table and directory were copied at construction, so a repeat call picks up changes among
// the files, not in the caller's table.
void CUploadGenerate::FillThemeChoices()
{
    m_custom1->clear();
    m_custom2->clear();
    m_sources.clear();

    // Text and source are added together here and nowhere else, which keeps entry i of either box
    // at m_sources[i]. With two used built-in themes and one file, index 2 is the file.
    const auto append = [this](const QString& text, const QString& source) {
        m_custom1->addItem(text);
        m_custom2->addItem(text);
        m_sources.append(source);
    };

    for (const ThemeRecord& record : m_table) {
        // Unused records are skipped, so a combo index is not a table index: with records 0 and 2
        // used, record 2 becomes choice 1.
        if (record.used)
            append(record.name, ThemeSource::ForBuiltIn(record.name));
    }

    // A missing or unreadable folder just lists no files.
    QStringList files;
    CDiskObject disk;
    disk.ListFilesMatching(ThemeFilePattern, m_themeDirectory, files);
    for (const QString& path : std::as_const(files))
        append(ThemeNameForPath(path), path);

    // With nothing listed, -1 means no choice, and Generate then returns early.
    m_custom1->setCurrentIndex(m_sources.isEmpty() ? -1 : 0);
    m_custom2->setCurrentIndex(m_sources.isEmpty() ? -1 : 0);
}

QString CUploadGenerate::TargetDirectory() const
{
    return m_browse->GetCurrentPath();
}

// Only the chosen entries count; text typed into a combo box is never read.
void CUploadGenerate::Generate()
{
    const int first = m_custom1->currentIndex();
    const int second = m_custom2->currentIndex();
    // An empty list gives -1; the upper bounds keep at() within the list. The press is then
    // ignored without a message.
    if (first < 0 || second < 0 || first >= m_sources.size() || second >= m_sources.size())
        return;
    const UploadResult result = GenerateUploadFile(
        m_table, m_sources.at(first), m_sources.at(second), TargetDirectory(), m_written);
    // Logged before the message is shown, as a message box blocks until it is closed. Either text
    // may be empty, and is then skipped.
    if (!result.logLine.isEmpty())
        StatusLog::Global().WriteLine(result.logLine);
    if (!result.message.isEmpty())
        m_prompts.ShowMessage(this, result.caption, result.message, result.icon);
}

void CUploadGenerate::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries the keypad modifier, which must not count as a held key.
    // Enter with Ctrl, Shift or Alt, and Escape, go on to QDialog.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
