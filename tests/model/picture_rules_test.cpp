// How images are cut into cells and which of their pixels the transparency colour leaves out.
#include "model/cell_grid.h"
#include "model/cursor_hot_spot.h"
#include "model/transparency.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace mirelle {
namespace {

TEST(CellGrid, CountsTheWholeCellsOfAnImage) {
    // The expected grid reads cell width, cell height, columns, rows.
    struct Case {
        GridCut cut;
        int width;
        int height;
        CellGrid expected;
    };
    // Sizes divide with the remainder dropped: 70 / 16 is 4 columns with 6 pixels left over, and
    // 100 pixels in 3 columns make cells 33 wide with 1 left over. A cut that yields no whole cell
    // gives the empty grid, as 64 pixels in 100 columns would make cells 0 wide.
    const Case cases[] = {
        {gridOfCellSize(16, 16), 64, 32, {16, 16, 4, 2}},
        {gridOfCellSize(16, 16), 70, 40, {16, 16, 4, 2}}, // strips narrower than a cell
        {gridOfCellSize(64, 32), 64, 32, {64, 32, 1, 1}},
        {gridOfCellSize(65, 32), 64, 32, {}}, // wider than the image: no cell
        {gridOfCellSize(0, 16), 64, 32, {}},  // the default size: no cells
        {gridOfCellSize(-8, 16), 64, 32, {}},
        {gridOfCellSize(16, 16), 0, 0, {}}, // no picture
        {gridOfRowsAndColumns(2, 4), 64, 32, {16, 16, 4, 2}},
        {gridOfRowsAndColumns(1, 3), 100, 10, {33, 10, 3, 1}},
        {gridOfRowsAndColumns(0, 4), 64, 32, {}},
        {gridOfRowsAndColumns(2, 100), 64, 32, {}}, // more columns than pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cut.first << " x " << c.cut.second << " on " << c.width
                                        << " x " << c.height);
        const CellGrid g = cellGrid(c.cut, c.width, c.height);
        EXPECT_EQ(g, c.expected);
        // This also holds for the empty grid, whose count must be 0.
        EXPECT_EQ(g.count(), c.expected.columns * c.expected.rows);
    }
}

TEST(CellGrid, NumbersCellsRowByRowFromZero) {
    const CellGrid g = cellGrid(gridOfCellSize(10, 20), 30, 40); // 3 columns, 2 rows
    // With 3 columns, cell n lies in column n % 3 and row n / 3: cell 5 is column 2, row 1, which
    // starts at 20, 20.
    EXPECT_EQ(cellRect(g, 0), (CellRect{0, 0, 10, 20}));
    EXPECT_EQ(cellRect(g, 2), (CellRect{20, 0, 10, 20}));
    EXPECT_EQ(cellRect(g, 3), (CellRect{0, 20, 10, 20}));
    EXPECT_EQ(cellRect(g, 5), (CellRect{20, 20, 10, 20}));
    // Six cells are numbered 0 to 5, so 6 is the first number past the end.
    EXPECT_EQ(cellRect(g, 6), std::nullopt);
    EXPECT_EQ(cellRect(g, -1), std::nullopt);
    EXPECT_EQ(cellRect(CellGrid{}, 0), std::nullopt);
}

TEST(CursorHotSpot, LiesWhereTheOrientationSays) {
    // Orientation 1 is the centre, half of each side: 16 / 2 and 10 / 2.
    EXPECT_EQ(cursorHotSpot(1, 16, 10), (PixelPoint{8, 5}));
    // Orientations 2 to 5 are the corners, from bottom left through bottom right and top right to
    // top left. The far edge is the last pixel, size - 1, so 15 and 9 and not 16 and 10.
    EXPECT_EQ(cursorHotSpot(2, 16, 10), (PixelPoint{0, 9}));
    EXPECT_EQ(cursorHotSpot(3, 16, 10), (PixelPoint{15, 9}));
    EXPECT_EQ(cursorHotSpot(4, 16, 10), (PixelPoint{15, 0}));
    EXPECT_EQ(cursorHotSpot(5, 16, 10), (PixelPoint{0, 0}));
    EXPECT_EQ(cursorHotSpot(0, 16, 10), std::nullopt);
    EXPECT_EQ(cursorHotSpot(6, 16, 10), std::nullopt);
    EXPECT_EQ(cursorHotSpot(1, 0, 0), std::nullopt);
}

// Pixels are written as alpha, red, green, blue from the high byte down.
constexpr std::uint32_t Magenta = 0xFFFF00FF;
constexpr std::uint32_t Black = 0xFF000000;
// One step of red away from the key, to show that the match is exact and has no tolerance.
constexpr std::uint32_t NearMagenta = 0xFFFE00FF;
constexpr std::uint32_t HalfRed = 0x80FF0000;

TEST(Transparency, LeavesOutExactlyThePixelsOfTheColourAndAppliesAlpha) {
    struct Case {
        const char* what;
        Transparency t;
        std::vector<std::uint32_t> expected; // of {Magenta, Black, NearMagenta, HalfRed}
    };
    // A pixel of the key colour keeps its colour bits and loses only its alpha. Elsewhere the
    // pixel's alpha is scaled by the given one: 0x80 at alpha 128 becomes 128 * 128 / 255, about
    // 64, or 0x40. The key is compared by colour, and the scaling applies to pixels that do not
    // match it.
    const Case cases[] = {
        {"magenta key", {255, 0, 255, 255}, {0x00FF00FF, Black, NearMagenta, HalfRed}},
        {"the default black key", {0, 0, 0, 255}, {Magenta, 0x00000000, NearMagenta, HalfRed}},
        {"a colour no pixel has", {1, 2, 3, 255}, {Magenta, Black, NearMagenta, HalfRed}},
        {"a negative part matches nothing",
         {-1, 0, 0, 255},
         {Magenta, Black, NearMagenta, HalfRed}},
        {"half alpha", {255, 0, 255, 128}, {0x00FF00FF, 0x80000000, 0x80FE00FF, 0x40FF0000}},
        {"alpha 0", {1, 2, 3, 0}, {0x00FF00FF, 0x00000000, 0x00FE00FF, 0x00FF0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled anew for each case, as applyTransparency changes the pixels in place.
        std::vector<std::uint32_t> px = {Magenta, Black, NearMagenta, HalfRed};
        applyTransparency(px, c.t);
        EXPECT_EQ(px, c.expected);
    }
}

TEST(Transparency, TakesTheImagesColourAndClampsItsAlpha) {
    ImageRec r;
    r.Red = 10;
    r.Green = -4;
    r.Blue = 255;
    r.Alpha = -20;
    // The colour parts pass through unclamped, so a green of -4 still matches no pixel; only the
    // alpha is brought into 0 to 255.
    EXPECT_EQ(transparencyOf(r), (Transparency{10, -4, 255, 0}));
    r.Alpha = 300;
    EXPECT_EQ(transparencyOf(r).alpha, 255);
}

} // namespace
} // namespace mirelle
