// Sorting of ID lists that can be long (a listed argument, a node's out-neighbours), in steps that
// poll for Ctrl-C, so that a sort of 10^8 IDs does not keep the command from stopping.
#pragma once

#include <cstdint>
#include <vector>

// Sorts first .. last - 1 ascending.
void SortIDs(uint32_t* first, uint32_t* last);

// Sorts ids ascending and drops its repeats.
void SortDistinctIDs(std::vector<uint32_t>& ids);
