#pragma once
// The window frmFind, opened by Edit > Find in Project (Ctrl+Shift+F): one box, and every text
// of the project that holds what it says (an ID, a text's content, a caption, a path, a filter
// name), found as it is typed. The first few hundred are listed with the count of the rest;
// activating one shows its tab and selects its object.

#include "model/project_model.h"
#include "results_window.h"

class QLineEdit;

namespace mirelle {

class FindWindow final : public ResultsWindow {
    Q_OBJECT
public:
    // How many results the list shows at most.
    static constexpr std::size_t ShownLimit = 300;

    // showPlace(tab, entry) shows a tab and selects its list entry (-1: none).
    FindWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
               QWidget* parent);

    QLineEdit* box() const { return box_; }

    // Searches the project as it is now for the box's text.
    void find();
    // The box focused with its text selected, to type a new search.
    void focusBox();

private:
    QLineEdit* box_;
};

} // namespace mirelle
