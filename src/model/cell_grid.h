#pragma once
// How an image is cut into cells. Cells are numbered from 0, row by row from the top left, and
// only whole cells count: a strip narrower than a cell at the right or bottom edge is no cell.
// An image states its cells by their size; a button's template by its rows and columns.

#include "records.h"

#include <optional>

namespace mirelle {

struct GridCut {
    enum class By { CellSize, RowsAndColumns };
    By by = By::CellSize;
    int first = 0;  // cell width, or rows
    int second = 0; // cell height, or columns

    bool operator==(const GridCut&) const = default;
};

inline GridCut gridOfCellSize(int cellWidth, int cellHeight) {
    return {GridCut::By::CellSize, cellWidth, cellHeight};
}
inline GridCut gridOfRowsAndColumns(int rows, int columns) {
    return {GridCut::By::RowsAndColumns, rows, columns};
}

struct CellGrid {
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 0;
    int rows = 0;

    int count() const { return columns * rows; }
    bool empty() const { return count() == 0; }
    bool operator==(const CellGrid&) const = default;
};

// The whole cells of an image of the given pixel size; empty when the cut gives no positive
// size or the image is smaller than one cell.
CellGrid cellGrid(const GridCut& cut, int imageWidth, int imageHeight);

// The pixels at the right and bottom edges of an image of the given size that lie in no whole
// cell of the grid: a picture whose size does not fit its cells.
struct CellLeftover {
    int right = 0;
    int bottom = 0;

    bool any() const { return right > 0 || bottom > 0; }
};
CellLeftover cellLeftover(const CellGrid& grid, int imageWidth, int imageHeight);

struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CellRect&) const = default;
};

// The pixels of cell `number`; nullopt when the grid has no such cell.
std::optional<CellRect> cellRect(const CellGrid& grid, int number);

} // namespace mirelle
