// Renders the manual's screenshots: the program's real windows, drawn under Qt's offscreen
// platform while they show the demo project beside this file. scripts/screenshots.sh builds
// this program and runs it into docs/screenshots/.
//
//   mirelle-screenshots FOLDER_OF_DEMO_PROJECTS OUTDIR [NAME.png...]
//
// Each picture is one entry of the table Shots below: its file name and the steps that bring
// its window up, as a user would take them. A window that lands gets its picture by one entry.

#include "platform/qt_prompts.h"
#include "platform/scripted_desktop.h"
#include "ui/main/main_window.h"
#include "ui/main/output_window.h"
#include "ui/main/status_report.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace mirelle;

namespace {

// The demo projects and their pictures, copied for the run to one fixed folder: the status bar
// and the editors' previews show a file's full path, which must read the same from every
// checkout the pictures are made in. Runs at the same time take turns; a folder of that name
// that is not this user's own plain folder is refused.
class DemoFolder {
public:
    explicit DemoFolder(const QDir& demos)
        : lock_(QString::fromLatin1(Path) + ".lock") {
        if (!lock_.lock())
            throw std::runtime_error(std::string("cannot lock ") + Path + ".lock");
        const QFileInfo folder(QString::fromLatin1(Path));
        if (folder.exists() || folder.isSymLink()) {
            if (folder.isSymLink() || !folder.isDir() || folder.ownerId() != geteuid())
                throw std::runtime_error(std::string(Path) + " is not a folder of this user's");
            if (!QDir(folder.filePath()).removeRecursively())
                throw std::runtime_error(std::string("cannot empty ") + Path);
        }
        const QDir to(QString::fromLatin1(Path));
        if (!QDir().mkpath(to.filePath("images")))
            throw std::runtime_error(std::string("cannot make ") + Path);
        copy(demos, {"*.dvb"}, to);
        copy(QDir(demos.filePath("images")), {}, QDir(to.filePath("images")));
    }
    ~DemoFolder() { QDir(QString::fromLatin1(Path)).removeRecursively(); }
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;

    static constexpr const char* Path = "/tmp/stargarden";

private:
    static void copy(const QDir& from, const QStringList& names, const QDir& to) {
        for (const QString& name : from.entryList(names, QDir::Files))
            if (!QFile::copy(from.filePath(name), to.filePath(name)))
                throw std::runtime_error("cannot copy " + from.filePath(name).toStdString());
    }

    QLockFile lock_;
};

// The editor as the user meets it: real dialogs, and a desktop that starts nothing.
class Studio {
public:
    using Prepare = std::function<void(QWidget& shown)>;

    explicit Studio(const QDir& demos)
        : demos_(demos)
        , window_(prompts_, desktop_) {
        prompts_.setParentWindow(&window_);
        // The status bar's time is fixed, so that a picture made again is the same file.
        auto* status = window_.findChild<StatusReport*>();
        if (!status)
            throw std::runtime_error("no status bar");
        status->setClock([] { return QTime(10, 30); });
        window_.show();
    }

    MainWindow& window() { return window_; }

    // File > Open on one of the demo projects.
    void open(const char* file = "demo.dvb") {
        window_.openProjectFile(QFile::encodeName(demos_.filePath(file)).toStdString());
    }

    // The demo's pictures lie beside it: with its folder as the root folder, the editors'
    // previews find them. (The main window's pictures keep the demo's own root folder, which names
    // no folder of the machine the pictures are made on.)
    void showPictures() {
        auto* root = window_.findChild<QLineEdit*>("txtAppRootFolder");
        if (!root)
            throw std::runtime_error("no root folder box");
        root->setText(demos_.path());
    }

    // The tab, and on an object tab the entry of the object with this ID.
    void show(int tab, const char* id = nullptr) {
        window_.selectTab(tab);
        if (!id)
            return;
        auto* list = window_.findChild<QListWidget*>(QStringLiteral("lstObjects(%1)").arg(tab));
        const auto found = list ? list->findItems(QString::fromUtf8(id), Qt::MatchExactly)
                                : QList<QListWidgetItem*>();
        if (found.isEmpty())
            throw std::runtime_error(std::string("no object ") + id + " on that tab");
        list->setCurrentItem(found.front());
    }

    void click(const char* button) { click(window_, button); }
    static void click(QWidget& window, const char* button) {
        auto* b = window.findChild<QPushButton*>(button);
        if (!b)
            throw std::runtime_error(std::string("no button ") + button);
        b->click();
    }

    QImage main() { return window_.grab().toImage(); }

    // The dialog a button of the main window opens, on the demo project's tab.
    QImage dialog(int tab, const char* button) {
        open();
        show(tab);
        return modal([&] { click(button); });
    }

    // A window that stays open beside the main window, opened from a menu; prepare acts in
    // it before it is drawn.
    QImage beside(const char* menuItem, const char* name, const Prepare& prepare = {}) {
        auto* item = window_.findChild<QAction*>(menuItem);
        if (!item)
            throw std::runtime_error(std::string("no menu item ") + menuItem);
        item->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) {
                if (prepare)
                    prepare(*w);
                return w->grab().toImage();
            }
        throw std::runtime_error(std::string("no window ") + name);
    }

    // Types into a box of the main window.
    void type(const char* box, const char* text) {
        auto* b = window_.findChild<QLineEdit*>(box);
        if (!b)
            throw std::runtime_error(std::string("no box ") + box);
        b->setText(QString::fromUtf8(text));
    }

    // The editor of the demo project's object, opened with Edit Properties; prepare acts in
    // it before it is drawn.
    QImage editor(int tab, const char* id, const Prepare& prepare = {}) {
        open();
        showPictures();
        show(tab, id);
        return modal([this] { window_.editObject(); }, prepare);
    }

    // Lets a window that has just come up lay itself out and draw what it loads.
    static void settle() {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Runs a command that opens a modal window, draws that window and closes it again. The
    // progress windows of long commands come and go on the way and are passed over.
    static QImage modal(const std::function<void()>& command, const Prepare& prepare = {}) {
        QImage image;
        std::exception_ptr failure;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown || shown->objectName() == "frmProgress")
                return;
            watch.stop();
            // A failure is carried out of Qt's event loop, which must not see it.
            try {
                settle();
                if (prepare) {
                    prepare(*shown);
                    settle();
                }
                image = shown->grab().toImage();
            } catch (...) {
                failure = std::current_exception();
            }
            shown->close();
        });
        watch.start();
        command();
        if (failure)
            std::rethrow_exception(failure);
        if (image.isNull())
            throw std::runtime_error("no window opened");
        return image;
    }

    // The question a command asks in a message box, drawn and answered (No unless told).
    // Other modal windows on the way (an editor) are left to their own steps.
    static QImage question(const std::function<void()>& command,
                           QMessageBox::StandardButton answer = QMessageBox::No) {
        QImage image;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            watch.stop();
            settle();
            image = box->grab().toImage();
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        });
        watch.start();
        command();
        if (image.isNull())
            throw std::runtime_error("no question was asked");
        return image;
    }

    // The main window with the Output window below it, as a run of the game leaves it. The
    // lines are the window's own, so that the picture needs no game on the machine.
    QImage output() {
        auto* output = window_.findChild<OutputWindow*>("dockOutput");
        output->show();
        output->begin("wine Game.exe");
        output->append("Corvane 2D engine 1.4\nreading data/app.cfg\nloaded 12 sprites, 4 scenes\n"
                       "warning: font 'Title' has no glyph for U+2014\n");
        output->end("ended with exit code 0");
        settle();
        return window_.grab().toImage();
    }

private:
    QDir demos_;
    QtPrompts prompts_;
    ScriptedDesktop desktop_;
    MainWindow window_;
};

struct Shot {
    const char* file;
    std::function<QImage(Studio&)> take;
};

// clang-format off
const Shot Shots[] = {
    {"main-window-no-data.png", [](Studio& s) { return s.main(); }},
    {"project-name.png", [](Studio& s) { return Studio::modal([&] { s.window().newProject(); }); }},
    {"main-window-application.png", [](Studio& s) { s.open(); s.show(1); return s.main(); }},
    {"main-window-images.png", [](Studio& s) { s.open(); s.show(4, "Logo"); return s.main(); }},
    {"main-window-filter.png", [](Studio& s) {
        s.open();
        s.show(4);
        s.type("txtFilter(4)", "er");
        return s.main();
    }},
    {"main-window-buttons.png", [](Studio& s) {
        s.open();
        s.show(2);
        // The demo's own button makes room for three new ones; Remove Object asks first.
        Studio::question([&] { s.click("cmdObjRemove"); }, QMessageBox::Yes);
        for (int i = 0; i < 3; ++i)
            s.click("cmdObjAdd");
        return s.main();
    }},
    {"button-editor.png", [](Studio& s) { return s.editor(2, "Play"); }},
    {"image-editor.png", [](Studio& s) { return s.editor(4, "Logo"); }},
    {"image-editor-cells.png", [](Studio& s) {
        // Cells that do not fit the picture, as when the picture changed on disk.
        return s.editor(4, "Logo", [](QWidget& editor) {
            editor.findChild<QLineEdit*>("txtImageCellWidth")->setText("24");
        });
    }},
    {"image-editor-size.png", [](Studio& s) {
        // A new image: its path typed, then its size taken from the picture.
        s.open();
        s.showPictures();
        s.show(4);
        s.click("cmdObjAdd");
        return Studio::modal([&] { s.window().editObject(); }, [](QWidget& editor) {
            editor.findChild<QLineEdit*>("txtImagePath")->setText("images/meadow.png");
            auto* size = editor.findChild<QPushButton*>("cmdImageSizeFromPicture");
            size->setFocus();
            size->click();
        });
    }},
    {"cursor-editor.png", [](Studio& s) { return s.editor(3, "Hand"); }},
    {"text-editor.png", [](Studio& s) { return s.editor(5, "Title"); }},
    {"font-editor.png", [](Studio& s) { return s.editor(6, "Main"); }},
    {"music-editor.png", [](Studio& s) { return s.editor(7, "Theme"); }},
    {"sprite-editor.png", [](Studio& s) { return s.editor(9, "Hero"); }},
    {"animation-editor.png", [](Studio& s) {
        // Opened from the sprite editor, on the sprite's first animation.
        QImage animation;
        s.editor(9, "Hero", [&animation](QWidget& sprite) {
            animation = Studio::modal([&] { Studio::click(sprite, "cmdSpriteEditAnim"); });
        });
        return animation;
    }},
    {"rename-question.png", [](Studio& s) {
        // The image renamed in its editor: closing it asks about the text that names it.
        return Studio::question([&] {
            s.editor(4, "Logo", [](QWidget& editor) {
                editor.findChild<QLineEdit*>("txtImageID")->setText("TitleLogo");
            });
        });
    }},
    {"scene-editor.png", [](Studio& s) {
        return s.editor(10, "Garden", [](QWidget& editor) {
            // The sprites to choose a layer from, one of them chosen.
            auto* categories = editor.findChild<QComboBox*>("cmbSceneLayerObjects");
            categories->setCurrentIndex(1);
            emit categories->activated(1);
            editor.findChild<QListWidget*>("lstSceneLayerObjects")->setCurrentRow(0);
        });
    }},
    {"window-properties.png", [](Studio& s) { return s.dialog(1, "cmdAppWindowProps"); }},
    {"sound-properties.png", [](Studio& s) { return s.dialog(1, "cmdAppSoundProps"); }},
    {"splash-properties.png", [](Studio& s) { return s.dialog(1, "cmdAppSplashProps"); }},
    {"log-properties.png", [](Studio& s) { return s.dialog(1, "cmdAppLogProps"); }},
    {"type-filters.png", [](Studio& s) { return s.dialog(11, "cmdLogEditType"); }},
    {"custom-filters.png", [](Studio& s) { return s.dialog(11, "cmdLogEditCustom"); }},
    {"file-filters.png", [](Studio& s) { return s.dialog(11, "cmdLogEditFile"); }},
    {"output-window.png", [](Studio& s) { s.open(); return s.output(); }},
    {"check-project.png", [](Studio& s) { s.open(); return s.beside("mnuCheckProject", "frmCheck"); }},
    {"find-in-project.png", [](Studio& s) {
        s.open();
        return s.beside("mnuFindInProject", "frmFind", [](QWidget& find) {
            find.findChild<QLineEdit*>("txtFind")->setText("garden");
        });
    }},
    {"load-error.png", [](Studio& s) { return Studio::modal([&] { s.open("damaged.dvb"); }); }},
    {"about.png", [](Studio& s) { return Studio::modal([&] { s.window().about(); }); }},
};
// clang-format on

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: mirelle-screenshots FOLDER_OF_DEMO_PROJECTS OUTDIR [NAME.png...]\n",
                   stderr);
        return 2;
    }
    // Offscreen, on a screen of a common size and resolution, so that the main window opens
    // at its full width and the pictures come out the same on every machine with the fonts.
    QTemporaryDir config;
    QFile screen(config.filePath("screen.json"));
    if (!config.isValid() || !screen.open(QIODevice::WriteOnly) ||
        screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920,
                         "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") <
            0) {
        std::fputs("mirelle-screenshots: cannot write the screen's settings\n", stderr);
        return 1;
    }
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    // Settings and state of the tool's own, empty: the user's hidden previews, remembered
    // window sizes and recovery copies neither shape the pictures nor are touched by them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.filePath("config")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.filePath("state")));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setCursorFlashTime(0); // a text cursor that does not blink draws the same
    const QDir demos(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QStringList wanted;
    for (int i = 3; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);

    std::optional<DemoFolder> copied;
    try {
        copied.emplace(demos);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mirelle-screenshots: %s\n", e.what());
        return 1;
    }

    int failed = 0;
    for (const Shot& shot : Shots) {
        const QString file = QString::fromLatin1(shot.file);
        if (!wanted.isEmpty() && !wanted.contains(file))
            continue;
        try {
            Studio studio(QDir(QString::fromLatin1(DemoFolder::Path)));
            const QImage image = shot.take(studio);
            if (!image.save(out.filePath(file), "PNG"))
                throw std::runtime_error("cannot write " + out.filePath(file).toStdString());
            std::printf("%s\n", shot.file);
            std::fflush(stdout);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "mirelle-screenshots: %s: %s\n", shot.file, e.what());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
