#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The key index of one INI section: an open-addressing hash table from a key's hash to the
// number of its line. It stores no key texts (the caller confirms a candidate by comparing the
// key of its line), so an index of 100,000 keys costs a few megabytes and no allocation per key.
class IniKeyIndex {
  public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The line of the first entry of this hash for which isMatch(line) holds, else kNone.
    template <class IsMatch> std::uint32_t find(std::uint32_t hash, IsMatch isMatch) const {
        if (slots_.empty())
            return kNone;
        for (std::size_t i = home(hash);; i = next(i)) {
            const Slot& slot = slots_[i];
            if (slot.line == kEmpty)
                return kNone;
            if (slot.line != kErased && slot.hash == hash && isMatch(slot.line))
                return slot.line;
        }
    }

    void insert(std::uint32_t hash, std::uint32_t line) {
        if ((occupied_ + 1) * 4 > slots_.size() * 3)
            rebuild();
        place({line, hash});
    }

    void erase(std::uint32_t hash, std::uint32_t line) {
        if (slots_.empty())
            return;
        for (std::size_t i = home(hash);; i = next(i)) {
            Slot& slot = slots_[i];
            if (slot.line == kEmpty)
                return;
            if (slot.line == line) {
                slot.line = kErased; // probe chains run on through erased slots
                --live_;
                return;
            }
        }
    }

  private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    static constexpr std::uint32_t kErased = UINT32_MAX - 1;

    struct Slot {
        std::uint32_t line = kEmpty;
        std::uint32_t hash = 0;
    };

    std::size_t home(std::uint32_t hash) const {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
    }
    std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void place(Slot slot) {
        std::size_t i = home(slot.hash);
        while (slots_[i].line != kEmpty)
            i = next(i);
        slots_[i] = slot;
        ++occupied_;
        ++live_;
    }

    // Grows the table, or sweeps out erased slots, so that it is at most half full; it is
    // rebuilt again at three quarters, which keeps probe runs short.
    void rebuild() {
        std::size_t capacity = 16;
        while (capacity < (live_ + 1) * 2)
            capacity *= 2;
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        occupied_ = live_ = 0;
        for (const Slot& slot : old)
            if (slot.line != kEmpty && slot.line != kErased)
                place(slot);
    }

    std::vector<Slot> slots_;
    std::size_t occupied_ = 0; // live and erased slots
    std::size_t live_ = 0;
};

} // namespace platform
