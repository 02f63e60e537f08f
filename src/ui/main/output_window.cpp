#include "output_window.h"

#include "platform/window_places.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace mirelle {

namespace {

// Between two showings no more than this is held: what a program prints faster than the eye
// reads is dropped from the front, as the kept lines would drop it anyway.
constexpr qsizetype OutputPendingLimit = 4 * 1024 * 1024;

} // namespace

OutputWindow::OutputWindow(QWidget* parent)
    : QDockWidget("Output", parent)
    , view_(new QPlainTextEdit)
    , state_(new QLabel)
    , stop_(new QPushButton("S&top"))
    , flushTimer_(new QTimer(this)) {
    setObjectName("dockOutput");
    view_->setObjectName("txtOutput");
    view_->setAccessibleName("Output");
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setMaximumBlockCount(KeptLines);
    view_->setFont(QFont("Monospace"));
    state_->setObjectName("lblOutputState");
    stop_->setObjectName("btnStop");
    stop_->setEnabled(false);
    connect(stop_, &QPushButton::clicked, this, &OutputWindow::stopRequested);

    auto* inside = new QWidget;
    auto* bar = new QHBoxLayout;
    bar->addWidget(state_, 1);
    bar->addWidget(stop_);
    auto* layout = new QVBoxLayout(inside);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(view_);
    setWidget(inside);

    flushTimer_->setInterval(100);
    flushTimer_->setSingleShot(true);
    connect(flushTimer_, &QTimer::timeout, this, &OutputWindow::flush);
}

void OutputWindow::begin(const QString& commandLine) {
    flush();
    appendLine("> " + commandLine);
    state_->setText("Running: " + commandLine);
    stop_->setEnabled(true);
}

void OutputWindow::append(const QString& text) {
    pending_ += text;
    if (pending_.size() > OutputPendingLimit)
        pending_.remove(0, pending_.size() - OutputPendingLimit);
    if (!flushTimer_->isActive())
        flushTimer_->start();
}

void OutputWindow::end(const QString& how) {
    flush();
    const QString line = "[" + how + "]";
    appendLine(line);
    state_->setText(how.left(1).toUpper() + how.mid(1));
    stop_->setEnabled(false);
}

QString OutputWindow::text() const {
    return view_->toPlainText() + pending_;
}

void OutputWindow::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // Once the main window has laid the panel out, its parts can be measured.
    QTimer::singleShot(0, this, &OutputWindow::openAtHeight);
}

void OutputWindow::hideEvent(QHideEvent* event) {
    // Closed, or its window closed: the next start opens it as tall as the user left it.
    if (opened_ && !isFloating())
        keepHeight(*this);
    QDockWidget::hideEvent(event);
}

void OutputWindow::openAtHeight() {
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || !isVisible() || isFloating())
        return;
    const int around = height() - view_->viewport()->height(); // title, state line, margins
    const int opening =
        std::max(around + OpeningLines * view_->fontMetrics().lineSpacing(), window->height() / 3);
    giveDockHeight(*window, *this, keptHeight(*this).value_or(opening));
}

void OutputWindow::flush() {
    flushTimer_->stop();
    if (pending_.isEmpty())
        return;
    QScrollBar* bar = view_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    pending_.replace("\r\n", "\n");
    cursor.insertText(pending_);
    pending_.clear();
    if (atEnd)
        bar->setValue(bar->maximum()); // follows the output unless the user scrolled back
}

void OutputWindow::appendLine(const QString& line) {
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    if (!cursor.block().text().isEmpty()) // the program's last line had no line break
        cursor.insertText("\n");
    cursor.insertText(line + "\n");
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

} // namespace mirelle
