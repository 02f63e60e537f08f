// libmirelle-bench-paint-probe.so: loaded into the real mirelle binary with LD_PRELOAD, so that
// its start-up and first Open are timed as the user gets them, with everything the editor
// loads on the way. Qt runs the probe when the application object is made; it watches the
// events of every window.
//
//   MIRELLE_BENCH_PROBE=first-paint       quits at the first paint of a window.
//   MIRELLE_BENCH_PROBE=open:PATH         once the editor has settled after its first paint,
//                                         runs File > Open, chooses PATH in the file dialog and
//                                         quits at the first paint of a window whose caption
//                                         names the project. Prints "open_ms N" on stderr: from
//                                         the choice in the dialog (the key press that ends it)
//                                         to that paint, the first Open of a fresh editor.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What the editor does once its window is up (the channel for later starts, the recovery
// copies) is over long before this.
constexpr int SettleMs = 300;

class PaintProbe final : public QObject {
public:
    explicit PaintProbe(QString openPath)
        : QObject(QCoreApplication::instance())
        , openPath_(std::move(openPath)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_ || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->objectName() == "cdcFile") {
            auto* dialog = static_cast<QFileDialog*>(widget);
            QTimer::singleShot(0, dialog, [this, dialog] {
                dialog->selectFile(openPath_);
                clock_.start();
                static_cast<QDialog*>(dialog)->accept(); // as Enter in the dialog
            });
            return false;
        }
        if (event->type() != QEvent::Paint || !widget->isWindow())
            return false;
        if (!painted_) {
            painted_ = true;
            if (openPath_.isEmpty()) {
                finish();
                return false;
            }
            QTimer::singleShot(SettleMs, widget, [widget] {
                if (auto* open = widget->findChild<QAction*>("mnuOpen"))
                    open->trigger();
            });
            return false;
        }
        if (clock_.isValid() && widget->windowTitle().startsWith("Mirelle - ")) {
            std::fprintf(stderr, "open_ms %.3f\n",
                         static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            finish();
        }
        return false;
    }

private:
    void finish() {
        done_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    QString openPath_;
    bool painted_ = false;
    bool done_ = false;
    QElapsedTimer clock_;
};

void installProbe() {
    const char* mode = std::getenv("MIRELLE_BENCH_PROBE");
    if (!mode)
        return;
    const std::string m = mode;
    const QString path =
        m.rfind("open:", 0) == 0 ? QString::fromLocal8Bit(m.substr(5).c_str()) : QString();
    QCoreApplication::instance()->installEventFilter(new PaintProbe(path));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
