// Picture sizes read from the headers alone: the four formats, a JPEG whose size comes after
// long segments, and files that tell no size (cut short, not a picture, a named pipe, a size
// told too late); a huge file is not read beyond its header.
#include "fileio/picture_header.h"
#include "support/fixture_files.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mirelle {
namespace {

using testsupport::fixtureBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

std::string picture(const std::string& ending) {
    return fixtureBytes("check/pictures/32x16." + ending);
}

// A JPEG with an application segment of `bytes` (at most 65533) after its start, `times` times.
std::string jpegWithSegments(std::size_t bytes, int times) {
    const std::string jpeg = picture("jpg");
    std::string segments;
    for (int i = 0; i < times; ++i) {
        const std::size_t length = bytes + 2;
        segments += "\xFF\xE1";
        segments += static_cast<char>(length >> 8);
        segments += static_cast<char>(length & 0xFF);
        segments += std::string(bytes, 'e');
    }
    return jpeg.substr(0, 2) + segments + jpeg.substr(2);
}

TEST(PictureHeader, TellsTheSizeOfEachFormat) {
    TempFolder dir;
    for (const char* ending : {"png", "bmp", "jpg", "gif"}) {
        SCOPED_TRACE(ending);
        writeBytes(dir.file("p"), picture(ending));
        const PictureHeader h = readPictureHeader(dir.file("p"));
        EXPECT_EQ(h.problem, "");
        EXPECT_EQ(h.width, 32);
        EXPECT_EQ(h.height, 16);
    }
    // The size after 300 KiB of other segments, as a camera's thumbnail and profile put it.
    writeBytes(dir.file("long.jpg"), jpegWithSegments(60000, 5));
    EXPECT_EQ(readPictureHeader(dir.file("long.jpg")).width, 32);
}

TEST(PictureHeader, SaysWhyAFileTellsNoSize) {
    TempFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"cut inside the header", picture("png").substr(0, 20),
         "its header is cut short or damaged"},
        {"cut before the JPEG's size", picture("jpg").substr(0, 30),
         "its header is cut short or damaged"},
        {"not a picture", "x", "it is not a PNG, BMP, JPEG or GIF picture"},
        {"empty", "", "it is not a PNG, BMP, JPEG or GIF picture"},
        {"a zero width",
         [] {
             std::string png = picture("png");
             png.replace(16, 4, std::string(4, '\0'));
             return png;
         }(),
         "its header is cut short or damaged"},
        {"size told too late", jpegWithSegments(65000, 17),
         "its size is not told within its first 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir.file("p"), c.bytes);
        const PictureHeader h = readPictureHeader(dir.file("p"));
        EXPECT_EQ(h.problem, c.problem);
        EXPECT_FALSE(h.known());
    }
    // A named pipe is not opened: it would wait for a writer.
#ifdef _WIN32
    const std::string pipe = R"(\\.\pipe\mirelle-test.png)";
#else
    const std::string pipe = dir.file("pipe.png");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
#endif
    EXPECT_EQ(readPictureHeader(pipe).problem, "it is a named pipe, not a regular file");
    EXPECT_NE(readPictureHeader(dir.file("none.png")).problem, "");
}

TEST(PictureHeader, AHugeFileIsReadOnlyAsFarAsItsHeader) {
    if (testsupport::OnWindows)
        GTEST_SKIP() << "the C++ library of MinGW makes no file beyond 2 GiB with resize_file";
    TempFolder dir;
    writeBytes(dir.file("huge.png"), picture("png"));
    std::filesystem::resize_file(dir.file("huge.png"), std::uintmax_t{64} << 30); // sparse
    const PictureHeader h = readPictureHeader(dir.file("huge.png"));
    EXPECT_EQ(h.problem, "");
    EXPECT_EQ(h.width, 32);
}

} // namespace
} // namespace mirelle
