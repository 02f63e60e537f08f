#pragma once
// The project-name dialog frmDataProjName that New shows: a name box txtDataProjName starting
// with the proposed name, OK enabled exactly while the box is not empty, and Cancel.

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace mirelle {

class ProjectNameDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ProjectNameDialog(const std::string& proposed, QWidget* parent = nullptr);

    // The accepted name as stored bytes; nullopt until OK has been pressed.
    std::optional<std::string> acceptedName() const;

private:
    QLineEdit* name_;
    QPushButton* ok_;
};

} // namespace mirelle
