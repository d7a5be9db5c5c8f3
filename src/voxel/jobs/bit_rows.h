// Rows of cells as bits, 64 to a word and lowest first, so that a job looks at 64 cells at a time.
// A range runs from `first` up to, but not including, `end`.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace rubble::bits {

using Word = std::uint64_t;
using Row = std::span<Word>;
using ConstRow = std::span<const Word>;

inline constexpr int kWordBits = 64;

constexpr int WordsFor(int bitCount) { return (bitCount + kWordBits - 1) / kWordBits; }

/// Calls `visit` with the number of each word that a range touches, and the range's bits in that word. Sweeps call
/// it for each row of each quad, mostly for one word, where a call would cost more than the work.
template <class Visit>
[[gnu::always_inline]] inline void ForEachWord(int first, int end, Visit visit) {
    while (first < end) {
        const int offset = first % kWordBits;
        const int count = std::min(end - first, kWordBits - offset);
        visit(first / kWordBits, ~Word{0} >> (kWordBits - count) << offset);
        first += count;
    }
}

inline bool Test(ConstRow row, int bit) { return row[bit / kWordBits] >> bit % kWordBits & 1; }

inline void Set(Row row, int first, int end) {
    ForEachWord(first, end, [&](int word, Word mask) { row[word] |= mask; });
}

inline void Clear(Row row, int first, int end) {
    ForEachWord(first, end, [&](int word, Word mask) { row[word] &= ~mask; });
}

inline int Count(ConstRow row, int first, int end) {
    int count = 0;
    ForEachWord(first, end, [&](int word, Word mask) { count += std::popcount(row[word] & mask); });
    return count;
}

inline bool AllSet(ConstRow row, int first, int end) {
    Word missing = 0;
    ForEachWord(first, end, [&](int word, Word mask) { missing |= ~row[word] & mask; });
    return missing == 0;
}

/// The first bit at or after `from` that has `value`, or the number of bits in the row's words.
inline int Find(ConstRow row, int from, bool value) {
    const int words = static_cast<int>(row.size());
    Word wanted = ~Word{0} << from % kWordBits;
    for (int word = from / kWordBits; word < words; ++word, wanted = ~Word{0}) {
        const Word found = (value ? row[word] : ~row[word]) & wanted;
        if (found) return word * kWordBits + std::countr_zero(found);
    }
    return words * kWordBits;
}

/// Calls `visit(first, end)` for each unbroken range of set bits, from the lowest up.
template <class Visit>
void ForEachRun(ConstRow row, Visit visit) {
    const int limit = static_cast<int>(row.size()) * kWordBits;
    for (int first = Find(row, 0, true); first < limit;) {
        const int end = Find(row, first, false);
        visit(first, end);
        first = Find(row, end, true);
    }
}

/// Planes of rows, all clear at first.
class Volume {
public:
    Volume() = default;
    Volume(int rowBits, int rows, int planes) { Reshape(rowBits, rows, planes); }

    /// Clears it to the new shape, keeping its room.
    void Reshape(int rowBits, int rows, int planes) {
        words_ = WordsFor(rowBits);
        rows_ = rows;
        data_.assign(words_ * rows * planes, 0);
    }

    Row At(int row, int plane) { return {data_.data() + (row + rows_ * plane) * words_, words_}; }
    ConstRow At(int row, int plane) const { return {data_.data() + (row + rows_ * plane) * words_, words_}; }

private:
    std::size_t words_ = 0;
    int rows_ = 0;
    std::vector<Word> data_;
};

}  // namespace rubble::bits
