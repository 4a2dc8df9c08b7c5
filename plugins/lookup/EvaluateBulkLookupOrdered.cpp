// Positions of the elements of one sorted array in another, by one forward sweep.
//
// Idx = nwBulkLookupOrdered(A, B)
//
// The lookup of nwBulkLookup (same arguments, outputs, classes and messages, and the same call of
// the command itself per column of a matrix A) for A and B sorted in ascending order: a cursor
// walks forward over A while its element is less than the element of B at hand, and never goes
// back, so for sorted input every element of B gets the position of the first element of its run
// in A, or 0. The sweep does not check the order: on unsorted input, elements that the cursor has
// passed are not found. For cells the cursor moves past every element it compares, a match
// included, so each element of A matches at most once. The four stages are those of
// BulkLookupShared.cpp; this source adds the kernels.
//
// Cost: O(|A| + |B|) comparisons (for cells, each linear in the elements' size).
#include <algorithm>
#include <cstdint>

#include "BulkLookupShared.h"
#include "HostAdapter.h"
#include "PluginFrame.h"

template <typename T>
void DoFind(uint32_t* result, const T* b, std::size_t nb, const T* a, std::size_t na)
{
    std::fill(result, result + nb, 0u);
    // A merge without branches on the data: each step either moves the cursor on (the element
    // under it is less than x) or settles x, found when the element equals it. x > y is false
    // when either is NaN, so a NaN in B is settled as not found and one in A stops the cursor.
    std::size_t cursor = 0;
    std::size_t i = 0;
    while (i < nb && cursor < na) {
        PollInterruptAt(i + cursor);  // i + cursor grows by one each step
        const T x = b[i];
        const T y = a[cursor];
        const std::size_t advance = x > y;
        const uint32_t found = static_cast<uint32_t>(y == x) & static_cast<uint32_t>(advance ^ 1);
        result[i] = (0u - found) & static_cast<uint32_t>(cursor + 1);
        cursor += advance;
        i += advance ^ 1;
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
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < nb && cursor < na; ++i) {
        const TCellElement x = cellsB[i];
        while (cursor < na && result[i] == 0) {
            if (SameCellElement(x, cellsA[cursor])) {
                result[i] = static_cast<uint32_t>(cursor + 1);
            }
            ++cursor;
        }
    }
}

const TLookupKernels LookupKernels = {DoFind<uint32_t>, DoFind<int32_t>, DoFind<float>, DoFind<double>,
                                      DoFindCells};
const char LookupCommand[] = "nwBulkLookupOrdered";
