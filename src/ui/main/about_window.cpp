/*
 * Builds a modal dialog entirely in its constructor; afterwards the dialog only reacts to its two
 * buttons. The program's constants go through text() into Qt strings, and label() makes the named,
 * selectable labels. Icon, spacing and text width are multiples of the dialog font's measures, so
 * they grow with the font. OK accepts the dialog, while the other button calls StartSysInfo
 * without closing it.
 */
#include "about_window.h"

#include "model/program_info.h"
#include "platform/dialog_frame.h"
#include "platform/program_icon.h"
#include "system_info.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelle {

namespace {

QString text(std::string_view s) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The parameter hides the text() helper inside this function, so callers convert their strings
// first.
QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

AboutWindow::AboutWindow(Desktop& desktop, Prompts& prompts, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About ") + text(ProgramTitle));
    useDialogTitleBar(*this);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    const int side = fontMetrics().height() * 4;
    // With a line height of 16 the side is 64 logical pixels; at a device pixel ratio of 2 that
    // asks for 128 device pixels, which keeps the icon sharp.
    icon->setPixmap(programIcon().pixmap(QSize(side, side), devicePixelRatioF()));
    icon->setAccessibleName(text(ProgramTitle));
    icon->setAlignment(Qt::AlignTop);

    QLabel* title = label("lblTitle", text(ProgramTitle), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    QLabel* version = label("lblVersion", QStringLiteral("Version ") + text(ProgramVersion), this);
    QLabel* description = label("lblDescription", text(ProgramDescription), this);
    description->setWordWrap(true);
    // Wide enough for the description to read as a paragraph rather than a column.
    description->setFixedWidth(fontMetrics().averageCharWidth() * 48);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda holds references, so desktop and prompts must outlive the window.
    connect(sysInfo, &QPushButton::clicked, this,
            [&desktop, &prompts] { StartSysInfo(desktop, prompts); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addSpacing(fontMetrics().height());
    texts->addWidget(description);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(fontMetrics().height());
    top->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sysInfo);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(buttons);
    // The window takes its size from the layout's hint, so the wrapped description needs a width
    // of its own.
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog frame

    // Tab reads the buttons from left to right; the window opens on OK.
    setTabOrder(sysInfo, ok);
    ok->setFocus();
}

} // namespace mirelle
