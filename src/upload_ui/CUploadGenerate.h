#pragma once

#include "model/ThemeRecord.h"
#include "upload/UploadFile.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class CBrowseCtrl;
class QComboBox;
class QPushButton;
class UploadPrompts;

// The modal dialog "Generate Upload File": the folder that receives upload files, the two themes
// "Custom 1" and "Custom 2" chosen among the built-in themes and the theme directory's files,
// and a button that writes one upload file each time it is pressed. Exit and Enter end it with
// OK, Escape with Cancel; the caller stores the folder only after OK.
class CUploadGenerate : public QDialog
{
    Q_OBJECT

public:
    static QString Caption() { return tr("Generate Upload File"); }
    inline static const QString ThemeFilePattern = QStringLiteral("*.thm");

    // The table is the caller's copy of the used built-in themes; the prompts are not owned.
    CUploadGenerate(const QString& targetDirectory, const QString& themeDirectory,
                    const ThemeTable& table, UploadPrompts& prompts, QWidget* parent = nullptr);

    // Refills both combo boxes and the theme sources: the used built-in themes in table order,
    // then the theme directory's theme files by code-unit order of their full paths.
    void FillThemeChoices();

    // The folder the browse control shows now.
    QString TargetDirectory() const;
    // One source per combo entry: "Internal - NAME" or a theme file's full path.
    const QStringList& ThemeSourceList() const { return m_sources; }

    // Runs between the write of each upload file and its read-back; tests change the file there
    // as a faulty disk would, or put another folder in its folder's place.
    void SetWrittenHook(UploadWrittenHook hook) { m_written = std::move(hook); }

    CBrowseCtrl* Browse() const { return m_browse; }
    QComboBox* Custom1() const { return m_custom1; }
    QComboBox* Custom2() const { return m_custom2; }
    QPushButton* ExitButton() const { return m_exit; }
    QPushButton* GenerateButton() const { return m_generate; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Generate();

    ThemeTable m_table;
    QString m_themeDirectory;
    UploadPrompts& m_prompts;
    QStringList m_sources;
    UploadWrittenHook m_written;
    QPushButton* m_exit = nullptr;
    CBrowseCtrl* m_browse = nullptr;
    QComboBox* m_custom1 = nullptr;
    QComboBox* m_custom2 = nullptr;
    QPushButton* m_generate = nullptr;
};
