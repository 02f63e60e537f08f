// A path that names something other than a regular file (a named pipe, as a careless or
// hostile project may hold) never holds up a preview, the window or the end of the program:
// it is refused before it is opened, with the sentence the preview uses for what it cannot
// show or play.
#include "preview_test_support.h"
#include "ui_support/child_process.h"
#include "ui_support/preview_doubles.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QThreadPool>
#include <sys/stat.h>

using namespace mirelle;
using namespace mirelle::test;

namespace {

const QString NotRegular = "it is a named pipe, not a regular file";

struct PipeProject : PreviewProject {
    PipeProject() {
        std::filesystem::create_directories(root / "sound");
        for (const char* name : {"gfx/pipe.png", "sound/pipe.wav"})
            ::mkfifo((root / name).c_str(), 0600);
    }
};

// Opens an image editor on a named pipe and ends: run in a child process, which must end.
MIRELLE_CHILD_PROCESS(ImageEditorOnAPipe) {
    PipeProject files;
    const int slot = files.image("pipe", "gfx/pipe.png");
    auto editor = openEditor(files.p, Category::Images, slot);
    const bool shown = settled(editor.get());
    editor.reset();
    return shown ? 0 : 1;
}

TEST(HostilePreviewFiles, AnImageThatIsANamedPipeIsRefusedAndTheProgramEnds) {
    PipeProject files;
    const int slot = files.image("pipe", "gfx/pipe.png");
    auto editor = openEditor(files.p, Category::Images, slot);
    ASSERT_TRUE(settled(editor.get()));
    auto* view = control<PictureView>(editor.get(), "picImagePreview");
    EXPECT_TRUE(view->picture().isNull());
    EXPECT_TRUE(view->placeholder().startsWith("The file cannot be shown: " + NotRegular + "."))
        << view->placeholder().toStdString();
    // Qt's own short tasks may run there; none may be stuck on the pipe.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000))
        << "a decode holds a thread of Qt's global pool, which painting needs";
    editor.reset();

    QProcess child;
    startChild(child, "ImageEditorOnAPipe");
    ASSERT_TRUE(child.waitForStarted());
    const bool ended = child.waitForFinished(20000);
    if (!ended)
        child.kill();
    EXPECT_TRUE(ended) << "the program did not end";
    EXPECT_EQ(child.exitCode(), 0);
}

TEST(HostilePreviewFiles, ASoundThatIsANamedPipeIsNeverGivenToThePlayer) {
    for (const Category c : {Category::Music, Category::SFX}) {
        PreviewDoubles devices;
        PipeProject files;
        const int slot = openedObject(files.p, c, "pipe");
        const QString word = c == Category::Music ? "Music" : "SFX";
        (c == Category::Music ? static_cast<SoundRec&>(files.p.Music[slot])
                              : static_cast<SoundRec&>(files.p.SFX[slot]))
            .Path = "sound/pipe.wav";
        auto editor = openEditor(files.p, c, slot);
        control<QPushButton>(editor.get(), "cmd" + word + "PreviewPlay")->click();
        EXPECT_TRUE(devices.player()->played.empty());
        auto* status = control<QLabel>(editor.get(), "lbl" + word + "Preview");
        QTRY_COMPARE(status->text(), "The file cannot be played: " + NotRegular);
        EXPECT_FALSE(control<QPushButton>(editor.get(), "cmd" + word + "PreviewStop")->isEnabled());
    }
}

} // namespace
