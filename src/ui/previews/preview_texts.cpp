/*
 * Builds the phrases for sizes, counts and cells that the previews put in their labels.
 */
#include "preview_texts.h"

namespace mirelle {

QString pixels(int width, int height) {
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}

QString counted(int n, const QString& one, const QString& many) {
    return QString::number(n) + " " + (n == 1 ? one : many);
}

QString cellsText(const GridCut& cut, const CellGrid& grid, const QSize& size) {
    // The meaning of first and second depends on the cut: width and height for a cell size,
    // otherwise rows and columns. Unset values are tested first, as they need a different message
    // from a picture too small to cut.
    if (cut.first <= 0 || cut.second <= 0)
        return cut.by == GridCut::By::CellSize ? "no cells: the cell size is not set"
                                               : "no cells: the rows and columns are not set";
    if (grid.empty())
        return cut.by == GridCut::By::CellSize
                   ? "no cells: a cell of " + pixels(cut.first, cut.second) +
                         " is larger than the picture"
                   : "no cells: the picture is too small for " + counted(cut.first, "row", "rows") +
                         " and " + counted(cut.second, "column", "columns");
    QString text = counted(grid.count(), "cell", "cells") + " (" +
                   counted(grid.columns, "column", "columns") + ", " +
                   counted(grid.rows, "row", "rows") + ") of " +
                   pixels(grid.cellWidth, grid.cellHeight);
    // With 4 pixels over at the right and 6 below, this adds "; 4 pixels at the right and 6 at the
    // bottom are in no cell".
    if (const CellLeftover left = cellLeftover(grid, size.width(), size.height()); left.any())
        text += "; " + counted(left.right, "pixel", "pixels") + " at the right and " +
                QString::number(left.bottom) + " at the bottom are in no cell";
    return text;
}

} // namespace mirelle
