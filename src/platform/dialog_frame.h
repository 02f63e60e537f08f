#pragma once
// The title bar of the program's dialogs: a caption and a close box, no minimise or maximise.
// A minimised modal dialog would leave the window beneath blocked with nothing visible to
// answer, and the dialogs have nothing to gain from more room.

class QWidget;

namespace mirelle {

void useDialogTitleBar(QWidget& dialog);

} // namespace mirelle
