#pragma once
// The bytes of each engine data file, built from a project. Lines end with CR LF, numbers
// take the engine's number form (" 5", "-5"), texts are written as held but for line breaks,
// which become blanks so that every record stays on its line.
//
// Each file is printed into an output buffer (fileio/output_buffer.h), which hands it on as
// it fills, so that the largest file costs no more memory than the smallest.

#include "fileio/output_buffer.h"
#include "model/project_model.h"
#include "model/prompts.h"

#include <array>
#include <string>

namespace mirelle {

// The object files take one progress step per record written when given a display.
void writeAppCfg(const Project& p, OutputBuffer& out); // uses p.DataSubfolder
void writeButtonDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeImageDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeCursorDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeTextDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeFontDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeMusicDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeSfxDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeSpriteDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeSceneDat(const Project& p, OutputBuffer& out, Progress* progress = nullptr);
void writeLogCfg(const LogSettingsRec& log, OutputBuffer& out);

// The eleven files in the order they are generated, with the label shown meanwhile.
struct EngineFile {
    const char* name;
    const char* label;
    void (*write)(const Project& p, OutputBuffer& out, Progress* progress);

    // The whole file as one string.
    std::string build(const Project& p, Progress* progress = nullptr) const;
};

extern const std::array<EngineFile, 11> EngineFiles;

// Each file whole, as one string.
std::string appCfg(const Project& p);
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

} // namespace mirelle
