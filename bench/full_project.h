#pragma once
// A project the size of the biggest a user can make: every table at capacity, every sprite
// with 100 animations of 100 frames, every scene with 100 layers. Smaller ones keep all the
// other tables full and carry fewer sprites, so that the frame lines scale and little else.

#include "model/project_model.h"

#include <array>

namespace mirelle::bench {

inline constexpr int FullSprites = 200;
inline constexpr int AnimsPerSprite = 100;
inline constexpr int FramesPerAnim = 100;

// The project with `sprites` full sprites (0 to 200); everything else at capacity.
Project makeProject(int sprites = FullSprites);

// Frame lines a project of `sprites` full sprites holds.
constexpr long frameLinesOf(int sprites) {
    return static_cast<long>(sprites) * AnimsPerSprite * FramesPerAnim;
}

// The projects bench/run makes, smallest first; the file is <name>.dvb. The one without
// sprites measures the fixed part of each operation, so that the cost of the frame lines
// alone can be told from it.
struct Scale {
    const char* name;
    int sprites;
};
inline constexpr std::array<Scale, 5> Scales = {{
    {"no_frames", 0},
    {"frames_1_8", FullSprites / 8},
    {"frames_1_4", FullSprites / 4},
    {"frames_1_2", FullSprites / 2},
    {"full", FullSprites},
}};

} // namespace mirelle::bench
