#include "qtview/graphic_views.h"

#include "qtview/graphic_widgets.h"

namespace vt::qtview {

ShapeView::ShapeView(ViewHost& host, Shape& shape, QWidget* parent)
    : ControlView(host, shape, new ShapeWidget(shape, parent)) {
    routePointerEvents();
}

void ShapeView::syncContent() { widget()->update(); }

ImageView::ImageView(ViewHost& host, Image& image, QWidget* parent)
    : ControlView(host, image, new ImageWidget(image, parent)) {
    routePointerEvents();
}

void ImageView::syncContent() { widget()->update(); }

}  // namespace vt::qtview
