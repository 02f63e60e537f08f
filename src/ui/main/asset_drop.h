#pragma once
// Files made into objects in one gesture: picture files dropped on the window while the Image
// page is shown, sound files on the Music or SFX page, or chosen by Add From Files... (a
// button beside the object buttons on those pages, and in the File menu). Each file becomes
// one object as Add Object makes them, filled from the file; the whole drop is one step.

#include "model/project_model.h"
#include "model/prompts.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMimeData;
class QPushButton;
class QTabBar;

namespace mirelle {

class ObjectCommands;
class ObjectPages;
class UndoHistory;

class AssetDrop : public QObject {
    Q_OBJECT
public:
    // Takes the drops of `window`; the button goes into the object buttons' row.
    AssetDrop(Project& project, Prompts& prompts, UndoHistory& history, ObjectPages& pages,
              ObjectCommands& objects, std::function<int()> shownTab, QTabBar* tabs,
              QAction* menuItem, QWidget* window);

    // The shown page takes these files: local files only, on the Image, Music or SFX page.
    bool accepts(const QMimeData& data) const;
    // Makes the objects the dropped files become; false when the drop is not taken.
    bool drop(const QMimeData& data);
    // Add From Files...: the file dialog, then as a drop of the files chosen.
    void addFromFiles();
    // The files (full local paths, in order) made into objects of the shown page's category.
    void addFiles(const QStringList& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shownPageTakesFiles() const;
    void followShownPage();

    Project& project_;
    Prompts& prompts_;
    UndoHistory& history_;
    ObjectPages& pages_;
    ObjectCommands& objects_;
    std::function<int()> shownTab_;
    QAction* menuItem_;
    QPushButton* button_;
};

} // namespace mirelle
