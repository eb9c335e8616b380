// Widgets that paint a shape or an image (artwork plus canvas) straight from
// their control, so a repaint always shows the model's current state.
#pragma once

#include <QWidget>

#include "controls/graphics.h"

namespace vt::qtview {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(const Shape& shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Shape& shape_;
};

class ImageWidget : public QWidget {
public:
    ImageWidget(const Image& image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Image& image_;
};

}  // namespace vt::qtview
