#include "progress_window.h"

#include "text_conversion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace mirelle {

ProgressWindow::ProgressWindow(const QString& caption, QWidget* parent)
    : QDialog(parent)
    , label_(new QLabel(this))
    , bar_(new QProgressBar(this))
    , beneath_(QApplication::activeWindow()) {
    setObjectName("frmProgress");
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    label_->setObjectName("lblProgress");
    label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    bar_->setObjectName("prbProgress");
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    showBar();
    show();
    repaintNow(true);
}

ProgressWindow::~ProgressWindow() {
    // Clicks and keys held back while the command ran are delivered now, while this window
    // still blocks the others, so none of them acts on the main window afterwards.
    QApplication::processEvents();
    // The window manager does not always hand the keyboard back to the window beneath, and
    // without it menus and shortcuts stay dead until the user clicks.
    hide();
    if (QWidget* beneath = parentWidget() ? parentWidget()->window() : beneath_.data())
        beneath->activateWindow();
}

void ProgressWindow::setCaption(const std::string& caption) {
    setWindowTitle(toDisplay(caption));
    repaintNow(false);
}

void ProgressWindow::setLabel(const std::string& label) {
    // Shown with the next repaint, like the bar: a command changes its label a dozen times in
    // a few milliseconds, and each change shown at once would cost more than the command.
    label_->setText(toDisplay(label));
    repaintNow(false);
}

void ProgressWindow::setMaximum(int maximum) {
    maximum_ = maximum;
    repaintNow(false);
}

void ProgressWindow::setValue(int value) {
    value_ = value;
    repaintNow(false);
}

void ProgressWindow::showBar() {
    // The bar refuses values outside its range; the command's own numbers are kept apart.
    // It also repaints itself at once on every visible change, so it is only told the
    // numbers when the window is about to repaint anyway.
    const int top = std::max(maximum_, 1);
    bar_->setRange(0, top);
    bar_->setValue(std::clamp(value_, 0, top));
}

void ProgressWindow::repaintNow(bool force) {
    if (!force && sinceRepaint_.isValid() && sinceRepaint_.elapsed() < RepaintIntervalMs)
        return;
    sinceRepaint_.start();
    ++repaints_;
    showBar();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The command ends the window; the user cannot break it off halfway.
    event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace mirelle
