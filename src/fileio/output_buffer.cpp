#include "output_buffer.h"

#include <algorithm>
#include <utility>

namespace mirelle {

OutputBuffer::OutputBuffer(std::size_t capacity)
    : capacity_(std::max(capacity, MaxRoom)) {
    // Not zero-filled: every byte is printed before it is handed on.
    data_.reset(new char[capacity_]);
}

void OutputBuffer::setDestination(Destination destination) {
    destination_ = std::move(destination);
    used_ = 0;
    error_.reset();
}

void OutputBuffer::handOn(std::string_view bytes) {
    if (error_ || bytes.empty())
        return;
    if (auto error = destination_(bytes))
        error_ = std::move(error);
}

void OutputBuffer::drain() {
    handOn({data_.get(), used_});
    used_ = 0;
}

// A piece longer than the room left: the buffer is filled up and handed on, and a piece
// longer than the whole buffer goes on directly.
void OutputBuffer::appendLong(std::string_view bytes) {
    const std::size_t fits = capacity_ - used_;
    std::memcpy(data_.get() + used_, bytes.data(), fits);
    used_ = capacity_;
    bytes.remove_prefix(fits);
    drain();
    if (bytes.size() >= capacity_) {
        handOn(bytes);
        return;
    }
    std::memcpy(data_.get(), bytes.data(), bytes.size());
    used_ = bytes.size();
}

std::optional<FileError> OutputBuffer::finish() {
    drain();
    return std::exchange(error_, std::nullopt);
}

} // namespace mirelle
