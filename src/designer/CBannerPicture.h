#pragma once

#include <QWidget>

class QPainter;
class QRectF;

// The banner at the top of the form: three steps from left to right on grey chevrons that lighten
// from dark to light, each with a yellow line icon, above a light strip that numbers them and
// names them. Drawn as vector art, so it stays crisp at any scale.
class CBannerPicture : public QWidget
{
    Q_OBJECT

public:
    // The artwork's own size in pixels at 96 dots per inch.
    static constexpr int ArtWidth = 768;
    static constexpr int ArtHeight = 117;

    explicit CBannerPicture(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(ArtWidth, ArtHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws the banner scaled into the target rectangle.
void DrawBanner(QPainter& painter, const QRectF& target);
