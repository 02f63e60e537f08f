#pragma once
// dockOutput, the output window beside the main window: the command line Run Game started,
// the program's standard output and error as they come, and how it ended. Output arrives in
// bursts of any size; it is shown a few times a second and only the last lines are kept, so a
// program printing without end neither slows the editor nor fills its memory.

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

    explicit OutputWindow(QWidget* parent = nullptr);

    void begin(const QString& commandLine); // a program was started
    void append(const QString& text);       // some of its output, possibly part of a line
    void end(const QString& how);           // "ended with exit code 3", "stopped", ...
    QString text() const;                   // what the window shows, for the tests

signals:
    void stopRequested();

private:
    void flush();
    void appendLine(const QString& line);

    QPlainTextEdit* view_;
    QLabel* state_;
    QPushButton* stop_;
    QTimer* flushTimer_;
    QString pending_;
};

} // namespace mirelle
