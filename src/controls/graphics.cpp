#include "controls/graphics.h"

#include "controls/form.h"

namespace vt {

namespace {

const char* brushStyleName(int style) {
    switch (static_cast<BrushStyle>(style)) {
        case BrushStyle::Solid:
            return "solid";
        case BrushStyle::Clear:
            return "clear";
        case BrushStyle::Hatched:
            return "hatched";
        case BrushStyle::FallingHatched:
            return "falling-hatched";
        case BrushStyle::CrossHatched:
            return "cross-hatched";
    }
    return "solid";
}

const char* penStyleName(int style) {
    switch (static_cast<PenStyle>(style)) {
        case PenStyle::Solid:
            return "solid";
        case PenStyle::Dash:
            return "dash";
        case PenStyle::Dot:
            return "dot";
        case PenStyle::DashDot:
            return "dashdot";
        case PenStyle::Clear:
            return "clear";
    }
    return "solid";
}

// Escapes a text the way scripts write it inside double quotes.
std::string quoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string joinArgs(const std::vector<int>& args) {
    std::string out;
    for (int a : args) {
        out += ' ';
        out += std::to_string(a);
    }
    return out;
}

}  // namespace

std::string describe(const CanvasOp& op) {
    switch (op.kind) {
        case CanvasOp::Kind::Pen:
            return "pen " + colorName(op.args[0]) + " " + std::to_string(op.args[1]) + " " +
                   penStyleName(op.args[2]);
        case CanvasOp::Kind::Brush:
            return "brush " + colorName(op.args[0]) + " " + brushStyleName(op.args[1]);
        case CanvasOp::Kind::Font:
            return "font" + joinArgs(op.args);
        case CanvasOp::Kind::Rect:
            return "rect" + joinArgs(op.args);
        case CanvasOp::Kind::Ellipse:
            return "ellipse" + joinArgs(op.args);
        case CanvasOp::Kind::Line:
            return "line" + joinArgs(op.args);
        case CanvasOp::Kind::Polyline:
            return "polyline" + joinArgs(op.args);
        case CanvasOp::Kind::Text:
            return "text " + std::to_string(op.args[0]) + " " + std::to_string(op.args[1]) + " \"" +
                   quoted(op.text) + "\"";
        case CanvasOp::Kind::Clear:
            return "clear";
    }
    return "";
}

void Canvas::push(CanvasOp op) {
    ops_.push_back(std::move(op));
    if (onChanged) onChanged();
}

void Canvas::setPen(TColor color, int width, PenStyle style) {
    push({CanvasOp::Kind::Pen, {color, width, static_cast<int>(style)}, {}});
}

void Canvas::setBrush(TColor color, BrushStyle style) {
    push({CanvasOp::Kind::Brush, {color, static_cast<int>(style)}, {}});
}

void Canvas::setFont(int size, bool bold, TColor color) {
    push({CanvasOp::Kind::Font, {size, bold ? 1 : 0, color}, {}});
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    push({CanvasOp::Kind::Rect, {x1, y1, x2, y2}, {}});
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    push({CanvasOp::Kind::Ellipse, {x1, y1, x2, y2}, {}});
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    push({CanvasOp::Kind::Line, {x1, y1, x2, y2}, {}});
    penX_ = x2;
    penY_ = y2;
}

void Canvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::lineTo(int x, int y) { line(penX_, penY_, x, y); }

void Canvas::polyline(const std::vector<int>& xy) { push({CanvasOp::Kind::Polyline, xy, {}}); }

void Canvas::text(int x, int y, const std::string& text) {
    push({CanvasOp::Kind::Text, {x, y}, text});
}

void Canvas::clear() {
    // Everything drawn before is gone; the list restarts with the clear.
    ops_.clear();
    push({CanvasOp::Kind::Clear, {}, {}});
}

Shape::Shape(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Shape, form, parent, std::move(name)) {
    setColor(clWhite);
}

void Shape::setShapeType(ShapeType type) {
    shapeType_ = type;
    changed();
}

void Shape::setPenColor(TColor color) {
    if (penColor_ == color) return;
    penColor_ = color;
    changed();
}

void Shape::setPenWidth(int width) {
    if (penWidth_ == width) return;
    penWidth_ = width;
    changed();
}

Image::Image(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Image, form, parent, std::move(name)) {
    canvas_.onChanged = [this] { changed(); };
}

void Image::setPicture(const std::string& resource) {
    picture_ = resource;
    changed();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    changed();
}

}  // namespace vt
