#pragma once
// A project that takes the tool a while to generate, and the engine files of a folder, for the
// tests that stop or end a run on its way.

#include "support/engine_file_names.h"
#include "support/project_fixtures.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <map>
#include <string>

namespace mirelle::testsupport {

using Files = std::map<std::string, std::string>;

// A project whose sprite.dat is over a megabyte: sprites of 100 animations of 100 frames.
inline Project framesProject(int sprites) {
    Project p = freshProject("Frames");
    for (int s = 0; s < sprites; ++s) {
        SpriteRec& r = place(p, Category::Sprites, p.Sprites, s, "sprite" + std::to_string(s));
        for (int a = 0; a < SubListLimit; ++a) {
            AnimationRec& anim = r.Animations[static_cast<std::size_t>(a)];
            anim.InUse = true;
            anim.ID = "anim" + std::to_string(a);
            for (int f = 0; f < SubListLimit; ++f)
                anim.Frames[static_cast<std::size_t>(f)] = {true, static_cast<Int16>(f)};
            anim.FrameCount = SubListLimit;
        }
        r.AnimCount = SubListLimit;
    }
    return p;
}

// Every file of the folder by name, with its bytes.
inline Files filesIn(const std::string& folder) {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out[e.path().filename().string()] = readBytes(e.path().string());
    return out;
}

// A set of engine files that no run writes.
inline Files oldSet() {
    Files old;
    for (const char* name : EngineFileNames)
        old[name] = std::string("old ") + name + "\r\n";
    return old;
}

} // namespace mirelle::testsupport
