/*
 * Prompts for a project name in a modal dialog and returns it as stored bytes. The constructor
 * converts the proposal to display text, puts a validator on the box and ties OK to the box's
 * content. A caller runs the dialog first and then reads acceptedName(), which checks the dialog
 * result and converts the text back.
 */
#include "project_name_dialog.h"

#include "dialog_frame.h"
#include "text_conversion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

ProjectNameDialog::ProjectNameDialog(const std::string& proposed, QWidget* parent)
    : QDialog(parent)
    , name_(new QLineEdit(this))
    , ok_(new QPushButton("OK", this)) {
    setObjectName("frmDataProjName");
    setWindowTitle("Data Project Name");
    useDialogTitleBar(*this);
    setModal(true);

    auto* prompt = new QLabel("Project &name:", this);
    prompt->setBuddy(name_);
    name_->setObjectName("txtDataProjName");
    // As its parent, the box owns the validator, which also tracks the box's line breaks and shows
    // refusals there.
    name_->setValidator(new StorableTextValidator(name_));
    name_->setText(toDisplay(proposed));
    name_->selectAll();
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('M'))));

    ok_->setObjectName("cmdDataProjNameOK");
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdDataProjNameCancel");
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(name_);
    layout->addWidget(buttons);
    // Wider for a long name, never smaller than laid out; the height has no use for more.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMaximumHeight(sizeHint().height());

    // textChanged is connected only below, after setText, so the initial state is set by hand.
    ok_->setEnabled(!name_->text().isEmpty());
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!name_->text().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Text that fromDisplay cannot convert also gives nullopt, just as Cancel does.
std::optional<std::string> ProjectNameDialog::acceptedName() const {
    if (result() != QDialog::Accepted || name_->text().isEmpty())
        return std::nullopt;
    return fromDisplay(name_->text());
}

} // namespace mirelle
