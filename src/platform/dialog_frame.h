#pragma once
// The title bar of the program's dialogs: a caption and a close box, no minimise or maximise.
// A minimised modal dialog would leave the window beneath blocked with nothing visible to
// answer, and the dialogs have nothing to gain from more room. The dialog is never narrower
// than its title bar needs to show the caption whole.

class QWidget;

namespace mirelle {

void useDialogTitleBar(QWidget& dialog);

// The width a title bar needs for the window's caption: the caption in the title bar's font
// and room for the window's icon, its close box and the frame.
int titleBarWidth(const QWidget& window);

} // namespace mirelle
