#pragma once
// The program's icon, drawn from its emblem (src/app/icons/mirelle.svg, built into the program)
// at the sizes title bars, task bars and the About window ask for. Where Qt has no Svg module,
// the emblem's renders in data/icons stand in (program_icon_raster.cpp).

#include <QIcon>

namespace mirelle {

QIcon programIcon();

} // namespace mirelle
