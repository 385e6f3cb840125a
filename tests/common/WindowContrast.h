#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

// Measuring how well the texts of a window read on a picture of it, against desktop palettes the
// tests stand in for. Shared by the tests of the window's looks; a focus indicator can be measured
// with the same ratio and palettes.
namespace TestHelpers {

// Relative luminance of an sRGB colour, as the accessibility guidelines define it.
inline double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// From 1 (the same luminance) to 21 (black on white).
inline double ContrastRatio(const QColor& one, const QColor& other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A full palette from a few colours, each role in every colour group, disabled texts apart.
inline QPalette MakePalette(const QColor& window, const QColor& text, const QColor& base,
                            const QColor& highlight, const QColor& highlightedText,
                            const QColor& disabledText)
{
    QPalette palette(window, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

enum class Desktop
{
    Light,
    Dark,
    HighContrast
};

// Palettes as a desktop might hand them to the program, each readable in itself.
inline QPalette DesktopPalette(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Light:
        return MakePalette(QColor(239, 239, 239), QColor(0, 0, 0), QColor(255, 255, 255),
                           QColor(0, 84, 153), QColor(255, 255, 255), QColor(120, 120, 120));
    case Desktop::Dark:
        return MakePalette(QColor(55, 55, 55), QColor(240, 240, 240), QColor(35, 35, 35),
                           QColor(0, 90, 158), QColor(255, 255, 255), QColor(150, 150, 150));
    case Desktop::HighContrast:
        return MakePalette(QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0),
                           QColor(26, 235, 255), QColor(0, 0, 0), QColor(63, 242, 63));
    }
    return {};
}

// Where a text is drawn on a window, in the window's coordinates, and what it is.
struct TextPatch
{
    const QWidget* widget;
    QString what;
    QRect rect;
};

namespace Detail {

inline QString Describe(const QWidget* widget, const QString& text)
{
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

// The part of a rect of the widget that shows on the window, in the window's coordinates; none
// where too little of it shows to hold a letter, as in a column scrolled or pushed out of view.
inline QRect Shown(const QWidget* widget, const QWidget& window, const QRect& rect)
{
    const QRect visible = widget->visibleRegion().boundingRect() & rect;
    const int letter = widget->fontMetrics().averageCharWidth();
    if (visible.width() < 2 * letter || visible.height() < letter)
        return {};
    return QRect(widget->mapTo(&window, visible.topLeft()), visible.size());
}

inline void AddItemTexts(const QAbstractItemView* view, const QWidget& window,
                         QList<TextPatch>& patches)
{
    if (const auto* header = qobject_cast<const QHeaderView*>(view)) {
        for (int section = 0; section < header->count(); ++section) {
            const QString text =
                header->model()->headerData(section, header->orientation()).toString();
            if (text.isEmpty() || header->isSectionHidden(section))
                continue;
            // Inside the separators between the sections.
            const QRect place = header->orientation() == Qt::Horizontal
                                    ? QRect(header->sectionViewportPosition(section), 0,
                                            header->sectionSize(section), header->height())
                                    : QRect(0, header->sectionViewportPosition(section),
                                            header->width(), header->sectionSize(section));
            const QRect shown = Shown(header->viewport(), window, place.adjusted(4, 3, -4, -3));
            if (!shown.isEmpty())
                patches.append({header, Describe(header, text), shown});
        }
        return;
    }
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data().toString();
            if (text.isEmpty() || !(index.flags() & Qt::ItemIsEnabled))
                continue;
            const QRect shown =
                Shown(view->viewport(), window, view->visualRect(index).adjusted(2, 1, -2, -1));
            if (!shown.isEmpty())
                patches.append({view, Describe(view, text), shown});
        }
    }
}

inline QRect ButtonTextRect(const QAbstractButton* button)
{
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        return push->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, push)
            .adjusted(1, 1, -1, -1);
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        // Text under an icon only: a text beside or on its own is not drawn by this window.
        if (tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
            return {};
        return tool->rect().adjusted(3, 3 + tool->iconSize().height(), -3, -3);
    }
    return {};
}

} // namespace Detail

// Every text a widget of the window draws itself and that shows: labels, buttons, combo boxes,
// the entries and headers of item views, and the menu bar's entries. Disabled controls, whose
// texts the guidelines leave out, and the widgets the caller excepts are left out.
inline QList<TextPatch> TextsOf(const QWidget& window,
                                const std::function<bool(const QWidget*)>& excepted = {})
{
    QList<TextPatch> patches;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (const QWidget* widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled() || (excepted && excepted(widget)))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect shown =
                Detail::Shown(label, window, label->contentsRect().adjusted(2, 2, -2, -2));
            if (!shown.isEmpty())
                patches.append({label, Detail::Describe(label, label->text()), shown});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QRect place = Detail::ButtonTextRect(button);
            const QRect shown = button->text().isEmpty() || place.isEmpty()
                                    ? QRect()
                                    : Detail::Shown(button, window, place);
            if (!shown.isEmpty())
                patches.append({button, Detail::Describe(button, button->text()), shown});
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            const QRect shown = Detail::Shown(combo, window, field.adjusted(1, 1, -1, -1));
            if (!combo->currentText().isEmpty() && !shown.isEmpty())
                patches.append({combo, Detail::Describe(combo, combo->currentText()), shown});
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            Detail::AddItemTexts(view, window, patches);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                const QRect shown =
                    Detail::Shown(bar, window, bar->actionGeometry(action).adjusted(2, 2, -2, -2));
                if (action->isVisible() && action->isEnabled() && !shown.isEmpty())
                    patches.append({bar, Detail::Describe(bar, action->text()), shown});
            }
        }
    }
    return patches;
}

// The contrast of a text on a picture, within the rect it is drawn in: the colour found most
// often there is taken for the background, and the one that stands out most from it for the
// text's, so that the edges a font smooths do not count against it.
inline double TextContrast(const QImage& picture, const QRect& rect)
{
    QHash<QRgb, int> counts;
    const QRect inside = rect & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    }
    if (counts.isEmpty())
        return 0.0;
    QRgb background = counts.constBegin().key();
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count) {
        if (count.value() > counts.value(background))
            background = count.key();
    }
    double best = 1.0;
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count)
        best = std::max(best, ContrastRatio(QColor(count.key()), QColor(background)));
    return best;
}

} // namespace TestHelpers
