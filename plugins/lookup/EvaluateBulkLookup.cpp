// Positions of the elements of one array in another.
//
// Idx = nwBulkLookup(A, B)
//
// For a vector A, Idx has B's dimensions and holds, for every element of B, the 1-based position
// of the first element of A equal to it, or 0. Numbers compare by value (NaN equals nothing, -0
// equals +0) and must be of one class: uint32, int32, single or double; cells compare element by
// element, by class, dimensions and contents. For a matrix A, Idx is a 1-by-N cell whose cell k
// holds the lookup of B in column k alone, made by a call of this command itself. The four stages
// are those of BulkLookupShared.cpp; this source adds the kernels.
//
// Cost: O(|A| + |B|) expected, for numbers and cells alike: the elements of A go into a hash
// table in order, each value keeping the position where it first occurs, and each element of B is
// looked up there; that gives the first position, as a scan of A would. Numbers are keyed by
// value, NaN left out. Cells are keyed by a hash of their contents over the bytes that
// SameCellElement compares, and elements of one hash are told apart by SameCellElement itself:
// it is an equivalence on every element that equals anything, so the first element of A of each
// class of equal elements stands for the class, and an element without data to compare (a
// function handle) is left out. Cells cost in all a hash and at most one comparison more per
// element (plus one per collision), each linear in the element's size. Small lookups are scanned.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "BulkLookupShared.h"
#include "HostAdapter.h"
#include "PluginFrame.h"

namespace {

template <typename T>
bool IsNaN(T x)
{
    return x != x;
}

// Below this many comparisons a scan costs less than building the index.
constexpr std::size_t ScanLimit = 4096;

bool ScanIsCheaper(std::size_t na, std::size_t nb)
{
    return na <= 8 || na * nb <= ScanLimit;
}

// Open addressing with linear probing, at most half full: the number of slots for na entries.
std::size_t SlotsFor(std::size_t na)
{
    std::size_t slots = 16;
    while (slots < 2 * na) {
        slots *= 2;
    }
    return slots;
}

// A hash of a value's bits, -0 taken as +0 so that the two equal values hash alike (the
// finaliser of splitmix64, which spreads every input bit over the result).
template <typename T>
uint64_t HashOf(T x)
{
    if (std::is_floating_point<T>::value) {
        x = x + T(0);  // -0 + 0 is +0
    }
    uint64_t z = 0;
    std::memcpy(&z, &x, sizeof x);
    return MixBits(z);
}

}  // namespace

template <typename T>
void DoFind(uint32_t* result, const T* b, std::size_t nb, const T* a, std::size_t na)
{
    std::fill(result, result + nb, 0u);
    if (na == 0 || nb == 0) {
        return;
    }
    if (ScanIsCheaper(na, nb)) {
        for (std::size_t i = 0; i < nb; ++i) {
            PollInterruptAt(i);
            for (std::size_t j = 0; j < na; ++j) {
                if (a[j] == b[i]) {
                    result[i] = static_cast<uint32_t>(j + 1);
                    break;
                }
            }
        }
        return;
    }
    // A slot's position is 0 while it is free. Each value is entered once, at its first
    // position, since A is read in order.
    const std::size_t slots = SlotsFor(na);
    RequireMemory(static_cast<double>(slots) * (sizeof(T) + sizeof(uint32_t)));
    const std::size_t mask = slots - 1;
    std::vector<T> keys(slots);
    std::vector<uint32_t> positions(slots, 0u);
    for (std::size_t j = 0; j < na; ++j) {
        PollInterruptAt(j);
        const T x = a[j];
        if (IsNaN(x)) {
            continue;
        }
        std::size_t slot = HashOf(x) & mask;
        while (positions[slot] != 0 && !(keys[slot] == x)) {
            slot = (slot + 1) & mask;
        }
        if (positions[slot] == 0) {
            keys[slot] = x;
            positions[slot] = static_cast<uint32_t>(j + 1);
        }
    }
    for (std::size_t i = 0; i < nb; ++i) {
        PollInterruptAt(i);
        const T x = b[i];
        if (IsNaN(x)) {
            continue;
        }
        std::size_t slot = HashOf(x) & mask;
        while (positions[slot] != 0) {
            if (keys[slot] == x) {
                result[i] = positions[slot];
                break;
            }
            slot = (slot + 1) & mask;
        }
    }
}

void DoFindCells(uint32_t* result, const mxArray* b, std::size_t nb, const mxArray* a, std::size_t na)
{
    std::fill(result, result + nb, 0u);
    if (na == 0 || nb == 0) {
        return;
    }
    const TCellReader cellsA(a);
    const TCellReader cellsB(b);
    if (ScanIsCheaper(na, nb)) {
        std::vector<TCellElement> elementsA(na);  // at most 4096
        for (std::size_t j = 0; j < na; ++j) {
            elementsA[j] = cellsA[j];
        }
        for (std::size_t i = 0; i < nb; ++i) {
            const TCellElement x = cellsB[i];
            for (std::size_t j = 0; j < na; ++j) {
                if (SameCellElement(x, elementsA[j])) {
                    result[i] = static_cast<uint32_t>(j + 1);
                    break;
                }
            }
        }
        return;
    }
    // The first element of A of each class of equal elements, with its position; a slot holds
    // the 1-based number of one of them (0 while it is free) and the high half of its hash, whose
    // low bits choose the slot.
    struct TSlot {
        uint32_t HashTag;
        uint32_t Entry;
    };
    const std::size_t slots = SlotsFor(na);
    RequireMemory(static_cast<double>(slots) * sizeof(TSlot) +
                  static_cast<double>(na) * (sizeof(TCellElement) + sizeof(uint32_t)));
    const std::size_t mask = slots - 1;
    std::vector<TSlot> table(slots, TSlot{0, 0});
    std::vector<TCellElement> firsts;
    std::vector<uint32_t> positions;
    firsts.reserve(na);
    positions.reserve(na);
    const auto sameAsSlot = [&](const TCellElement& x, uint64_t hash, const TSlot& slot) {
        return slot.HashTag == static_cast<uint32_t>(hash >> 32) && SameCellElement(x, firsts[slot.Entry - 1]);
    };
    // Each element is read and hashed one step ahead, so that its slot comes into the cache while
    // the host reads the next one.
    struct TReadElement {
        TCellElement Element;
        uint64_t Hash;
        bool Comparable;
    };
    const auto readAhead = [&](const TCellReader& cells, std::size_t i, TReadElement& read) {
        read.Element = cells[i];
        read.Comparable = HashCellElement(read.Element, read.Hash);
        if (read.Comparable) {
            __builtin_prefetch(&table[read.Hash & mask]);
        }
    };
    TReadElement next;
    readAhead(cellsA, 0, next);
    for (std::size_t j = 0; j < na; ++j) {
        const TReadElement x = next;
        if (j + 1 < na) {
            readAhead(cellsA, j + 1, next);
        }
        if (!x.Comparable) {
            continue;
        }
        std::size_t slot = x.Hash & mask;
        while (table[slot].Entry != 0 && !sameAsSlot(x.Element, x.Hash, table[slot])) {
            slot = (slot + 1) & mask;
        }
        if (table[slot].Entry == 0) {
            firsts.push_back(x.Element);
            positions.push_back(static_cast<uint32_t>(j + 1));
            table[slot] = TSlot{static_cast<uint32_t>(x.Hash >> 32), static_cast<uint32_t>(firsts.size())};
        }
    }
    readAhead(cellsB, 0, next);
    for (std::size_t i = 0; i < nb; ++i) {
        const TReadElement x = next;
        if (i + 1 < nb) {
            readAhead(cellsB, i + 1, next);
        }
        if (!x.Comparable) {
            continue;
        }
        for (std::size_t slot = x.Hash & mask; table[slot].Entry != 0; slot = (slot + 1) & mask) {
            if (sameAsSlot(x.Element, x.Hash, table[slot])) {
                result[i] = positions[table[slot].Entry - 1];
                break;
            }
        }
    }
}

const TLookupKernels LookupKernels = {DoFind<uint32_t>, DoFind<int32_t>, DoFind<float>, DoFind<double>,
                                      DoFindCells};
const char LookupCommand[] = "nwBulkLookup";
