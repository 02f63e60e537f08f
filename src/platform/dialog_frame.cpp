/*
 * Replaces all window flags; call it before showing, since Qt hides a visible widget then.
 */
#include "dialog_frame.h"

#include <QWidget>

namespace mirelle {

void useDialogTitleBar(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

} // namespace mirelle
