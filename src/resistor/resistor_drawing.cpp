#include "resistor/resistor_drawing.h"

namespace vt {

namespace {

constexpr int kBandTop = 22;
constexpr int kBandHeight = 57;
constexpr int kBodyLeft = 78;

struct Span {
    int left;
    int width;
};

// The six bands' form places.
constexpr Span kBandSpans[kResistorBandSlots] = {
    {84, 19}, {108, 19}, {132, 19}, {156, 19}, {180, 19}, {204, 26},
};

struct BandLayout {
    bool thirdDigit;
    bool tolerance;
    bool coefficient;
    int multiplierLeft;
    int toleranceLeft;  // 0: left where it is
    int toleranceWidth;
};

BandLayout layoutFor(int bandCount) {
    switch (bandCount) {
        case 3:
            return {false, false, false, 131, 0, 19};
        case 4:
            return {false, true, false, 131, 155, 19};
        case 5:
            return {true, true, false, 155, 179, 26};
        default:
            return {true, true, true, 155, 179, 19};
    }
}

}  // namespace

ResistorDrawing drawResistor(Form& window, Control& parent, const ResistorDrawingNames& names,
                             int dx, int dy) {
    ResistorDrawing drawing;
    const int bodyTop = kBandTop - 3;
    const int bodyHeight = kBandHeight + 6;
    const int leadHeight = 5;
    const int leadTop = bodyTop + (bodyHeight - leadHeight) / 2;
    const struct {
        const std::string& name;
        int left;
        int width;
    } leads[] = {
        {names.leftLead, 72, 8},
        {names.rightLead, 234, 30},
    };
    size_t next = 0;
    for (const auto& [name, left, width] : leads) {
        Shape& lead = window.add<Shape>(name, parent, {left + dx, leadTop + dy, width, leadHeight});
        lead.setColor(clSilver);
        lead.setPenColor(clTeal);
        drawing.frame[next++] = &lead;
    }
    Shape& body =
        window.add<Shape>(names.body, parent, {kBodyLeft + dx, bodyTop + dy, 158, bodyHeight});
    body.setShapeType(ShapeType::RoundRect);
    body.setColor(clSilver);
    body.setPenColor(clAqua);
    drawing.frame[next] = &body;

    for (size_t i = 0; i < drawing.bands.size(); ++i) {
        const Span& span = kBandSpans[i];
        Shape& band = window.add<Shape>(names.bands[i], parent,
                                        {span.left + dx, kBandTop + dy, span.width, kBandHeight});
        band.setPenColor(clAqua);
        drawing.bands[i] = &band;
    }
    return drawing;
}

void layOutResistorBands(const ResistorDrawing& drawing, int bandCount) {
    const BandLayout layout = layoutFor(bandCount);
    // Band lefts are kept relative to the body, wherever the drawing stands.
    const int dx = drawing.frame[2]->left() - kBodyLeft;
    Shape& tolerance = *drawing.bands[kToleranceBand];
    drawing.bands[kThirdDigitBand]->setVisible(layout.thirdDigit);
    tolerance.setVisible(layout.tolerance);
    drawing.bands[kCoefficientBand]->setVisible(layout.coefficient);
    drawing.bands[kMultiplierBand]->setLeft(layout.multiplierLeft + dx);
    if (layout.toleranceLeft != 0) tolerance.setLeft(layout.toleranceLeft + dx);
    tolerance.setWidth(layout.toleranceWidth);
}

}  // namespace vt
