#pragma once
// The window every object editor is: modal, with its caption, closed by releasing Escape
// anywhere in it or by the close box, both running the closing step. It edits the record at
// EditIndex in place; each control writes its field at once, so closing writes nothing back.

#include "box_bindings.h"
#include "model/project_model.h"
#include "model/prompts.h"

#include <QDialog>
#include <QSet>
#include <initializer_list>
#include <map>
#include <vector>

class QGridLayout;

namespace mirelle {

class EditorFrame;

class EditorWindow : public QDialog {
    Q_OBJECT
public:
    // Opens the record at p.EditIndex of the category: a new one receives its defaults.
    EditorWindow(Project& p, Category c, const QString& objectName, const QString& caption,
                 QWidget* parent);
    // For editors of something other than a main-window object (animations); the caller
    // runs the opening step.
    EditorWindow(Project& p, const QString& objectName, const QString& caption, QWidget* parent);
    ~EditorWindow() override;

    Project& project() { return project_; }

    // Where the window asks the user things (a Browse... button's file dialog); the
    // registries that make the windows set it.
    void setPrompts(Prompts& prompts) { prompts_ = &prompts; }
    Prompts* prompts() const { return prompts_; }

    // A frame (a group box with its object name and caption) at a cell of the window's grid.
    EditorFrame& frame(const QString& objectName, const QString& caption, int row, int column,
                       int rowSpan = 1, int columnSpan = 1);

    // A control of the window's own, outside any frame (a list with its buttons).
    void place(QWidget* control, int row, int column, int rowSpan = 1, int columnSpan = 1,
               Qt::Alignment alignment = {});

    // A widget in a column of its own beside every frame (a preview).
    void placeBeside(QWidget* widget);

    // Registers the loading step of a control (or of an option group).
    void addLoader(const QObject* control, Loader load);

    // Puts every field into its control, in the given order; controls not named follow in
    // the order they were made.
    void load(std::initializer_list<const QObject*> order = {});

    // A step that runs when the window closes, before the editor's own closing step.
    void addClosingStep(Loader step);

    // Runs a control's loading step again (a picker whose candidates have changed).
    void reload(const QObject* control);

    void setVisible(bool visible) override;

public slots:
    void reject() override;

protected:
    // What the editor does when it closes, besides closing (e.g. counting its sub-list).
    virtual void closingStep() {}

    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void finish();
    void orderTabs();
    void giveRoomToWhatGrows();
    void focusFirstBox();
    void growToLayout();

    Project& project_;
    Prompts* prompts_ = nullptr;
    QGridLayout* grid_;
    std::vector<std::pair<const QObject*, Loader>> loaders_;
    std::vector<Loader> closingSteps_;
    QSet<const QWidget*> beside_; // placed beside every frame
    bool escapePressed_ = false;
    bool finished_ = false;
    bool sized_ = false;
    bool placedByUser_ = false; // moved or resized by the user: its place is kept
};

} // namespace mirelle
