/*
 * Builds the geometry sheet and runs its formulas. The constructor lays out the seven dimension
 * fields, then the plane figures, then the solids, and stores each result label it creates in
 * results_ at its Value index. kResults is the one table that the layout, describe() and
 * But_geometriaClick all read, so each row keeps a result's label, formula function, quantity and
 * captions together. Every field change and every click of the button runs But_geometriaClick. It
 * fills a Dimensions from the fields, evaluates all sixteen function pointers and writes each
 * result rounded to two places. describe() offers the same calculation with α scaled to radians.
 */
#include "mechanics/geometry_page.h"

#include <string>

#include "app/libmath.h"
#include "mechanics/geometry_formulas.h"

namespace vt {

namespace {

using Formula = Real (*)(const geometry::Dimensions&);

// The sixteen values in the order the calculation writes them, each with its
// result label, its figure and the formula shown beside it.
struct Result {
    // Name of the result label. It serves as the control's name, as its starting text and as its
    // key in describe().
    const char* label;
    // Formula called with the one Dimensions shared by all figures.
    Formula value;
    Quantity quantity;
    // Heading of the figure's block. Joined with the formula, it becomes the result's caption in
    // describe().
    const char* figure;
    const char* formula;
};

// Rows must stay in the order of the Value enum below, because both results_ and this table are
// indexed by the same number. But_geometriaClick walks the table by plain index, 0 to 15.
constexpr Result kResults[16] = {
    {"Label260", geometry::circleArea, Quantity::Area, "Koło", "P=π·r²"},
    {"Label261", geometry::circumference, Quantity::Length, "Koło", "L=2·π·r"},
    {"Label262", geometry::sectorArea, Quantity::Area, "Wycinek koła", "P=π·r²·α/360°"},
    {"Label264", geometry::arcLength, Quantity::Length, "Wycinek koła", "l=π·r·α/180°"},
    {"Label380", geometry::triangleArea, Quantity::Area, "Trójkąt", "P=½·a·h"},
    {"Label381", geometry::trapezoidArea, Quantity::Area, "Trapez", "P=½·(a+b)·h"},
    {"Label382", geometry::rectangleArea, Quantity::Area, "Prostokąt, Równoległobok", "P=b·h"},
    {"Label383", geometry::ellipseArea, Quantity::Area, "Elipsa", "P=πab/4"},
    {"Label384", geometry::sphereSurface, Quantity::Area, "Kula", "S=4·π·r²"},
    {"Label385", geometry::sphereVolume, Quantity::Volume, "Kula", "V=4·π·r³/3"},
    {"Label596", geometry::cylinderSurface, Quantity::Area, "Walec", "S=2πr(r+h)"},
    {"Label599", geometry::cylinderVolume, Quantity::Volume, "Walec", "V=πr²h"},
    {"Label600", geometry::cuboidSurface, Quantity::Area, "Prostopadłościan", "S=2ab+2(a+b)c"},
    {"Label601", geometry::cuboidVolume, Quantity::Volume, "Prostopadłościan", "V=abc"},
    {"Label602", geometry::coneSurface, Quantity::Area, "Stożek", "S=πr(r+l)"},
    {"Label603", geometry::coneVolume, Quantity::Volume, "Stożek", "V=πr²h/3"},
};

// Indexes into kResults and results_. Each solid's volume comes right after its surface, and
// addSolids relies on this when it takes first + 1.
enum Value {
    kCircleArea,
    kCircumference,
    kSectorArea,
    kArcLength,
    kTriangleArea,
    kTrapezoidArea,
    kRectangleArea,
    kEllipseArea,
    kSphereSurface,
    kSphereVolume,
    kCylinderSurface,
    kCylinderVolume,
    kCuboidSurface,
    kCuboidVolume,
    kConeSurface,
    kConeVolume,
};

// Vertical step between the text lines of one figure. It is also the height of every label on the
// solids panel.
constexpr int kLine = 13;
// Where a figure's text starts right of its picture, and its results right
// of the longest formula.
constexpr int kPlaneTextOffset = 44;
// Plane results sit at left + 44 + 76, which is 206 for the column at 86. Solid results sit at 52
// + 86 = 138 inside the panel.
constexpr int kPlaneResultOffset = 76;
constexpr int kSolidTextOffset = 52;
constexpr int kSolidResultOffset = 86;

}  // namespace

// Three columns: the seven dimensions with the button, the plane figures, and
// the solids on their panel. Every figure has its picture on the left, with
// the same letters as the fields.
GeometryPage::GeometryPage(Form& window, Control& sheet) : Page(window, sheet) {
    // Same order as the dimensions table below and as the members of geometry::Dimensions: a, b,
    // c, h, r, l, α.
    Edit** fields[] = {&a_, &b_, &c_, &h_, &r_, &l_, &alpha_};
    const struct {
        const char* name;
        const char* letter;
        const char* text;
    } dimensions[] = {{"Edit98", "a", "5"},   {"Edit99", "b", "2"},  {"Edit100", "c", "3"},
                      {"Edit101", "h", "4"},  {"Edit102", "r", "2"}, {"Edit103", "l", "3"},
                      {"Edit104", "α°", "30"}};
    for (int i = 0; i < 7; ++i) {
        // Rows are 24 apart from 18, so the seventh field starts at 162 and ends at 183, above the
        // button at 190.
        const int y = 18 + 24 * i;
        // The letter sits 4 lower than its field so that it lines up with the field's text.
        label({}, 4, y + 4, dimensions[i].letter);
        Edit& field = inputField(dimensions[i].name, {20, y, 36, 21}, dimensions[i].text);
        field.setColor(clSilver);
        *fields[i] = &field;
    }
    // Handed to calculate on every run of But_geometriaClick.
    marker_ = &marker("Label259", 60, 22);

    Button& button = add<Button>("But_geometria", {2, 190, 80, 25});
    button.setText("But_geometria");
    button.onClick = [this] { But_geometriaClick(); };
    // Every field's change reruns all sixteen formulas, as the button does. The handlers are
    // attached only after the loop has set all seven pointers.
    for (Edit** field : fields) (*field)->onChange = [this] { But_geometriaClick(); };

    // Plane figures go in the column from x 86, and solids go on a panel from x 260 to the sheet's
    // right edge. Together the two methods fill all sixteen slots of results_, which
    // But_geometriaClick dereferences without a check.
    addPlaneFigures(86);
    addSolids(260);
}

// The page names no unit: its lengths may be in any one unit, the areas and
// volumes then in its square and cube. They are described in metres.
std::optional<PageCalculation> GeometryPage::describe() const {
    // α is the one input with a scale. In describe() its value is in radians, kDegree per degree,
    // and evaluate divides by kDegree to hand degrees to the formulas. So 30° arrives as about
    // 0.5236 and leaves as 30.
    constexpr double kDegree = Pi / 180;
    PageCalculation calculation;
    calculation.fields = {
        {"Edit98", FieldRole::Input, Quantity::Length, "", 1, "a"},
        {"Edit99", FieldRole::Input, Quantity::Length, "", 1, "b"},
        {"Edit100", FieldRole::Input, Quantity::Length, "", 1, "c"},
        {"Edit101", FieldRole::Input, Quantity::Length, "", 1, "h"},
        {"Edit102", FieldRole::Input, Quantity::Length, "", 1, "r"},
        {"Edit103", FieldRole::Input, Quantity::Length, "", 1, "l"},
        {"Edit104", FieldRole::Input, Quantity::Angle, "°", kDegree, "α°"},
    };
    // One mode lists all sixteen results, since every dimension means the same for every figure.
    CalculationMode mode{"wszystkie figury z a, b, c, h, r, l, α", {}};
    for (const Result& result : kResults) {
        // Each result's caption is its figure plus its formula, for instance "Koło P=π·r²". Scale
        // 1 keeps each value in the unit of the lengths, or in its square or cube.
        calculation.fields.push_back({result.label, FieldRole::Result, result.quantity, "", 1,
                                      std::string(result.figure) + " " + result.formula});
        mode.results.emplace_back(result.label);
    }
    calculation.modes = {std::move(mode)};
    // The mode index is ignored, as there is only one mode.
    calculation.evaluate = [](const FieldValues& in, std::size_t) {
        // The initialisers follow the member order of geometry::Dimensions.
        const geometry::Dimensions dimensions{in.number("Edit98"),
                                              in.number("Edit99"),
                                              in.number("Edit100"),
                                              in.number("Edit101"),
                                              in.number("Edit102"),
                                              in.number("Edit103"),
                                              Real(in.number("Edit104")) / kDegree};
        FieldValues out;
        for (const Result& result : kResults)
            out.numbers[result.label] = result.value(dimensions).value();
        return out;
    };
    return calculation;
}

// Each figure block is 42 high. It holds a 40 by 38 picture at left, the figure's name as a
// heading in the text column, and up to two formulas kLine and 2·kLine below it, each with its
// result label in the result column.
void GeometryPage::addPlaneFigures(int left) {
    heading(left, 2, "Figury płaskie");
    const int text = left + kPlaneTextOffset;
    const int result = text + kPlaneResultOffset;
    // Writes a formula and its result label on row y. The label starts with its own name as text
    // and is stored in results_ at the value's index.
    const auto formula = [&](int y, Value value) {
        label({}, text, y, kResults[value].formula);
        results_[value] = &label(kResults[value].label, result, y, kResults[value].label);
    };

    int y = 18;
    picture({}, {left, y, 40, 38}, "geometry_circle.svg");
    heading(text, y, kResults[kCircleArea].figure);
    formula(y + kLine, kCircleArea);
    formula(y + 2 * kLine, kCircumference);

    y += 42;
    picture({}, {left, y, 40, 38}, "geometry_sector.svg");
    heading(text, y, kResults[kSectorArea].figure);
    formula(y + kLine, kSectorArea);
    formula(y + 2 * kLine, kArcLength);

    // P = πab over 4: the numerator's underline is the fraction bar.
    y += 42;
    picture({}, {left, y, 40, 38}, "geometry_ellipse.svg");
    heading(text, y, kResults[kEllipseArea].figure);
    // "P=" at y + 20 sits between the numerator at y + 13 and the denominator at y + 27. The 4 is
    // moved 5 to the right so that it stands under πab.
    label({}, text, y + 20, "P=");
    restyle(label({}, text + 16, y + 13, "πab"), FontChange().underline());
    label({}, text + 21, y + 27, "4");
    // Written directly instead of through formula, so that the result shares the row of "P=".
    results_[kEllipseArea] =
        &label(kResults[kEllipseArea].label, result, y + 20, kResults[kEllipseArea].label);

    y += 42;
    picture({}, {left, y, 40, 38}, "geometry_triangle.svg");
    heading(text, y, kResults[kTriangleArea].figure);
    formula(y + kLine, kTriangleArea);

    y += 42;
    picture({}, {left, y, 40, 38}, "geometry_trapezoid.svg");
    heading(text, y, kResults[kTrapezoidArea].figure);
    formula(y + kLine, kTrapezoidArea);

    // One formula for two figures: a picture of each, the text after them.
    y += 42;
    picture({}, {left, y, 40, 38}, "geometry_rectangle.svg");
    picture({}, {left + 42, y, 40, 38}, "geometry_parallelogram.svg");
    // Two 40-wide pictures 42 apart end at left + 82, and the text starts 4 beyond that. This
    // result goes 36 to the right of the formula instead of into the result column.
    const int shared = left + 86;
    heading(shared, y, "Prostokąt,");
    heading(shared, y + kLine, "Równoległobok");
    label({}, shared, y + 2 * kLine, kResults[kRectangleArea].formula);
    results_[kRectangleArea] = &label(kResults[kRectangleArea].label, shared + 36, y + 2 * kLine,
                                      kResults[kRectangleArea].label);
}

// Everything placed here is inside the panel, so all positions are relative to it.
void GeometryPage::addSolids(int left) {
    // The panel runs from left to the sheet's right edge and covers the sheet's full height.
    Panel& panel = add<Panel>("Panel19", {left, 0, sheet().width() - left, sheet().height()});
    const auto text = [&](const std::string& name, int x, int y,
                          const std::string& caption) -> Label& {
        // The width comes from the caption's estimated text width and the height from kLine.
        Label& label = addInside<Label>(panel, name, {x, y, estimateTextWidth(caption), kLine});
        label.setText(caption);
        return label;
    };
    const auto title = [&](int x, int y, const std::string& caption) {
        restyle(text({}, x, y, caption), FontChange().bold());
    };
    // Same job as the plane formula helper, but using the panel's fixed text and result columns.
    const auto formula = [&](int y, Value value) {
        text({}, kSolidTextOffset, y, kResults[value].formula);
        results_[value] = &text(kResults[value].label, kSolidTextOffset + kSolidResultOffset, y,
                                kResults[value].label);
    };
    const auto sketch = [&](int y, const char* resource) {
        addInside<Image>(panel, {}, {4, y, 44, 52}).setPicture(resource);
    };

    title(4, 2, "Bryły");
    // Each solid's surface, then its volume.
    const struct {
        const char* resource;
        Value first;
    } solids[] = {
        {"geometry_sphere.svg", kSphereSurface},
        {"geometry_cylinder.svg", kCylinderSurface},
        {"geometry_cuboid.svg", kCuboidSurface},
        {"geometry_cone.svg", kConeSurface},
    };
    // Blocks are 62 apart from 18: sphere at 18, cylinder at 80, cuboid at 142 and cone at 204.
    // Each 52-high sketch ends 10 above the next one.
    int y = 18;
    for (const auto& solid : solids) {
        sketch(y, solid.resource);
        // The name is 4 below the sketch's top, the surface at +20 and the volume at +36, spaced
        // 16 apart rather than kLine.
        title(kSolidTextOffset, y + 4, kResults[solid.first].figure);
        formula(y + 4 + 16, solid.first);
        // The volume is the Value right after the surface, as the enum orders them.
        formula(y + 4 + 32, static_cast<Value>(solid.first + 1));
        y += 62;
    }
}

// Every value is computed before any is written, so a dimension that is not
// a number leaves all sixteen results as they were.
void GeometryPage::But_geometriaClick() {
    calculate(*marker_, [this] {
        // Raw field numbers. α stays in degrees here, which is how the formulas take it.
        const geometry::Dimensions dimensions{number(*a_), number(*b_), number(*c_),    number(*h_),
                                              number(*r_), number(*l_), number(*alpha_)};
        std::array<Real, 16> values;
        for (int i = 0; i < 16; ++i) values[i] = kResults[i].value(dimensions);
        // Each value is shown in its label rounded to two decimal places.
        for (int i = 0; i < 16; ++i) showRounded(*results_[i], 2, values[i]);
    });
}

}  // namespace vt
