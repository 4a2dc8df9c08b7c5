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
// Cost: numbers, O(|A| + |B|) expected: the elements of A, NaN left out, go into a hash table in
// order, each value keeping the position where it first occurs, and each element of B is looked
// up there; that gives the first position, as a scan of A would. Small lookups are scanned.
// Cells, O(|A| |B|) comparisons by a scan of A per element of B.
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
    z ^= z >> 30;
    z *= 0xbf58476d1ce4e5b9ull;
    z ^= z >> 27;
    z *= 0x94d049bb133111ebull;
    z ^= z >> 31;
    return z;
}

}  // namespace

template <typename T>
void DoFind(uint32_t* result, const T* b, std::size_t nb, const T* a, std::size_t na)
{
    std::fill(result, result + nb, 0u);
    if (na == 0 || nb == 0) {
        return;
    }
    if (na <= 8 || na * nb <= ScanLimit) {
        for (std::size_t i = 0; i < nb; ++i) {
            for (std::size_t j = 0; j < na; ++j) {
                if (a[j] == b[i]) {
                    result[i] = static_cast<uint32_t>(j + 1);
                    break;
                }
            }
        }
        return;
    }
    // Open addressing with linear probing, at most half full; a slot's position is 0 while it is
    // free. Each value is entered once, at its first position, since A is read in order.
    std::size_t slots = 16;
    while (slots < 2 * na) {
        slots *= 2;
    }
    RequireMemory(static_cast<double>(slots) * (sizeof(T) + sizeof(uint32_t)));
    const std::size_t mask = slots - 1;
    std::vector<T> keys(slots);
    std::vector<uint32_t> positions(slots, 0u);
    for (std::size_t j = 0; j < na; ++j) {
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
    for (std::size_t i = 0; i < nb; ++i) {
        const mxArray* x = mxGetCell(b, static_cast<mwIndex>(i));
        for (std::size_t j = 0; j < na; ++j) {
            if (SameCellElement(x, mxGetCell(a, static_cast<mwIndex>(j)))) {
                result[i] = static_cast<uint32_t>(j + 1);
                break;
            }
        }
    }
}

const TLookupKernels LookupKernels = {DoFind<uint32_t>, DoFind<int32_t>, DoFind<float>, DoFind<double>,
                                      DoFindCells};
const char LookupCommand[] = "nwBulkLookup";
