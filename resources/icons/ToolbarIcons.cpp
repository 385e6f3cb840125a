/*
 * Draws the picture of a toolbar command and wraps it in a QIcon, with the desktop theme's icon
 * taking precedence in ToolbarIcon. The name table decides which commands have an icon at all. The
 * engine stores only the command id and draws when asked, so size, disabled state and palette are
 * read at paint time. Its paint() fits the 16-unit grid into the target and calls DrawArt, which
 * may change pen and brush freely because paint() saves and restores the painter around it.
 */
#include "ToolbarIcons.h"

#include "resources/ResourceIds.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace {

// The art is drawn on a 16 × 16 grid and scaled to whatever size is asked for.
constexpr qreal Grid = 16.0;

// Fixed fills that ignore the palette. Paper also replaces the coloured fills in disabled art.
const QColor Paper(0xfb, 0xfb, 0xf8);
const QColor Accent(0x1c, 0x86, 0xb8);
const QColor Folder(0xe8, 0xb8, 0x3a);
const QColor Disk(0x3d, 0x6f, 0xb0);

// The width is in grid units and scales with the painter: 1.0 is 2 pixels wide on a 32-pixel icon.
// Outlines mostly sit on half units so that at 16 pixels a line at 3.5 covers exactly the pixel
// from 3 to 4.
QPen InkPen(const QColor& colour, qreal width = 1.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawPage(QPainter& p, const QColor& ink)
{
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(InkPen(ink));
    p.setBrush(Paper);
    p.drawPath(page);
    // The folded corner. A polyline is never filled, so the Paper brush still set here does not
    // matter.
    p.drawPolyline(QPolygonF{{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}});
}

void DrawDisk(QPainter& p, const QColor& ink, const QColor& body)
{
    QPainterPath disk;
    disk.moveTo(1.5, 1.5);
    disk.lineTo(12.0, 1.5);
    disk.lineTo(14.5, 4.0);
    disk.lineTo(14.5, 14.5);
    disk.lineTo(1.5, 14.5);
    disk.closeSubpath();
    p.setPen(InkPen(ink));
    p.setBrush(body);
    p.drawPath(disk);
    // The two panels go over the body and share its top and bottom edges: 9.0 + 5.5 ends at 14.5.
    p.setBrush(Paper);
    p.drawRect(QRectF(4.0, 1.5, 7.0, 4.5));
    p.drawRect(QRectF(3.5, 9.0, 9.0, 5.5));
}

// The shape is defined once, for undo; redo is its mirror image.
void DrawCurvedArrow(QPainter& p, const QColor& ink, bool forward)
{
    p.save();
    if (forward) {
        // Together these map x to 16 - x, so the arrowhead's corner at 1 lands on 15. The
        // translation must come first; the other way round the arrow would fall outside the grid.
        p.translate(Grid, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(3.0, 7.0);
    arc.cubicTo(5.0, 3.0, 13.0, 3.0, 13.5, 9.0);
    arc.cubicTo(13.5, 12.0, 11.0, 13.5, 9.0, 13.5);
    p.setPen(InkPen(ink, 1.8));
    // Without this the open arc would be filled with whatever brush was set before.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{{1.0, 3.0}, {7.0, 7.5}, {1.5, 10.0}});
    p.restore();
}

// Expects a painter already scaled to the grid, and leaves its pen and brush changed. An id
// without a case draws nothing.
void DrawArt(QPainter& p, int commandId, const QColor& ink, bool enabled)
{
    const QColor accent = enabled ? Accent : ink;
    switch (commandId) {
    case Ids::FileNew:
        DrawPage(p, ink);
        p.setPen(InkPen(accent, 1.4));
        p.drawLine(QLineF(8.0, 8.0, 8.0, 12.5));
        p.drawLine(QLineF(5.75, 10.25, 10.25, 10.25));
        break;
    case Ids::FileOpen: {
        QPainterPath back;
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 3.5);
        back.lineTo(6.0, 3.5);
        back.lineTo(7.5, 5.0);
        back.lineTo(13.0, 5.0);
        back.lineTo(13.0, 7.0);
        p.setPen(InkPen(ink));
        p.setBrush(enabled ? Folder.darker(115) : Paper);
        // The path is left open so no outline runs along its closing edge; the front panel drawn
        // next covers that edge.
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4.0, 7.0);
        front.lineTo(15.0, 7.0);
        front.lineTo(12.5, 13.5);
        front.closeSubpath();
        p.setBrush(enabled ? Folder : Paper);
        p.drawPath(front);
        break;
    }
    case Ids::FileSave:
        DrawDisk(p, ink, enabled ? Disk : Paper);
        break;
    case Ids::FileSaveAs: {
        DrawDisk(p, ink, enabled ? Disk : Paper);
        QPainterPath pencil;
        pencil.moveTo(8.0, 15.0);
        pencil.lineTo(8.6, 12.4);
        pencil.lineTo(14.0, 7.0);
        pencil.lineTo(16.0, 9.0);
        pencil.lineTo(10.6, 14.4);
        pencil.closeSubpath();
        p.setPen(InkPen(ink, 0.9));
        p.setBrush(enabled ? Folder : Paper);
        p.drawPath(pencil);
        break;
    }
    case Ids::EditUndo:
        DrawCurvedArrow(p, accent, false);
        break;
    case Ids::EditRedo:
        DrawCurvedArrow(p, accent, true);
        break;
    case Ids::GenerateUploadFile:
        DrawPage(p, ink);
        p.setPen(InkPen(accent, 1.2));
        for (int line = 0; line < 3; ++line)
            p.drawLine(QLineF(5.5, 7.0 + 2.5 * line, 10.5, 7.0 + 2.5 * line));
        break;
    case Ids::UploadUsingUplinker:
        p.setPen(InkPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{{1.5, 10.0}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 10.0}});
        p.setPen(InkPen(accent, 1.8));
        p.drawLine(QLineF(8.0, 12.0, 8.0, 3.5));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        // The head is drawn after the shaft and hides its round end: the shaft stops at 3.5,
        // inside the head's 0.8 to 5.8.
        p.drawPolygon(QPolygonF{{8.0, 0.8}, {12.5, 5.8}, {3.5, 5.8}});
        break;
    case Ids::UserManual: {
        p.setPen(InkPen(ink));
        p.setBrush(enabled ? Accent.lighter(170) : Paper);
        p.drawRoundedRect(QRectF(2.5, 1.5, 11.0, 13.0), 1.0, 1.0);
        p.setBrush(Paper);
        // Leaves 2 units of cover showing at the left and at the bottom, as spine and lower edge.
        p.drawRect(QRectF(4.5, 1.5, 9.0, 11.0));
        p.setPen(InkPen(ink, 0.9));
        for (int line = 0; line < 3; ++line)
            p.drawLine(QLineF(6.5, 4.5 + 2.5 * line, 11.5, 4.5 + 2.5 * line));
        break;
    }
    case Ids::AppAbout: {
        p.setPen(InkPen(ink));
        p.setBrush(enabled ? Accent : Paper);
        p.drawEllipse(QRectF(1.5, 1.5, 13.0, 13.0));
        // The disabled disc is filled with Paper, so the mark has to switch to ink to stay
        // visible.
        const QColor mark = enabled ? Paper : ink;
        p.setPen(InkPen(mark, 1.8));
        p.drawLine(QLineF(8.0, 7.0, 8.0, 11.5));
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(QPointF(8.0, 4.6), 1.1, 1.1);
        break;
    }
    default:
        break;
    }
}

class ToolbarIconEngine : public QIconEngine
{
public:
    explicit ToolbarIconEngine(int commandId) : m_commandId(commandId) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const bool enabled = mode != QIcon::Disabled;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(rect.width(), rect.height());
        // Centres the square in the rectangle: 24 by 16 gives a side of 16 and shifts the art 4 to
        // the right. This precedes the scaling because the offsets are in the target's units, not
        // the grid's.
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / Grid, side / Grid);
        if (!enabled)
            painter->setOpacity(0.45);
        // Outlines follow the look's text colour, so they show on light and dark bars alike.
        const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
        DrawArt(*painter, m_commandId, enabled ? ink : QColor(0x80, 0x80, 0x80), enabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap's contents are undefined, so it is cleared before the art, which leaves
        // much of the square uncovered, is painted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ToolbarIconEngine(m_commandId); }

private:
    int m_commandId;
};

// A row here is what gives a command an icon. A new command needs both a row and a case in
// DrawArt: without the row both lookups return a null icon, without the case its own drawing is
// blank.
struct ThemeIconName
{
    int commandId;
    const char* name;
};

// Names from the freedesktop icon naming scheme.
constexpr ThemeIconName ThemeIconNames[] = {
    {Ids::FileNew, "document-new"},
    {Ids::FileOpen, "document-open"},
    {Ids::FileSave, "document-save"},
    {Ids::FileSaveAs, "document-save-as"},
    {Ids::EditUndo, "edit-undo"},
    {Ids::EditRedo, "edit-redo"},
    {Ids::GenerateUploadFile, "document-export"},
    {Ids::UploadUsingUplinker, "go-up"},
    {Ids::UserManual, "help-contents"},
    {Ids::AppAbout, "help-about"},
};

} // namespace

QIcon OwnToolbarIcon(int commandId)
{
    for (const ThemeIconName& entry : ThemeIconNames) {
        // The QIcon takes ownership of the engine.
        if (entry.commandId == commandId)
            return QIcon(new ToolbarIconEngine(commandId));
    }
    return {};
}

QIcon ToolbarIcon(int commandId)
{
    for (const ThemeIconName& entry : ThemeIconNames) {
        // The own drawing is passed as the fallback, which fromTheme returns when the theme lacks
        // the name.
        if (entry.commandId == commandId)
            return QIcon::fromTheme(QLatin1String(entry.name), OwnToolbarIcon(commandId));
    }
    return {};
}
