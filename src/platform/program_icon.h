#pragma once
// The program's icon, drawn from its emblem (src/app/icons/mirelle.svg, built into the program)
// at the sizes title bars, task bars and the About window ask for.

#include <QIcon>

namespace mirelle {

QIcon programIcon();

} // namespace mirelle
