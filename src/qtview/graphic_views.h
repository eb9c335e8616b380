// Adapters of shapes and images: mouse presses go to the model's mouse-down
// event (in the control's pixels), clicks to its click event.
#pragma once

#include "controls/graphics.h"
#include "qtview/control_view.h"

namespace vt::qtview {

class ShapeView : public ControlView {
public:
    ShapeView(ViewHost& host, Shape& shape, QWidget* parent);

protected:
    void syncContent() override;
};

class ImageView : public ControlView {
public:
    ImageView(ViewHost& host, Image& image, QWidget* parent);

protected:
    void syncContent() override;
};

}  // namespace vt::qtview
