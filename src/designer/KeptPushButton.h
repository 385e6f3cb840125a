#pragma once

#include "designer/KeptPictures.h"

#include <QPushButton>

// A push button that keeps a picture of itself while nothing it is drawn from changes: a form
// repainted whole on every pick repaints its buttons each time, and the style's shaded bevels
// cost more than copying them. Its picture is drawn over the colour of the form it stands on;
// pointed at or pressed, it is drawn as QPushButton draws it.
class KeptPushButton : public QPushButton
{
public:
    explicit KeptPushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look
    {
        WidgetLook widget;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        int state = 0;
        int features = 0;

        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const;

    KeptWidgetPicture<Look> m_picture{this, [this] { return CurrentLook(); }};
};
