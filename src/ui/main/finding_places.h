#pragma once
// Where the user sees each field a check finding names, in the words of the windows: the
// editor or dialog, the frame and the label ("Image Data "ghost" > Image Path: ..."). The
// places are read off the windows themselves, each control saying which field it edits, and
// matched with the fields' one description, so a field added to a window is found without a
// list of captions of its own.

#include "check/project_check.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

namespace mirelle {

struct FieldPlace {
    QString window; // the editor's or dialog's caption
    // Then, each only where the one before does not say it: the window opened from it (a
    // sprite's animation editor), the frame the control sits in, the control's own label.
    QStringList within;
    // A field of an entry of a list (a scene's layer, a custom filter): where in `within`
    // the entry goes ("entry 2"), and its position in the list, from the project, the record's
    // slot and the entry's slot.
    int entryAt = -1;
    std::function<int(const Project&, int slot, int entrySlot)> entryPosition;
};

class FindingPlaces {
public:
    // Builds every editor and settings dialog once, unseen, to read where its fields are.
    FindingPlaces();

    // The finding of project's check as the check window lists it: its place, then what is
    // wrong. A field no window shows (a count) keeps its stored name after its window's caption.
    QString lineOf(const Finding& f, const Project& project) const;

    // The place of a field ("Path", "Animations(3).ID") of a tab's records, if a window shows it.
    const FieldPlace* placeOf(int tab, const std::string& field) const;

private:
    std::map<std::pair<int, std::string>, FieldPlace> places_;
    std::map<int, QString> windows_; // each tab's editor caption
};

} // namespace mirelle
