// Files dropped on the window's Image, Music and SFX pages, or chosen by Add From Files...,
// become objects filled from them, in one undo step.
#include "model/object_lists.h"
#include "model/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mirelle;
namespace fs = std::filesystem;

namespace {

// Runs a real MainWindow against a temporary project folder and scripted answers, so each test
// goes from files on disk through window events to the lists, the project's records and the
// prompts that were raised. SetUp leaves an open project with its root folder set and the Images
// page selected. The helpers write input files, send the drop and read back what was made. Members
// are built in declaration order, and the window holds on to the prompts, so prompts must stay
// declared before window.
class AssetDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued before newProject, which asks for the project's name and takes this answer.
        prompts.names.push_back("Game");
        window.show();
        window.newProject();
        root = dir.path() / "game";
        fs::create_directories(root / "gfx" / "menu");
        window.project().AppSettings.RootFolder = root.string();
        window.selectTab(tabOf(Category::Images));
        // Tests count the prompts or expect none, so only those raised after this point may
        // remain.
        prompts.asked.clear(); // the new project's name
    }

    // Creates the parent folders too, so a test may name a folder that SetUp did not make, such as
    // "elsewhere" beside the root.
    std::string picture(const fs::path& file, int width, int height) {
        fs::create_directories(file.parent_path());
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
        return file.string();
    }

    std::string textFile(const fs::path& file) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. The parent folder must already exist.
        std::ofstream(file) << "not a picture";
        return file.string();
    }

    // Sent to the window as the desktop delivers a drop; whether the window took it.
    bool drop(const std::vector<std::string>& files) {
        // The events keep only a pointer to this data, so it has to outlive both sendEvent calls.
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& f : files)
            urls << QUrl::fromLocalFile(QString::fromStdString(f));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // A refused enter ends the drag, as on a desktop, so the drop event is never sent and the
        // result is false.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        return dropped.isAccepted();
    }

    QListWidget* list(Category c) {
        return window.findChild<QListWidget*>(QStringLiteral("lstObjects(%1)").arg(tabOf(c)));
    }
    QStringList entries(Category c) {
        QStringList out;
        for (int i = 0; i < list(c)->count(); ++i)
            out << list(c)->item(i)->text();
        return out;
    }
    // Takes a position in the list, not a slot: the project's list gives the slot that indexes
    // Images.
    const ImageRec& image(int entry) {
        const Project& p = window.project();
        return p.Images[static_cast<std::size_t>(p.list(Category::Images)[entry].slot)];
    }
    // Filters the recorded prompts by kind, keeping their order, so a question and a message can
    // be counted separately.
    const std::vector<ScriptedPrompts::Asked> asked(const std::string& kind) {
        std::vector<ScriptedPrompts::Asked> out;
        for (const auto& a : prompts.asked)
            if (a.kind == kind)
                out.push_back(a);
        return out;
    }
    QAction* action(const char* name) { return window.findChild<QAction*>(name); }

    testsupport::TempFolder dir;
    fs::path root;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(AssetDropTest, PicturesBecomeImagesInDroppedOrderWithUniqueIdsPathsAndSizes) {
    // Two files share the name "hero walk.png" in different folders: the space becomes an
    // underscore, and the second ID gets "_2" to stay unique.
    const std::vector<std::string> files = {picture(root / "gfx" / "hero walk.png", 64, 32),
                                            picture(root / "gfx" / "menu" / "hero walk.png", 8, 4),
                                            picture(root / "sky.bmp", 320, 200)};
    ASSERT_TRUE(drop(files));

    EXPECT_EQ(entries(Category::Images), (QStringList{"hero_walk", "hero_walk_2", "sky"}));
    EXPECT_EQ(image(0).Path, "gfx/hero walk.png");
    EXPECT_EQ(image(1).Path, "gfx/menu/hero walk.png");
    EXPECT_EQ(image(2).Path, "sky.bmp");
    // The cell takes the whole picture's size, so a 64 by 32 file starts out as one cell.
    EXPECT_EQ(image(0).CellWidth, 64);
    EXPECT_EQ(image(0).CellHeight, 32);
    EXPECT_EQ(image(2).CellWidth, 320);
    EXPECT_EQ(image(2).CellHeight, 200);
    EXPECT_FALSE(image(0).IsNew); // opened as its editor would, with its defaults
    EXPECT_EQ(image(0).Alpha, 255);
    EXPECT_EQ(list(Category::Images)->currentRow(), 2);
    EXPECT_TRUE(prompts.asked.empty());

    // One step takes the whole drop back, and puts it again.
    EXPECT_EQ(action("mnuUndo")->text().remove('&'), "Undo Add From Files (3 objects)");
    action("mnuUndo")->trigger();
    EXPECT_TRUE(entries(Category::Images).isEmpty());
    // Nothing is left to undo, so neither making the project nor filling each image added a step
    // of its own.
    EXPECT_FALSE(action("mnuUndo")->isEnabled());
    action("mnuRedo")->trigger();
    EXPECT_EQ(entries(Category::Images), (QStringList{"hero_walk", "hero_walk_2", "sky"}));
}

TEST_F(AssetDropTest, AFileOutsideTheRootFolderIsAskedAboutOnceBeforeAnythingIsMade) {
    struct Case {
        Answer answer;
        QStringList made;
        std::string outsidePath; // of the second entry, when made
    };
    const std::string outside = picture(dir.path() / "elsewhere" / "far.png", 2, 2);
    const std::vector<Case> cases = {
        {Answer::Yes, {"near", "far"}, outside},
        {Answer::No, {"near"}, {}},
        {Answer::Cancel, {}, {}},
    };
    const std::string inside = picture(root / "near.png", 2, 2);
    // The cases share one project, so each must undo what it made; otherwise the next would find
    // its entries and IDs taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        prompts.asked.clear();
        prompts.yesNoCancel = {c.answer};
        ASSERT_TRUE(drop({inside, outside}));
        const auto questions = asked("choice");
        ASSERT_EQ(questions.size(), 1u);
        // The question names the file outside the root and leaves out the one inside.
        EXPECT_NE(questions[0].text.find(outside), std::string::npos);
        EXPECT_EQ(questions[0].text.find(inside), std::string::npos);
        EXPECT_EQ(entries(Category::Images), c.made);
        if (!c.outsidePath.empty())
            EXPECT_EQ(image(1).Path, c.outsidePath);
        if (!c.made.isEmpty())
            action("mnuUndo")->trigger();
        EXPECT_FALSE(action("mnuUndo")->isEnabled()); // Cancel made no step
    }
}

TEST_F(AssetDropTest, UnreadableFilesAreNamedInOneMessageAndTheOthersAreMade) {
    const std::string notPicture = textFile(root / "notes.png");
    const std::string pipe = (root / "pipe.png").string();
    // Opening a pipe for reading blocks until something writes to it, so loading this one without
    // checking its type first would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string good = picture(root / "good.png", 5, 7);
    // The last path was never created, so three kinds of failure surround one good picture.
    ASSERT_TRUE(drop({notPicture, good, pipe, (root / "gone.png").string()}));

    EXPECT_EQ(entries(Category::Images), (QStringList{"good"}));
    const auto messages = asked("message");
    ASSERT_EQ(messages.size(), 1u);
    for (const std::string& named : {notPicture, pipe, (root / "gone.png").string()})
        EXPECT_NE(messages[0].text.find(named), std::string::npos) << named;
    EXPECT_EQ(messages[0].text.find(good), std::string::npos);
}

TEST_F(AssetDropTest, SoundsFillTheListUpToItsCapacityThenSaySo) {
    window.selectTab(tabOf(Category::Music));
    Project& p = window.project();
    // Leaves exactly one free place: with a maximum of 100, 99 objects exist, the first file
    // becomes the last entry and the second is refused.
    for (int i = 0; i < capacityOf(Category::Music) - 1; ++i)
        ASSERT_TRUE(addNewObject(p, Category::Music));
    const std::string one = textFile(root / "theme one.ogg"); // sounds are not decoded here
    const std::string two = textFile(root / "theme two.ogg");
    ASSERT_TRUE(drop({one, two}));

    ASSERT_EQ(list(Category::Music)->count(), capacityOf(Category::Music));
    EXPECT_EQ(list(Category::Music)->item(capacityOf(Category::Music) - 1)->text(), "theme_one");
    EXPECT_EQ(p.Music[static_cast<std::size_t>(p.list(Category::Music).back().slot)].Path,
              "theme one.ogg");
    const auto messages = asked("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No space left for music! (Max 100)");
}

TEST_F(AssetDropTest, PagesWithoutFilesTakeNoDropAndOfferNoAddFromFiles) {
    const std::string file = picture(root / "arrow.png", 2, 2);
    auto* addFiles = window.findChild<QPushButton*>("cmdObjAddFiles");
    ASSERT_NE(addFiles, nullptr);
    EXPECT_TRUE(addFiles->isVisible());
    window.selectTab(tabOf(Category::Cursors));
    // Refused on the enter event already, though the same picture would be accepted on the Images
    // page.
    EXPECT_FALSE(drop({file}));
    EXPECT_FALSE(addFiles->isVisible());
    EXPECT_FALSE(action("mnuAddFromFiles")->isEnabled());
    EXPECT_TRUE(entries(Category::Cursors).isEmpty());
}

TEST_F(AssetDropTest, AddFromFilesMakesTheChosenFilesAsADropWould) {
    window.selectTab(tabOf(Category::SFX));
    const std::string boom = textFile(root / "boom.wav");
    // Answers the file dialog that the action opens.
    prompts.files.push_back(boom);
    ASSERT_TRUE(action("mnuAddFromFiles")->isEnabled());
    action("mnuAddFromFiles")->trigger();
    EXPECT_EQ(entries(Category::SFX), (QStringList{"boom"}));
    EXPECT_EQ(asked("open").at(0).startFolder, root.string()); // the dialog opens in the root
    // A single object is named by its ID, where several are given as a count.
    EXPECT_EQ(action("mnuUndo")->text().remove('&'), "Undo Add From Files 'boom'");
}

} // namespace
