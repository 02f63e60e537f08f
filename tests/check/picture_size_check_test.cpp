// The check cuts each image's picture into its cells as the image editor's preview does: a
// strip at an edge in no cell, or a cell larger than the picture, is a finding on the cell size;
// a picture file that tells no size is one on the path. Only the header is read.
#include "check/project_check.h"
#include "support/fixture_files.h"
#include "support/project_fixtures.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mirelle {
namespace {

using testsupport::fixtureBytes;
using testsupport::TempFolder;

TEST(PictureSizeCheck, EachImageIsCutIntoItsCellsAsThePreviewCutsIt) {
    struct Case {
        const char* file;    // below gfx/ in the root folder
        const char* picture; // a fixture of 32 x 16 pixels; null: "x"; "fifo": a named pipe
        int cellWidth;
        int cellHeight;
        const char* finding; // after "Images "a" "; empty for none
    };
    const Case cases[] = {
        {"a.png", "png", 16, 16, ""},
        {"a.bmp", "bmp", 32, 16, ""},
        {"a.gif", "gif", 8, 4, ""},
        {"a.jpg", "jpg", 10, 16,
         "CellWidth: the picture \"gfx/a.jpg\" is 32 by 16 pixels: 2 pixels at the right and 0 "
         "at the bottom are in no cell of 10 by 16"},
        {"a.gif", "gif", 16, 5,
         "CellHeight: the picture \"gfx/a.gif\" is 32 by 16 pixels: 0 pixels at the right and 1 "
         "at the bottom are in no cell of 16 by 5"},
        {"a.png", "png", 31, 15,
         "CellWidth: the picture \"gfx/a.png\" is 32 by 16 pixels: 1 pixel at the right and 1 at "
         "the bottom are in no cell of 31 by 15"},
        {"a.bmp", "bmp", 64, 16,
         "CellWidth: a cell of 64 by 16 is larger than the picture \"gfx/a.bmp\" (32 by 16 "
         "pixels)"},
        {"a.bmp", "bmp", 16, 17,
         "CellHeight: a cell of 16 by 17 is larger than the picture \"gfx/a.bmp\" (32 by 16 "
         "pixels)"},
        {"a.png", "png", 0, 0, ""}, // no cells asked for
        {"a.png", nullptr, 16, 16,
         "Path: \"gfx/a.png\" gives no picture size: it is not a PNG, BMP, JPEG or GIF picture"},
        {"a.png", "cut", 16, 16,
         "Path: \"gfx/a.png\" gives no picture size: its header is cut short or damaged"},
        {"a.png", "fifo", 16, 16,
         "Path: \"gfx/a.png\" gives no picture size: it is a named pipe, not a regular file"},
        {"a.tga", nullptr, 16, 16, ""}, // a format the check does not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.cellWidth) + "x" +
                     std::to_string(c.cellHeight));
        TempFolder dir;
        const std::filesystem::path file = dir.path() / "gfx" / c.file;
        std::filesystem::create_directories(file.parent_path());
        const std::string picture = c.picture ? c.picture : "";
        if (picture == "fifo") {
#ifdef _WIN32
            continue; // Windows has no named pipes in folders
#else
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
#endif
        } else if (picture == "cut")
            testsupport::writeBytes(file.string(),
                                    fixtureBytes("check/pictures/32x16.png").substr(0, 24));
        else
            testsupport::writeBytes(
                file.string(), c.picture ? fixtureBytes("check/pictures/32x16." + picture) : "x");
        Project p = testsupport::freshProject();
        p.AppSettings.RootFolder = dir.path().string();
        ImageRec& a = testsupport::place(p, Category::Images, p.Images, 0, "a");
        a.Path = std::string("gfx/") + c.file;
        a.CellWidth = static_cast<Int16>(c.cellWidth);
        a.CellHeight = static_cast<Int16>(c.cellHeight);
        // A second image of the same picture is told alike: its header is read once.
        ImageRec& b = testsupport::place(p, Category::Images, p.Images, 1, "b");
        b = a;
        b.ID = "b";
        const CheckReport report = checkProject(p);
        if (*c.finding == '\0') {
            EXPECT_TRUE(report.findings.empty()) << report.findings.front().line();
            continue;
        }
        ASSERT_EQ(report.findings.size(), 2u);
        EXPECT_EQ(report.findings[0].line(), std::string("Images \"a\" ") + c.finding);
        EXPECT_EQ(report.findings[1].line(), std::string("Images \"b\" ") + c.finding);
    }
}

} // namespace
} // namespace mirelle
