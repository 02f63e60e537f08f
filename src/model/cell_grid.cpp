#include "cell_grid.h"

namespace mirelle {

CellGrid cellGrid(const GridSpec& spec, int imageWidth, int imageHeight) {
    if (spec.first <= 0 || spec.second <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return {};
    CellGrid g;
    if (spec.by == GridSpec::By::CellSize) {
        g.cellWidth = spec.first;
        g.cellHeight = spec.second;
    } else {
        g.cellWidth = imageWidth / spec.second;
        g.cellHeight = imageHeight / spec.first;
    }
    if (g.cellWidth == 0 || g.cellHeight == 0)
        return {};
    g.columns = imageWidth / g.cellWidth;
    g.rows = imageHeight / g.cellHeight;
    if (g.empty())
        return {};
    return g;
}

std::optional<CellRect> cellRect(const CellGrid& grid, int number) {
    if (number < 0 || number >= grid.count())
        return std::nullopt;
    return CellRect{(number % grid.columns) * grid.cellWidth,
                    (number / grid.columns) * grid.cellHeight, grid.cellWidth, grid.cellHeight};
}

} // namespace mirelle
