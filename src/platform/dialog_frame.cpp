#include "dialog_frame.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace mirelle {

namespace {

// Keeps the dialog at least as wide as its title bar needs, from its showing on and whenever
// its caption changes.
class TitleFit final : public QObject {
public:
    static constexpr const char* Name = "titleFit";

    explicit TitleFit(QWidget& dialog)
        : QObject(&dialog) {
        setObjectName(Name);
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange) {
            auto* dialog = static_cast<QWidget*>(watched);
            dialog->setMinimumWidth(std::max(dialog->minimumWidth(), titleBarWidth(*dialog)));
        }
        return false;
    }
};

} // namespace

void useDialogTitleBar(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (!dialog.findChild<QObject*>(TitleFit::Name, Qt::FindDirectChildrenOnly))
        new TitleFit(dialog);
}

int titleBarWidth(const QWidget& window) {
    // The window manager draws the title; most draw it bold in the title bar's font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int caption = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    const QStyle* style = window.style();
    const int button = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return caption + 3 * button + 2 * frame; // the icon, the close box and a gap between
}

} // namespace mirelle
