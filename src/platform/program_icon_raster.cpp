#include "program_icon.h"

namespace mirelle {

QIcon programIcon() {
    // For a Qt without its Svg module: the emblem as rendered for the desktop's icon theme
    // (data/icons), built into the program; Qt picks the nearest size and scales it.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace mirelle
