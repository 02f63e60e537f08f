/*
 * Turns files into project objects of the category whose page is shown. Drops reach it through an
 * event filter on the window, and the button and menu item through addFromFiles; both routes end
 * in addFiles. That method works in a fixed order: derive names and stored paths, ask about files
 * outside the root folder, test that each file can be read, change the project in one history
 * step, then update the page and report what was left out. shownPageTakesFiles guards every route,
 * because the page and the open project can change between events.
 */
#include "asset_drop.h"

#include "fileio/read_file.h"
#include "fileio/stored_path.h"
#include "model/asset_import.h"
#include "model/object_lists.h"
#include "object_commands.h"
#include "object_pages.h"
#include "platform/image_loader.h"
#include "platform/text_conversion.h"
#include "undo_history.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QUrl>
#include <filesystem>

namespace mirelle {

namespace {

namespace fs = std::filesystem;

constexpr const char* Title = "Add From Files";

// Paths leave Qt as encoded bytes; addFromFiles uses the matching decodeName on the way in.
std::string bytesOf(const QString& file) {
    return QFile::encodeName(file).toStdString();
}

// The file's name as an ID can hold it: what the files cannot store becomes "_" too.
std::string nameOf(const QString& file) {
    // Only the last extension is dropped: hero.idle.png gives hero.idle.
    QString name = QFileInfo(file).completeBaseName();
    for (QChar& ch : name)
        if (!isStorable(QString(ch)))
            ch = QLatin1Char('_');
    return fromDisplay(name).value_or(std::string());
}

QStringList localFiles(const QMimeData& data) {
    QStringList files;
    if (!data.hasUrls())
        return files;
    for (const QUrl& url : data.urls()) {
        // One address that is not local refuses the whole drop, even when the others are local
        // files, so a mixed drop is never taken in part.
        if (!url.isLocalFile())
            return {}; // a drop from the web is not a file of the project
        files << url.toLocalFile();
    }
    return files;
}

// Why the file cannot become an object, or nothing when it can; a picture's size when it is one.
QString readProblem(Category c, const QString& file, AssetFile& into) {
    // Only pictures fill in a width and height; for a sound these fields of the asset stay
    // untouched.
    if (c == Category::Images) {
        const PictureSize picture = readPictureSize(bytesOf(file));
        into.width = picture.size.width();
        into.height = picture.size.height();
        return picture.problem;
    }
    // A sound is only opened here, as the preview will read it: a regular file that can be.
    const FileReader reader(bytesOf(file));
    return reader.error() ? toDisplay(reader.error()->reason) : QString();
}

std::string fileLines(const QStringList& lines) {
    std::string text;
    // Each line starts with a line break, so after the callers' own "\n" a blank line separates
    // the heading from the first file. Text that fromDisplay cannot convert is shown in its file
    // name encoding instead of being lost.
    for (const QString& line : lines)
        text += "\n" + fromDisplay(line).value_or(bytesOf(line));
    return text;
}

// Label and patterns alternate between the bars. The filter is a convenience only: All Files and
// drops get round it, so readProblem decides what is really taken.
std::string fileFilter(Category c) {
    if (c == Category::Images)
        return "Pictures|*.png;*.bmp;*.jpg;*.jpeg;*.gif|All Files(*.*)|*.*";
    return "Sounds|*.wav;*.ogg;*.mp3;*.flac|All Files(*.*)|*.*";
}

} // namespace

AssetDrop::AssetDrop(Project& project, Prompts& prompts, UndoHistory& history, ObjectPages& pages,
                     ObjectCommands& objects, std::function<int()> shownTab, QTabBar* tabs,
                     QAction* menuItem, QWidget* window)
    : QObject(window)
    , project_(project)
    , prompts_(prompts)
    , history_(history)
    , pages_(pages)
    , objects_(objects)
    , shownTab_(std::move(shownTab))
    , menuItem_(menuItem)
    , button_(new QPushButton("Add From Files...", objects.buttons())) {
    setObjectName("assetDrop");
    button_->setObjectName("cmdObjAddFiles");
    // With four buttons and a stretch the count is 5: the new button takes index 4 and the stretch
    // moves to 5.
    if (auto* row = qobject_cast<QHBoxLayout*>(objects.buttons()->layout()))
        row->insertWidget(row->count() - 1, button_); // before the stretch
    connect(button_, &QPushButton::clicked, this, &AssetDrop::addFromFiles);
    connect(menuItem_, &QAction::triggered, this, &AssetDrop::addFromFiles);
    connect(tabs, &QTabBar::currentChanged, this, &AssetDrop::followShownPage);
    // A project can open or close without a change of tab, so the state is worked out again
    // whenever a menu holding the item is about to show.
    for (QObject* shownIn : menuItem_->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shownIn))
            connect(menu, &QMenu::aboutToShow, this, &AssetDrop::followShownPage);
    followShownPage();
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool AssetDrop::shownPageTakesFiles() const {
    const int t = shownTab_();
    // The order matters: categoryOf is asked only about tabs known to be object tabs.
    return project_.ProjectOpen && isObjectTab(t) && takesFiles(categoryOf(t));
}

void AssetDrop::followShownPage() {
    const bool takes = shownPageTakesFiles();
    button_->setVisible(takes);
    menuItem_->setEnabled(takes);
}

bool AssetDrop::accepts(const QMimeData& data) const {
    return shownPageTakesFiles() && !localFiles(data).isEmpty();
}

bool AssetDrop::drop(const QMimeData& data) {
    if (!accepts(data))
        return false;
    addFiles(localFiles(data));
    return true;
}

bool AssetDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves the two.
        auto* drag = static_cast<QDropEvent*>(event);
        if (accepts(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Taken or refused, the event stops here, and the window's own handlers do not see it.
        return true;
    }
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        if (drop(*dropped->mimeData()))
            dropped->acceptProposedAction();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void AssetDrop::addFromFiles() {
    followShownPage();
    if (!shownPageTakesFiles())
        return;
    const Category c = categoryOf(shownTab_());
    const ResolvedPath root = resolveRootFolder(project_.AppSettings.RootFolder);
    // The dialog starts in the root folder if that resolves, otherwise with no folder given.
    const std::vector<std::string> chosen = prompts_.chooseOpenFiles(
        {fileFilter(c), {}, root.status == PathStatus::Found ? root.file.string() : std::string()});
    QStringList files;
    for (const std::string& file : chosen)
        files << QFile::decodeName(QByteArray::fromStdString(file));
    // Nothing chosen means nothing to do, and no history step is made.
    if (!files.isEmpty())
        addFiles(files);
}

void AssetDrop::addFiles(const QStringList& files) {
    if (!shownPageTakesFiles())
        return;
    const int t = shownTab_();
    const Category c = categoryOf(t);
    const std::string& rootFolder = project_.AppSettings.RootFolder;

    std::vector<AssetFile> assets;
    QStringList outside;
    for (const QString& file : files) {
        AssetFile asset{nameOf(file), pathToStore(fs::path(bytesOf(file)), rootFolder)};
        // A path that is still absolute after pathToStore marks the file as lying outside the root
        // folder.
        if (fs::path(asset.path).is_absolute())
            outside << file;
        assets.push_back(std::move(asset));
    }
    // Asked once, before anything is made: the engine finds an absolute path only on the
    // machine it was made on.
    bool keepOutside = true;
    if (!outside.isEmpty()) {
        const Answer answer = prompts_.askYesNoCancel(
            (outside.size() == 1
                 ? std::string("This file is not below the Root Application Folder:")
                 : std::string("These files are not below the Root Application "
                               "Folder:")) +
                "\n" + fileLines(outside) +
                "\n\nYes adds them with their absolute paths, No leaves them out, Cancel adds "
                "nothing.",
            Title, MessageIcon::Question);
        // Nothing has been changed yet, so leaving here needs no undoing.
        if (answer == Answer::Cancel)
            return;
        keepOutside = answer == Answer::Yes;
    }

    std::vector<AssetFile> readable;
    QStringList unreadable;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // The first loop added exactly one asset per file, so both lists share the index. Files
        // left out by the answer are skipped before they are opened and are not reported as
        // unreadable.
        const QString& file = files[static_cast<qsizetype>(i)];
        if (!keepOutside && outside.contains(file))
            continue;
        if (const QString problem = readProblem(c, file, assets[i]); !problem.isEmpty())
            unreadable << file + ": " + problem;
        else
            readable.push_back(assets[i]);
    }

    std::vector<int> rows;
    if (!readable.empty()) {
        ChangeScope scope;
        scope.lists.push_back(c);
        // The scope has to name the list and the slots about to be filled before the change runs,
        // so they are worked out from the number of readable files.
        for (const int slot : slotsForFiles(project_, c, readable.size()))
            scope.records.emplace_back(c, slot);
        // The ID is computed while the project does not hold the new object yet; afterwards the
        // object's own ID would already be in use.
        const QString caption =
            readable.size() == 1
                ? QStringLiteral("Add From Files '%1'")
                      .arg(toDisplay(uniqueId(project_, c, idFromFileName(readable[0].name))))
                : QStringLiteral("Add From Files (%1 objects)").arg(readable.size());
        // All objects are made in this one run, so they form a single step. The lambda fills rows,
        // which the code below uses to select the last object added.
        history_.run(caption, scope,
                     [&](Project& p) { rows = addObjectsFromFiles(p, c, readable); });
    }
    if (!rows.empty()) {
        pages_.rebuildList(t, false);
        pages_.selectEntry(t, rows.back());
        objects_.enableRemove(true);
        objects_.enableEdit();
    }
    if (!unreadable.isEmpty())
        prompts_.showMessage((unreadable.size() == 1
                                  ? std::string("This file cannot be read and was not added:")
                                  : std::string("These files cannot be read and were not added:")) +
                                 "\n" + fileLines(unreadable),
                             Title, MessageIcon::Exclamation);
    // With five readable files and room for three, rows holds 3: those three stay added and the
    // message follows.
    if (rows.size() < readable.size()) // the list is at its capacity
        prompts_.showMessage(std::string(overloadMessage(c)), "Object Overload",
                             MessageIcon::Critical);
}

} // namespace mirelle
