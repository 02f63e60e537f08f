#pragma once
// The About window frmAbout: the program's icon, title, version and description, OK (Enter
// and Escape press it) and System Info, which starts the system's information program.

#include <QDialog>

namespace mirelle {

class Desktop;
class Prompts;

class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    AboutWindow(Desktop& desktop, Prompts& prompts, QWidget* parent = nullptr);
};

} // namespace mirelle
