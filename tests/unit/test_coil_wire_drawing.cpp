// The coil's cross-section on the 225 × 225 canvas: the display list for a
// coil whose wires are drawn one by one, one whose wires are too thin and
// show as two hatched bands, and one whose sizes truncate unevenly. Every
// coordinate is the double-precision value truncated toward zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/failure.h"
#include "controls/scripted_services.h"
#include "mechanics/coil_wire_drawing.h"

namespace vt {
namespace {

class CoilWireDrawing : public ::testing::Test {
protected:
    std::vector<std::string> draw(double d, double r, double R, double l) {
        coil_wire::drawSection(picture, coil_wire::wind(d, r, R, l));
        std::vector<std::string> ops;
        for (const CanvasOp& op : picture.canvas().ops()) ops.push_back(describe(op));
        return ops;
    }
    static std::vector<std::string> ellipses(const std::vector<std::string>& ops) {
        std::vector<std::string> found;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
                     [](const std::string& op) { return op.rfind("ellipse", 0) == 0; });
        return found;
    }

    ScriptedServices services;
    Form form{"Form1", services};
    Image& picture = form.add<Image>("drut", form, Rect{0, 0, 225, 225});
};

// The frame every drawing starts with, for a core of half-height F·r and an
// envelope of half-height F·R, l·F wide.
std::vector<std::string> frame(const std::string& core, const std::string& axis,
                               const std::string& envelope, const std::string& coreOutline) {
    return {"clear",
            "pen clBtnFace 1 solid",
            "brush clBtnFace solid",
            "rect 0 0 225 225",
            "pen clBlack 1 solid",
            "brush clGray solid",
            core,
            "brush clBlack falling-hatched",
            core,
            "brush clBlack solid",
            "pen clBlack 1 dot",
            axis,
            "pen clBlack 1 solid",
            envelope,
            coreOutline,
            "brush clOlive solid"};
}

// d 1, r 3, R 7, l 15: F = 224/15, so l·F is 224 and F·r 44,8; four layers of
// fifteen wires, each 14 or 15 pixels across, above and below the axis.
TEST_F(CoilWireDrawing, WiresOneByOneAtTheStartSize) {
    const auto ops = draw(1, 3, 7, 15);
    const auto head =
        frame("rect 0 67 225 156", "line 0 112 224 112", "polyline 0 216 0 7 224 7 224 215 0 215",
              "polyline 0 156 0 67 224 67 224 155 0 155");
    ASSERT_GE(ops.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + head.size()), head);
    const auto wires = ellipses(ops);
    ASSERT_EQ(wires.size(), 2u * 4 * 15);
    EXPECT_EQ(ops.size(), head.size() + wires.size());
    EXPECT_EQ(wires[0], "ellipse 0 52 14 67");      // first layer, first turn, above
    EXPECT_EQ(wires[1], "ellipse 0 156 14 171");    // and its mirror below
    EXPECT_EQ(wires[2], "ellipse 14 52 29 67");     // the next turn
    EXPECT_EQ(wires[118], "ellipse 209 7 224 22");  // the outer layer's last turn
    EXPECT_EQ(wires[119], "ellipse 209 201 224 216");
}

// Swapped radii draw the same picture.
TEST_F(CoilWireDrawing, SwappedRadiiDrawTheSame) {
    EXPECT_EQ(draw(1, 7, 3, 15), draw(1, 3, 7, 15));
}

// d 0,5, r 10, R 20, l 30: 20 layers of 60 wires, 2,8 pixels each, too thin:
// two olive bands, then the same bands cross-hatched in maroon.
TEST_F(CoilWireDrawing, ThinWiresAsHatchedBands) {
    auto expected =
        frame("rect 0 56 169 168", "line 0 112 168 112", "polyline 0 224 0 0 168 0 168 223 0 223",
              "polyline 0 168 0 56 168 56 168 167 0 167");
    for (const char* op : {"rect 0 0 169 57", "rect 0 168 169 225", "brush clMaroon cross-hatched",
                           "rect 0 0 169 57", "rect 0 168 169 225"})
        expected.push_back(op);
    EXPECT_EQ(draw(0.5, 10, 20, 30), expected);
}

// d 0,7, r 2,3, R 9,1, l 11,3: F = 224/18,2 is not a whole number, so the
// wires come out 8 or 9 pixels wide as their edges truncate.
TEST_F(CoilWireDrawing, UnevenSizesTruncateEachEdge) {
    const auto ops = draw(0.7, 2.3, 9.1, 11.3);
    const auto head =
        frame("rect 0 83 140 140", "line 0 112 139 112", "polyline 0 224 0 0 139 0 139 223 0 223",
              "polyline 0 140 0 83 139 83 139 139 0 139");
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + head.size()), head);
    const auto wires = ellipses(ops);
    ASSERT_EQ(wires.size(), 2u * 9 * 16);
    EXPECT_EQ(wires[0], "ellipse 0 75 8 83");
    EXPECT_EQ(wires[1], "ellipse 0 140 8 148");
    EXPECT_EQ(wires[2], "ellipse 8 75 17 83");
    EXPECT_EQ(wires[286], "ellipse 129 6 137 14");
    EXPECT_EQ(wires[287], "ellipse 129 209 137 217");
}

// A wire thicker than the winding: no layer, only the core and the outline.
TEST_F(CoilWireDrawing, NoLayerNoWires) {
    const auto ops = draw(5, 3, 7, 15);
    EXPECT_TRUE(ellipses(ops).empty());
    EXPECT_EQ(ops.back(), "brush clOlive solid");
}

// An inner radius far below zero would put a million layers on the list;
// only those that reach into the picture are drawn.
TEST_F(CoilWireDrawing, NegativeInnerRadiusListsOnlyTheVisibleLayers) {
    const auto wires = ellipses(draw(1, -1000000, 7, 15));
    EXPECT_FALSE(wires.empty());
    EXPECT_LT(wires.size(), 2u * 15 * 100);
}

TEST_F(CoilWireDrawing, NoSizeAtAllDividesByZero) {
    EXPECT_THROW(coil_wire::drawSection(picture, coil_wire::wind(1, 0, 0, 0)), Failure);
}

}  // namespace
}  // namespace vt
