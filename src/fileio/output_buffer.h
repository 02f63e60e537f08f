#pragma once
// Bytes gathered in one buffer of fixed size and handed on each time it fills, so that a file
// of any size is written through the same memory, and the same buffer serves one file after
// another.
//
// A writer asks for room, prints into it and says where it stopped; short pieces are
// appended. The first error the destination reports stops the handing on: the rest is
// dropped, and finish() returns that error.

#include "file_error.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace mirelle {

class OutputBuffer {
public:
    // Takes the bytes of each full buffer, in order.
    using Destination = std::function<std::optional<FileError>(std::string_view bytes)>;

    // Large enough that a file costs few writes, small enough to stay in the caches.
    static constexpr std::size_t DefaultCapacity = std::size_t{1} << 20;
    // The most room() gives at once, and the least capacity.
    static constexpr std::size_t MaxRoom = 1024;

    explicit OutputBuffer(std::size_t capacity = DefaultCapacity);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Where the bytes go from now on; the buffer must be empty (after finish()).
    void setDestination(Destination destination);

    // At least n (at most MaxRoom) bytes to print into, handing on what the buffer holds first
    // when there is not enough; advance() then says how far they were used.
    char* room(std::size_t n) {
        if (capacity_ - used_ < n) [[unlikely]]
            drain();
        return data_.get() + used_;
    }
    void advance(const char* end) { used_ = static_cast<std::size_t>(end - data_.get()); }

    void append(std::string_view bytes) {
        if (bytes.size() <= capacity_ - used_) [[likely]] {
            std::memcpy(data_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
            return;
        }
        appendLong(bytes);
    }
    void append(char c) {
        *room(1) = c;
        ++used_;
    }

    // Hands on what is left; the first error of the destination, if there was one.
    std::optional<FileError> finish();
    bool failed() const { return error_.has_value(); }

private:
    void drain();
    void appendLong(std::string_view bytes);
    void handOn(std::string_view bytes);

    std::unique_ptr<char[]> data_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    Destination destination_;
    std::optional<FileError> error_;
};

} // namespace mirelle
