#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class BrowseChooser;
class QLineEdit;

// A path field with a browse button at one end: the button opens a folder chooser or a file
// chooser and writes the choice into the field, which the user may also edit.
class CBrowseCtrl : public QWidget
{
    Q_OBJECT

public:
    enum StyleBit : quint8
    {
        BrowseButtonLeft = 0x01,
        BrowseShowIcon = 0x02,
        BrowseFlat = 0x04,
        BrowseIconOpenFolder = 0x08,
        BrowseIconClosedFolder = 0x10,
        BrowseIconFolderMagnifier = 0x20,
        BrowseEditable = 0x40,
        BrowseFolderMode = 0x80,
    };

    enum ChooserResult
    {
        Chosen = 1,
        Cancelled = 2,
    };

    static constexpr quint8 DefaultStyle = BrowseShowIcon | BrowseIconOpenFolder;
    static constexpr int ButtonPadding = 11;
    static constexpr int MinimumContentWidth = 16;
    static constexpr int ContentInset = 2;

    // The defaults as written; a new control shows them in the user's language.
    inline static const QString DefaultTooltip =
        QString::fromUtf8(QT_TRANSLATE_NOOP("CBrowseCtrl", "Browse"));
    inline static const QString DefaultFolderPrompt = QString::fromUtf8(
        QT_TRANSLATE_NOOP("CBrowseCtrl", "Please select a folder from the list:"));
    inline static const QString DefaultFilter =
        QString::fromUtf8(QT_TRANSLATE_NOOP("CBrowseCtrl", "All Files (*.*)|*.*||"));

    // Without a chooser the program's file dialogs are used; the chooser is not owned.
    explicit CBrowseCtrl(QWidget* parent = nullptr, BrowseChooser* chooser = nullptr);

    quint8 Style() const { return m_style; }
    // Stores the bits only; the owner then calls Layout and RebuildEdit, as after any change.
    void SetStyle(quint8 style) { m_style = style; }
    // Computes the button, content and field rectangles from the current size; moves the field
    // to its rectangle when asked.
    void Layout(bool move);
    // Applies the current style bits to the text field, which keeps its text.
    void RebuildEdit();

    // Shows the path in the field and makes it the one chosen path.
    void SetPath(const QString& path);
    // What the user typed when it differs from the chosen path other than in letter case;
    // otherwise the chosen path.
    QString GetCurrentPath() const;
    QStringList ChosenPaths() const { return m_chosenPaths; }

    // Runs the chooser of the current mode; Chosen or Cancelled (also while one is running).
    int RunChooser();

    void SetButtonCaption(const QString& caption);
    QString ButtonCaption() const { return m_buttonCaption; }
    void SetChooserTitle(const QString& title) { m_chooserTitle = title; }
    void SetFolderPrompt(const QString& prompt) { m_folderPrompt = prompt; }
    // The filter as "description|pattern|...||".
    void SetFilter(const QString& filter) { m_filter = filter; }
    void SetDefaultExtension(const QString& extension) { m_defaultExtension = extension; }
    void SetTooltipText(const QString& text);
    QString TooltipText() const { return m_tooltipText; }

    QRect ButtonRect() const { return m_buttonRect; }
    QRect ContentRect() const { return m_contentRect; }
    QRect EditRect() const { return m_editRect; }
    QLineEdit* Edit() const { return m_edit; }
    bool IsPressed() const { return m_pressed; }
    bool IsHovering() const { return m_hovering; }

    QSize sizeHint() const override;

signals:
    // After every run of the chooser, with its result.
    void ChooserFinished(int result);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize ContentSize() const;
    void PaintFrame(QPainter& painter) const;
    QImage ContentImage() const;
    void SelectAllOnArrival();
    void CollapseSelection();
    void SetHovering(bool hovering);
    void OnTextEdited(const QString& text);
    int ChooseFolder();
    int ChooseFiles();
    void ShowChoice(const QStringList& paths);

    BrowseChooser* m_chooser;
    quint8 m_style = DefaultStyle;
    QLineEdit* m_edit = nullptr;
    QString m_tooltipText = tr(DefaultTooltip.toUtf8().constData());
    QString m_buttonCaption;
    QString m_chooserTitle;
    QString m_folderPrompt = tr(DefaultFolderPrompt.toUtf8().constData());
    QString m_filter = tr(DefaultFilter.toUtf8().constData());
    QString m_defaultExtension;
    QStringList m_chosenPaths;
    QString m_typedText;
    bool m_edited = false;
    bool m_pressed = false;
    bool m_hovering = false;
    bool m_editSelected = false;
    bool m_chooserRunning = false;
    QRect m_buttonRect;
    QRect m_contentRect;
    QRect m_editRect;
};
