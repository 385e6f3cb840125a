#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

// Whether a picture drawn of a control at its own origin, copied with this painter at the
// control's origin, gives the very pixels that drawing with the painter gives: the painter only
// moves by whole pixels and copies without opacity or another composition.
bool CopiesExactly(const QPainter& painter);

// What any widget's picture is drawn from besides the widget's own content and state.
struct WidgetLook
{
    QSize size;
    qreal pixelRatio = 1.0;
    QFont font;
    qint64 palette = 0;
    const QStyle* style = nullptr;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool enabled = false;
    bool active = false;

    bool operator==(const WidgetLook&) const = default;
};

WidgetLook LookOf(const QWidget& widget);

// The solid colour a widget shows where it paints nothing: its own background where it fills it,
// else that of the nearest parent that does. None where that background is not one opaque colour.
std::optional<QColor> BackgroundBeneath(const QWidget& widget);

// The picture a widget keeps of itself while its look stays the same, drawn over the background
// it stands on, so that it holds every pixel the widget shows. A widget cannot be drawn into a
// picture while it paints, so a paint that finds no picture of the current look draws the widget
// as usual and has one made once it is over; while it is made, the widget paints as its base
// class does.
template <class Look> class KeptWidgetPicture
{
public:
    KeptWidgetPicture(QWidget* widget, std::function<Look()> currentLook)
        : m_widget(widget), m_currentLook(std::move(currentLook))
    {}

    bool Making() const { return m_making; }

    // Copies the picture with the painter when there is one of the current look on the current
    // background; otherwise has one made and returns false.
    bool Draw(QPainter& painter)
    {
        const std::optional<QColor> beneath = BackgroundBeneath(*m_widget);
        if (!beneath)
            return false;
        if (!m_picture.isNull() && m_beneath == *beneath && m_look == m_currentLook()) {
            painter.drawPixmap(0, 0, m_picture);
            return true;
        }
        if (!m_due) {
            m_due = true;
            QTimer::singleShot(0, m_widget, [this] { Make(); });
        }
        return false;
    }

private:
    void Make()
    {
        m_due = false;
        const std::optional<QColor> beneath = BackgroundBeneath(*m_widget);
        if (!beneath)
            return;
        m_beneath = *beneath;
        m_look = m_currentLook();
        const qreal ratio = m_widget->devicePixelRatioF();
        m_picture = QPixmap((QSizeF(m_widget->size()) * ratio).toSize());
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(m_beneath);
        m_making = true;
        m_widget->render(&m_picture, QPoint(), QRegion(), QWidget::RenderFlags());
        m_making = false;
    }

    QWidget* m_widget;
    std::function<Look()> m_currentLook;
    QPixmap m_picture;
    QColor m_beneath;
    Look m_look{};
    bool m_making = false;
    bool m_due = false;
};
