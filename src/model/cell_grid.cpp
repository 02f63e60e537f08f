/*
 * Cuts an image into whole cells by integer division and derives leftovers and cell positions from
 * the resulting grid, with an empty grid standing for every cut that yields no cell.
 */
#include "cell_grid.h"

namespace mirelle {

CellGrid cellGrid(const GridCut& cut, int imageWidth, int imageHeight) {
    if (cut.first <= 0 || cut.second <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return {};
    CellGrid g;
    if (cut.by == GridCut::By::CellSize) {
        g.cellWidth = cut.first;
        g.cellHeight = cut.second;
    } else {
        g.cellWidth = imageWidth / cut.second;
        g.cellHeight = imageHeight / cut.first;
    }
    // More columns or rows than pixels divide to 0 above; returning here keeps the next divisions
    // off zero.
    if (g.cellWidth == 0 || g.cellHeight == 0)
        return {};
    g.columns = imageWidth / g.cellWidth;
    g.rows = imageHeight / g.cellHeight;
    if (g.empty())
        return {};
    return g;
}

CellLeftover cellLeftover(const CellGrid& grid, int imageWidth, int imageHeight) {
    if (grid.empty())
        return {};
    return {imageWidth - grid.columns * grid.cellWidth, imageHeight - grid.rows * grid.cellHeight};
}

std::optional<CellRect> cellRect(const CellGrid& grid, int number) {
    if (number < 0 || number >= grid.count())
        return std::nullopt;
    // With 4 columns of 32 by 16 cells, number 6 is column 2 of row 1: x 64, y 16.
    return CellRect{(number % grid.columns) * grid.cellWidth,
                    (number / grid.columns) * grid.cellHeight, grid.cellWidth, grid.cellHeight};
}

} // namespace mirelle
