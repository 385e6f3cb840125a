#pragma once

#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <deque>

// A scroll bar that keeps the picture the style paints of it while nothing it is drawn from
// changes: a form repainted whole on every pick repaints its list's scroll bars each time, and
// the style's gradients are drawn in parallel pieces that cost more than copying. The picture is
// used only while the pointer is away and no part is pressed, where the bar is drawn from its
// option alone, and only for a style that covers every pixel of the bar.
class KeptScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Kept
    {
        QStyleOptionSlider look;
        const QStyle* style = nullptr;
        // Null where the look leaves pixels uncovered.
        QImage picture;
    };
    // The last looks drawn, as a list whose entries come and go shows a few in turn; the oldest
    // is let go first.
    std::deque<Kept> m_kept;
};
