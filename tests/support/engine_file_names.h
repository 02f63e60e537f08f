#pragma once
// The eleven files Generate Data writes, in the order it writes them.

namespace mirelle::testsupport {

inline const char* const EngineFileNames[] = {"app.cfg",    "button.dat", "image.dat", "cursor.dat",
                                              "text.dat",   "font.dat",   "music.dat", "sfx.dat",
                                              "sprite.dat", "scene.dat",  "log.cfg"};

} // namespace mirelle::testsupport
