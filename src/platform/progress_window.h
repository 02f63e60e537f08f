#pragma once
// The progress window frmProgress of the long commands (Open, Save, Generate Data): a caption,
// the label lblProgress and the bar prbProgress. It keeps the user away from the other windows
// while the command runs and repaints now and then without handling their input.

#include "model/prompts.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class QProgressBar;

namespace mirelle {

class ProgressWindow final : public QDialog, public Progress {
    Q_OBJECT
public:
    // Repainting more often than this would cost more than the work it shows.
    static constexpr qint64 RepaintIntervalMs = 50;

    explicit ProgressWindow(const QString& caption, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void setCaption(const std::string& caption) override;
    void setLabel(const std::string& label) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    int value() const override { return value_; }
    int maximum() const override { return maximum_; }

    // How many times the window has repainted for its command (for checking the throttle).
    int repaints() const { return repaints_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBar();
    void repaintNow(bool force);

    QLabel* label_;
    QProgressBar* bar_;
    int maximum_ = 0;
    int value_ = 0;
    int repaints_ = 0;
    QElapsedTimer sinceRepaint_;
    QPointer<QWidget> beneath_; // the active window when the command began
};

} // namespace mirelle
