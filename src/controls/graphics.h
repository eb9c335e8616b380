// Shapes, images and the canvas display list. Drawing code never touches
// pixels: it records operations that the view replays with a painter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace vt {

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
// Hatched: parallel lines rising from left to right at 45°; FallingHatched:
// lines falling from left to right at 45°; CrossHatched: both at once. The
// lines are in the brush colour, over what lies below.
enum class BrushStyle { Solid, Clear, Hatched, FallingHatched, CrossHatched };

struct CanvasOp {
    enum class Kind { Pen, Brush, Rect, Ellipse, Line, Polyline, Text, Clear, Font };
    Kind kind;
    std::vector<int> args;  // coordinates; for Pen: color, width, style; Brush: color, style
    std::string text;       // Text; for Font: the family
};

// Prints an operation the way scripts read it: "line 0 0 10 10".
std::string describe(const CanvasOp& op);

class Canvas {
public:
    void setPen(TColor color, int width = 1, PenStyle style = PenStyle::Solid);
    void setBrush(TColor color, BrushStyle style = BrushStyle::Solid);
    void setFont(int size, bool bold, TColor color);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void polyline(const std::vector<int>& xy);
    void text(int x, int y, const std::string& text);
    void clear();

    const std::vector<CanvasOp>& ops() const { return ops_; }
    std::function<void()> onChanged;

private:
    void push(CanvasOp op);
    std::vector<CanvasOp> ops_;
    int penX_ = 0;
    int penY_ = 0;
};

enum class ShapeType { Rectangle, Square, RoundRect, Ellipse, Circle };

// A shape; its color() is the fill, penColor/penWidth the outline.
class Shape : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Shape;
    Shape(Form* form, Control* parent, std::string name);

    ShapeType shapeType() const { return shapeType_; }
    void setShapeType(ShapeType type);
    TColor penColor() const { return penColor_; }
    void setPenColor(TColor color);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);

private:
    ShapeType shapeType_ = ShapeType::Rectangle;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
};

// An image: a picture from the program's artwork (by resource name, such as
// "divider.svg"), drawn scaled to its bounds when stretched, and a canvas
// whose display list is drawn over it.
class Image : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Image;
    Image(Form* form, Control* parent, std::string name);

    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& resource);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

private:
    std::string picture_;
    bool stretch_ = true;
    Canvas canvas_;
};

}  // namespace vt
