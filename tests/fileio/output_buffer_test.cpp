// The reused output buffer: pieces handed on in order and never larger than the buffer
// (unless one text is), and the first error of the destination stops it.
#include "fileio/output_buffer.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

struct Recorder {
    std::vector<std::string> pieces;
    int failAt = -1; // the piece that fails, if any

    OutputBuffer::Destination destination() {
        return [this](std::string_view bytes) -> std::optional<FileError> {
            if (static_cast<int>(pieces.size()) == failAt) {
                pieces.emplace_back("(refused)");
                return FileError{"out.dat", reasonOf(ENOSPC)};
            }
            pieces.emplace_back(bytes);
            return std::nullopt;
        };
    }
    std::string joined() const {
        std::string all;
        for (const std::string& p : pieces)
            all += p;
        return all;
    }
};

TEST(OutputBuffer, HandsOnFullBuffersInOrderAndTheRestAtTheEnd) {
    const std::size_t cap = OutputBuffer::MaxRoom;
    Recorder r;
    OutputBuffer out(cap);
    out.setDestination(r.destination());
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        const std::string line = "line " + std::to_string(i) + "\r\n";
        out.append(line);
        expected += line;
    }
    char* at = out.room(OutputBuffer::MaxRoom); // room never splits what is printed into it
    for (std::size_t i = 0; i < OutputBuffer::MaxRoom; ++i)
        at[i] = static_cast<char>('a' + i % 26);
    expected.append(at, OutputBuffer::MaxRoom);
    out.advance(at + OutputBuffer::MaxRoom);
    const std::string longText(3 * cap + 5, 'L'); // goes on in one piece of its own
    out.append(longText);
    expected += longText;
    out.append('!');
    expected += '!';

    EXPECT_FALSE(out.finish().has_value());
    EXPECT_EQ(r.joined(), expected);
    bool sawLong = false;
    for (const std::string& p : r.pieces) {
        EXPECT_FALSE(p.empty());
        sawLong = sawLong || p == longText;
        if (p != longText) {
            EXPECT_LE(p.size(), cap);
        }
    }
    EXPECT_TRUE(sawLong);
}

TEST(OutputBuffer, TheFirstErrorStopsTheHandingOnUntilTheNextDestination) {
    Recorder r;
    r.failAt = 1;
    OutputBuffer out(OutputBuffer::MaxRoom);
    out.setDestination(r.destination());
    for (int i = 0; i < 1000; ++i)
        out.append("0123456789");
    EXPECT_TRUE(out.failed());
    const auto error = out.finish();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), "out.dat: " + reasonOf(ENOSPC));
    EXPECT_EQ(r.pieces.size(), 2u); // nothing after the refused piece

    Recorder next;
    out.setDestination(next.destination());
    EXPECT_FALSE(out.failed());
    out.append("fresh\r\n");
    EXPECT_FALSE(out.finish().has_value());
    EXPECT_EQ(next.joined(), "fresh\r\n");
}

} // namespace
} // namespace mirelle
