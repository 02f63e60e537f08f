#pragma once
// F1 in an editor or dialog opens that window's page of the manual; in the main window it
// stays the Help menu's Online Help, the table of contents. Which page belongs to which window
// is the table in help_key.cpp.

#include <QObject>
#include <QString>

namespace mirelle {

class Desktop;
class Prompts;

// The manual's page (its file name without ".htm") for a window, by its object name; empty
// for a window without a page of its own.
QString manualPageOf(const QString& windowName);

class HelpKey : public QObject {
    Q_OBJECT
public:
    // Watches the keys of every window of the program.
    HelpKey(Desktop& desktop, Prompts& prompts, QObject* parent);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Desktop& desktop_;
    Prompts& prompts_;
};

} // namespace mirelle
