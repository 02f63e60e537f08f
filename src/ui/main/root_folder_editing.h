#pragma once
// The Root Application Folder box of the application page: what is typed there becomes one
// undo step per spell of typing, and "Browse..." fills the box from the folder chooser as a
// step of its own.

#include <QObject>

namespace mirelle {

struct Project;
class AppPage;
class Prompts;
class UndoHistory;

class RootFolderEditing final : public QObject {
    Q_OBJECT
public:
    RootFolderEditing(AppPage& page, Project& project, Prompts& prompts, UndoHistory& history,
                      QObject* parent);

private:
    void browse();

    AppPage& page_;
    Project& project_;
    Prompts& prompts_;
    int typing_ = 1; // merge id of the current spell of typing
};

} // namespace mirelle
