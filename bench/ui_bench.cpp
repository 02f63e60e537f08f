// mirelle-bench-ui: Open and Save of the full project through the main window (offscreen or
// under Xvfb, with the real progress window), beside the core's read and write of the same
// file and the durable floor of its bytes in the same run; the editor's memory after re-opens,
// Saves and 200 undoable edits; and Edit Properties on a full sprite (100 animations of 100
// frames), through the sprite and animation editors.
#include "bench_files.h"
#include "full_project.h"
#include "platform/progress_window.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "ui/main/main_window.h"
#include "ui/main/undo_history.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace mb = mirelle::bench;

namespace {

// Counts the progress window's repaints, so the table can show that it did repaint.
struct RepaintCount {
    long windows = 0;
    long repaints = 0;
};

// Answers every question with Yes and shows the real progress window; any message means the
// command failed, which stops the benchmark.
class BenchPrompts final : public mirelle::Prompts {
public:
    RepaintCount count;
    std::string lastMessage;

    bool askYesNo(const std::string&, const std::string&, mirelle::MessageIcon) override {
        return true;
    }
    mirelle::Answer askYesNoCancel(const std::string&, const std::string&,
                                   mirelle::MessageIcon) override {
        return mirelle::Answer::Yes;
    }
    mirelle::Answer askChoice(const std::string&, const std::string&, mirelle::MessageIcon,
                              const mirelle::AnswerCaptions&) override {
        return mirelle::Answer::Yes;
    }
    void showMessage(const std::string& text, const std::string&, mirelle::MessageIcon) override {
        lastMessage = text;
    }
    std::optional<std::string> chooseOpenFile(const mirelle::FileChoice&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const mirelle::FileChoice&) override { return {}; }
    std::optional<std::string> chooseFolder(const mirelle::FolderChoice&) override { return {}; }
    std::optional<std::string> askProjectName(const std::string&) override { return {}; }
    std::unique_ptr<mirelle::Progress> openProgress(const std::string& caption) override {
        return std::make_unique<Counted>(count, caption, parent);
    }

    QWidget* parent = nullptr;

private:
    class Counted final : public mirelle::Progress {
    public:
        Counted(RepaintCount& c, const std::string& caption, QWidget* parent)
            : count_(c)
            , window_(QString::fromLatin1(caption.c_str()), parent) {}
        ~Counted() override {
            ++count_.windows;
            count_.repaints += window_.repaints();
        }
        void setCaption(const std::string& c) override { window_.setCaption(c); }
        void setLabel(const std::string& l) override { window_.setLabel(l); }
        void setMaximum(int m) override { window_.setMaximum(m); }
        void setValue(int v) override { window_.setValue(v); }
        int value() const override { return window_.value(); }
        int maximum() const override { return window_.maximum(); }

    private:
        RepaintCount& count_;
        mirelle::ProgressWindow window_;
    };
};

struct Setup {
    std::string scratch;
    std::string project; // the full project file
};

Setup& setup() {
    static Setup s = [] {
        Setup made;
        made.scratch = mb::makeScratchFolder("mirelle-bench-ui");
        made.project = made.scratch + "full.dvb";
        if (const auto e = mirelle::writeProjectFile(mb::makeProject(), made.project)) {
            std::fprintf(stderr, "%s\n", e->message().c_str());
            std::exit(1);
        }
        return made;
    }();
    return s;
}

void tagRepaints(benchmark::State& state, const BenchPrompts& prompts) {
    state.counters["progress_windows"] = static_cast<double>(prompts.count.windows);
    state.counters["repaints_per_command"] =
        prompts.count.windows ? double(prompts.count.repaints) / double(prompts.count.windows)
                              : 0.0;
}

void coreRead(benchmark::State& state) {
    for (auto _ : state) {
        mirelle::FileReader file = mirelle::projectFileReader(setup().project);
        mirelle::Project p;
        if (mirelle::readProject(file, p).status != mirelle::ReadStatus::Ok || file.error()) {
            state.SkipWithError("the project did not read");
            break;
        }
        benchmark::DoNotOptimize(p.Sprites.data());
    }
}

void coreWrite(benchmark::State& state) {
    const mirelle::Project p = mb::makeProject();
    const std::string path = setup().scratch + "core.dvb";
    for (auto _ : state)
        if (mirelle::writeProjectFile(p, path)) {
            state.SkipWithError("writing failed");
            break;
        }
}

// Open as the File menu runs it after its dialog, into a window that already shows the
// project (as when the user opens it again).
void editorOpen(benchmark::State& state) {
    BenchPrompts prompts;
    mirelle::MainWindow window(prompts);
    prompts.parent = &window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.openProjectFile(setup().project);
        if (!prompts.lastMessage.empty()) {
            state.SkipWithError(prompts.lastMessage.c_str());
            break;
        }
    }
    if (window.project().list(mirelle::Category::Sprites).size() != mb::FullSprites)
        state.SkipWithError("the window did not show the full project");
    tagRepaints(state, prompts);
}

// The bytes Save writes, replaced durably by a plain program: what Save costs at the least.
void durableFloor(benchmark::State& state) {
    const std::string bytes = mirelle::serializeProject(mb::makeProject()).bytes;
    const std::vector<mb::NamedBytes> file = {{"floor.dvb", bytes}};
    for (auto _ : state)
        mb::writeDurably(setup().scratch, file);
}

// Memory the editor holds now, as the allocator counts it: what a change keeps, whatever the
// allocator keeps for later.
double heldKiB() {
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

// Resident memory of the editor's own now (heap, stacks; not the shared libraries' pages),
// as the system counts it.
double residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stod(line.substr(8));
    return 0;
}

// What the editor holds after the first Open of the full project, after opening it again
// three times, after three Saves and after 200 undoable one-field edits, each on a full sprite,
// as the editors keep them.
void memory(benchmark::State& state) {
    BenchPrompts prompts;
    mirelle::MainWindow window(prompts);
    prompts.parent = &window;
    window.show();
    for (auto _ : state) {
        window.openProjectFile(setup().project);
        QApplication::processEvents();
        state.counters["rss_opened_kib"] = residentKiB();
        state.counters["held_opened_kib"] = heldKiB();
        for (int i = 0; i < 3; ++i)
            window.openProjectFile(setup().project);
        QApplication::processEvents();
        state.counters["rss_reopened_kib"] = residentKiB();
        state.counters["held_reopened_kib"] = heldKiB();
        window.project().ProjectPath = setup().scratch + "memory.dvb";
        for (int i = 0; i < 3; ++i)
            window.save();
        QApplication::processEvents();
        state.counters["rss_saved_kib"] = residentKiB();
        state.counters["held_saved_kib"] = heldKiB();
        {
            mirelle::UndoHistory history(window.project(), [](const mirelle::ChangeScope&) {});
            for (int i = 0; i < mirelle::UndoHistory::Limit; ++i) {
                const int slot = i % mb::FullSprites;
                history.run("Edit", mirelle::ChangeScope::object(mirelle::Category::Sprites, slot),
                            [slot, i](mirelle::Project& p) {
                                p.Sprites[slot].PositionX = static_cast<mirelle::Int16>(1000 + i);
                            });
            }
            state.counters["rss_edited_kib"] = residentKiB();
            state.counters["held_edited_kib"] = heldKiB();
            if (history.stack()->count() != mirelle::UndoHistory::Limit)
                state.SkipWithError("the edits were not kept as steps");
        }
        if (!prompts.lastMessage.empty())
            state.SkipWithError(prompts.lastMessage.c_str());
    }
}

// Save of the opened project to a file of its own (the stored path is the maker's).
void editorSave(benchmark::State& state) {
    BenchPrompts prompts;
    mirelle::MainWindow window(prompts);
    prompts.parent = &window;
    window.show();
    window.openProjectFile(setup().project);
    window.project().ProjectPath = setup().scratch + "editor.dvb";
    prompts.count = {};
    QApplication::processEvents();
    for (auto _ : state) {
        window.save();
        if (!prompts.lastMessage.empty()) {
            state.SkipWithError(prompts.lastMessage.c_str());
            break;
        }
    }
    tagRepaints(state, prompts);
}

void click(const QWidget* window, const char* name) {
    window->findChild<QPushButton*>(name)->click();
}

// What a user does in the animation editor on 100 frames: a frame moved up and down, one
// deleted and one added, then Escape.
void editFrames(QWidget* anim) {
    QApplication::processEvents(); // shown and painted
    anim->findChild<QListWidget*>("lstAnimSequence")->setCurrentRow(50);
    click(anim, "cmdAnimSequenceUp");
    click(anim, "cmdAnimSequenceDown");
    click(anim, "cmdAnimSequenceDelete");
    anim->findChild<QLineEdit*>("txtAnimSequenceAdd")->setText("7");
    click(anim, "cmdAnimSequenceAdd");
    QApplication::processEvents();
    anim->close();
}

// What a user does in the sprite editor on a full sprite: every animation selected in turn
// (the panel follows), one removed and one created, the first opened in the animation editor
// and edited, then Escape.
void editSprite(QWidget* sprite) {
    QApplication::processEvents();
    auto* list = sprite->findChild<QListWidget*>("lstAnimObjects");
    for (int row = 0; row < list->count(); ++row)
        list->setCurrentRow(row);
    click(sprite, "cmdSpriteRemoveAnim");
    click(sprite, "cmdSpriteNewAnim");
    list->setCurrentRow(0);
    QTimer::singleShot(0, [] { editFrames(QApplication::activeModalWidget()); });
    click(sprite, "cmdSpriteEditAnim");
    sprite->close();
}

// Edit Properties on a full sprite (100 animations of 100 frames) of the full project, as the
// user does it: the sprite editor opened, edited and closed, and the main window's entry and
// statistics refreshed. Each round starts from the same sprite.
void spriteEditor(benchmark::State& state) {
    BenchPrompts prompts;
    mirelle::MainWindow window(prompts);
    prompts.parent = &window;
    window.show();
    window.openProjectFile(setup().project);
    window.selectTab(mirelle::tabOf(mirelle::Category::Sprites));
    mirelle::Project& p = window.project();
    const int slot = p.list(mirelle::Category::Sprites).front().slot;
    const mirelle::SpriteRec full = p.Sprites[slot];
    auto* edit = window.findChild<QPushButton*>("cmdObjEdit");
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        p.Sprites[slot] = full;
        state.ResumeTiming();
        QTimer::singleShot(0, [] { editSprite(QApplication::activeModalWidget()); });
        edit->click();
        QApplication::processEvents();
    }
    if (!prompts.lastMessage.empty())
        state.SkipWithError(prompts.lastMessage.c_str());
    else if (countInUse(p.Sprites[slot].Animations[0].Frames) != mb::FramesPerAnim ||
             p.Sprites[slot].AnimCount != mb::AnimsPerSprite)
        state.SkipWithError("the editors did not edit the sprite");
}

} // namespace

int main(int argc, char** argv) {
    // The editor is measured without a display, as in the UI tests.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    setup();
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> benches[] = {
        {"editor/core_read/full", coreRead},         {"editor/open/full", editorOpen},
        {"editor/core_write/full", coreWrite},       {"editor/save/full", editorSave},
        {"editor/durable_floor/full", durableFloor}, {"editor/sprite_editor/full", spriteEditor}};
    for (const auto& [name, fn] : benches)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    // Once per repetition: its counters are memory, not time.
    benchmark::RegisterBenchmark("editor/memory/full", memory)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::system(("rm -rf '" + setup().scratch + "'").c_str());
    return 0;
}
