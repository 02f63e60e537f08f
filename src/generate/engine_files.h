#pragma once
// The bytes of each engine data file, built from a project. Lines end with CR LF, numbers
// take the engine's number form (" 5", "-5"), texts are written as held but for line breaks,
// which become blanks so that every record stays on its line.

#include "model/project_model.h"
#include "model/prompts.h"

#include <array>
#include <string>

namespace mirelle {

// The object files take one progress step per record written when given a display.
std::string appCfg(const Project& p); // uses p.DataSubfolder
std::string buttonDat(const Project& p, Progress* progress = nullptr);
std::string imageDat(const Project& p, Progress* progress = nullptr);
std::string cursorDat(const Project& p, Progress* progress = nullptr);
std::string textDat(const Project& p, Progress* progress = nullptr);
std::string fontDat(const Project& p, Progress* progress = nullptr);
std::string musicDat(const Project& p, Progress* progress = nullptr);
std::string sfxDat(const Project& p, Progress* progress = nullptr);
std::string spriteDat(const Project& p, Progress* progress = nullptr);
std::string sceneDat(const Project& p, Progress* progress = nullptr);
std::string logCfg(const LogSettingsRec& log);

// The eleven files in the order they are generated, with the label shown meanwhile.
struct EngineFile {
    const char* name;
    const char* label;
    std::string (*build)(const Project& p, Progress* progress);
};

extern const std::array<EngineFile, 11> EngineFiles;

} // namespace mirelle
