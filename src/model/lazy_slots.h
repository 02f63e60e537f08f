#pragma once
// A fixed array of slots whose memory is taken only once something may be written to it.
//
// A project has room for 201 sprites of 101 animations and 101 scenes of 101 layers, but most
// of those slots are never used: held as plain arrays they would be megabytes that every new
// project sets up and every copy carries. Reading through a const table that was never
// written gives default slots without taking any memory; the first non-const access takes
// the whole block at once, so references into it stay valid for the table's life.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace mirelle {

// Slots are records whose members all have initialisers, as every record of the model does.
template <class Slot, std::size_t N> class LazySlots {
public:
    using value_type = Slot;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = Slot&;
    using const_reference = const Slot&;
    using iterator = Slot*;
    using const_iterator = const Slot*;

    LazySlots() = default;
    LazySlots(const LazySlots& other)
        : block_(other.block_ ? std::make_unique<Block>(*other.block_) : nullptr) {}
    LazySlots& operator=(const LazySlots& other) {
        if (this == &other)
            return *this;
        if (!other.block_)
            block_.reset();
        else if (block_)
            *block_ = *other.block_; // keeps the texts' memory
        else
            block_ = std::make_unique<Block>(*other.block_);
        return *this;
    }
    // A table moved from holds default slots again.
    LazySlots(LazySlots&&) noexcept = default;
    LazySlots& operator=(LazySlots&&) noexcept = default;

    static constexpr size_type size() { return N; }
    // Whether the slots have memory of their own; a table without holds default slots only.
    bool held() const { return block_ != nullptr; }

    Slot* data() { return hold().data(); }
    const Slot* data() const { return view().data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + N; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + N; }

    Slot& operator[](size_type i) { return hold()[i]; }
    const Slot& operator[](size_type i) const { return view()[i]; }
    Slot& at(size_type i) { return hold()[checked(i)]; }
    const Slot& at(size_type i) const { return view()[checked(i)]; }

    bool operator==(const LazySlots& other) const {
        if (!block_ && !other.block_)
            return true;
        return std::equal(begin(), end(), other.begin());
    }

private:
    using Block = std::array<Slot, N>;

    static size_type checked(size_type i) {
        if (i >= N)
            throw std::out_of_range("slot number beyond the table");
        return i;
    }

    Block& hold() {
        if (!block_)
            block_.reset(new Block); // each slot as its type builds it, without zeroing first
        return *block_;
    }

    const Block& view() const { return block_ ? *block_ : defaults(); }

    // What a table never written to holds: one shared, unchanging block.
    static const Block& defaults() {
        static const Block empty{};
        return empty;
    }

    std::unique_ptr<Block> block_;
};

} // namespace mirelle
