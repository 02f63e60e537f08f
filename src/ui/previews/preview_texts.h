#pragma once
// The words previews describe pictures with: sizes, counts and cells.

#include "model/cell_grid.h"

#include <QSize>
#include <QString>

namespace mirelle {

// "64 × 32"
QString pixels(int width, int height);

// "1 cell", "4 cells"
QString counted(int n, const QString& one, const QString& many);

// What the cells of a picture of the given size are, by the way it is cut: how many,
// in how many columns and rows, of what size, and the pixels at the edges that are in none.
QString cellsText(const GridCut& cut, const CellGrid& grid, const QSize& size);

} // namespace mirelle
