/*
 * Paints the start-up picture into an image with plain QPainter calls at fixed pixel positions.
 * SplashArtwork runs the drawing steps from back to front on one painter: background, badge, name,
 * colour chips, notice. The painter's pen, brush and font carry over from step to step, so each
 * step sets those it relies on. SansFont and Hexagon are the shared helpers.
 */
#include "SplashArtwork.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace {

const QColor Ink(QStringLiteral("#f2f7f8"));
const QColor Accent(QStringLiteral("#3fd0c9"));
const QColor Muted(QStringLiteral("#8aa3ad"));

// Sizes are in pixels, so the text keeps its proportion to the fixed rectangles whatever the
// screen's resolution. If the named family is absent, the style hint steers Qt to another sans
// serif font.
QFont SansFont(int pixelSize, int weight, qreal letterSpacing = 0)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The corners lie at 30, 90, 150 degrees and so on, which makes the hexagon stand on a point. It
// is radius times the root of 3 wide and twice the radius high.
QPainterPath Hexagon(QPointF centre, qreal radius)
{
    QPainterPath path;
    for (int corner = 0; corner < 6; ++corner) {
        const qreal angle = M_PI / 3 * corner + M_PI / 6;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (corner == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void DrawBackground(QPainter& painter)
{
    QLinearGradient sea(0, 0, 0, SplashHeight);
    sea.setColorAt(0, QColor(QStringLiteral("#0f2c3d")));
    sea.setColorAt(1, QColor(QStringLiteral("#030c14")));
    painter.fillRect(0, 0, SplashWidth, SplashHeight, sea);

    // The tessellation that gives the handset its name, fading towards the bottom.
    const qreal radius = 18;
    // The steps make neighbours share their edges. With radius 18 a hexagon is about 31.2 wide and
    // 36 high, so columns are 31.2 apart and rows 27, three quarters of the height. Changing one
    // factor alone opens gaps or overlaps.
    const qreal columnStep = radius * std::sqrt(3.0);
    const qreal rowStep = radius * 1.5;
    // Runs one radius past the bottom edge so that the last row is cut off by the picture and
    // leaves no bare strip: rows 0 to 12, the last centred at 324.
    for (int row = 0; row * rowStep < SplashHeight + radius; ++row) {
        // Odd rows move half a column to the right, into the notches of the row above.
        const qreal offset = row % 2 ? columnStep / 2 : 0;
        // Falls from 34 in row 0 to 7 in row 12, so it stays a valid alpha. A steeper fade or more
        // rows could take it below zero.
        const int alpha = 34 - 26 * row * rowStep / SplashHeight;
        painter.setPen(QPen(QColor(120, 210, 220, alpha), 1));
        for (qreal x = offset; x < SplashWidth + columnStep; x += columnStep)
            painter.drawPath(Hexagon(QPointF(x, row * rowStep), radius));
    }

    // Laid over the hexagons. Beyond 260 pixels from its centre the gradient stays fully
    // transparent, so filling the whole picture changes only the area around the badge and name.
    QRadialGradient glow(QPointF(140, 110), 260);
    glow.setColorAt(0, QColor(63, 208, 201, 60));
    glow.setColorAt(1, QColor(63, 208, 201, 0));
    painter.fillRect(0, 0, SplashWidth, SplashHeight, glow);
}

void DrawBadge(QPainter& painter, QPointF centre)
{
    painter.setPen(QPen(Accent, 4));
    painter.setBrush(QColor(3, 12, 20, 200));
    painter.drawEllipse(centre, 46, 46);
    painter.setPen(QPen(Accent, 1.5));
    // Without this the inner circle would be filled too and darken the translucent disc a second
    // time.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 38, 38);
    painter.setPen(Ink);
    painter.setFont(SansFont(34, QFont::Bold));
    painter.drawText(QRectF(centre.x() - 46, centre.y() - 46, 92, 92), Qt::AlignCenter,
                     QStringLiteral("ZQ"));
}

void DrawName(QPainter& painter)
{
    painter.setPen(Ink);
    painter.setFont(SansFont(40, QFont::Bold, 3));
    painter.drawText(QRectF(150, 62, 350, 48), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("ZQ TESSEL"));
    painter.setPen(Accent);
    painter.setFont(SansFont(21, QFont::DemiBold, 4.5));
    painter.drawText(QRectF(152, 110, 350, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("THEME DESIGNER"));
    painter.fillRect(QRectF(152, 148, 310, 2), QColor(63, 208, 201, 150));
}

// A row of colour chips: what the program is for, in one glance.
void DrawChips(QPainter& painter)
{
    const std::array<QColor, 7> chips{
        QColor(QStringLiteral("#000000")), QColor(QStringLiteral("#ffffff")),
        QColor(QStringLiteral("#e53935")), QColor(QStringLiteral("#ffb300")),
        QColor(QStringLiteral("#43a047")), QColor(QStringLiteral("#1e88e5")),
        QColor(QStringLiteral("#00bcd4")),
    };
    painter.setPen(QPen(QColor(242, 247, 248, 140), 1));
    // Chips are 22 wide at a pitch of 30, leaving 8 between them; the seventh starts at 332.5. The
    // half pixels centre the one-pixel outline on whole pixels, which keeps it sharp under
    // antialiasing.
    for (std::size_t i = 0; i < chips.size(); ++i) {
        painter.setBrush(chips[i]);
        painter.drawRoundedRect(QRectF(152.5 + 30 * i, 168.5, 22, 22), 4, 4);
    }
    painter.setPen(Muted);
    painter.setFont(SansFont(13, QFont::Normal));
    painter.drawText(
        QRectF(152, 204, 340, 24), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("SplashArtwork", "Colour themes for the handset's display"));
}

void DrawNotice(QPainter& painter)
{
    painter.fillRect(QRectF(0, SplashHeight - 34, SplashWidth, 34), QColor(0, 0, 0, 110));
    painter.setPen(Muted);
    painter.setFont(SansFont(11, QFont::Normal));
    painter.drawText(
        QRectF(16, SplashHeight - 34, SplashWidth - 32, 34), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("SplashArtwork", "Copyright \u00a9 ZQ. All rights reserved."));
}

} // namespace

QImage SplashArtwork()
{
    // The new image's pixels are uninitialised; the opaque gradient in DrawBackground covers them
    // all, so it must come first.
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawBackground(painter);
    DrawBadge(painter, QPointF(84, 104));
    DrawName(painter);
    DrawChips(painter);
    DrawNotice(painter);
    return image;
}
