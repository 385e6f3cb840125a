#pragma once

#include "designer/KeptPictures.h"

#include <QLabel>

// A label that keeps a picture of itself while nothing it is drawn from changes: a form repainted
// whole on every pick repaints its labels each time, and laying out and drawing their texts and
// frames anew costs more than copying them. Its picture is drawn over the colour of the form it
// stands on.
class KeptLabel : public QLabel
{
public:
    explicit KeptLabel(QWidget* parent = nullptr);
    explicit KeptLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look
    {
        WidgetLook widget;
        QString text;
        int alignment = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int margin = 0;
        int indent = 0;
        bool wordWrap = false;
        int underlineShortcut = 0;

        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const;
    bool Keepable() const;

    KeptWidgetPicture<Look> m_picture{this, [this] { return CurrentLook(); }};
};
