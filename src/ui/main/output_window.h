#pragma once
// dockOutput, the output window beside the main window: the command line Run Game started,
// the program's standard output and error as they come, and how it ended. Output arrives in
// bursts of any size; it is shown a few times a second and only the last lines are kept, so a
// program printing without end neither slows the editor nor fills its memory. It opens tall
// enough to read what a run printed, or as tall as the user left it.

#include <QDockWidget>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace mirelle {

class OutputWindow : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int KeptLines = 20000;
    static constexpr int OpeningLines = 12; // shown at the first opening, where the room allows

    explicit OutputWindow(QWidget* parent = nullptr);

    void begin(const QString& commandLine); // a program was started
    void append(const QString& text);       // some of its output, possibly part of a line
    void end(const QString& how);           // "ended with exit code 3", "stopped", ...
    QString text() const;                   // what the window shows, for the tests

signals:
    void stopRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void openAtHeight();
    void flush();
    void appendLine(const QString& line);

    QPlainTextEdit* view_;
    QLabel* state_;
    QPushButton* stop_;
    QTimer* flushTimer_;
    QString pending_;
    bool opened_ = false; // sized once; afterwards the user's size stands
};

} // namespace mirelle
