// Readers of a Graph struct's "Data" into per-node neighbour lists, and of node-ID arrays.
//
// "Data" holds one row [source target weight] per directed link. IDs are rounded with
// ceil(x - 0.5); the node count N is the largest ID, and slot ID - 1 of every per-node container
// belongs to that node. Each reader checks "Data" first (ValidateGraphData).
#pragma once

#include <cstdint>
#include <vector>

#include "TBasicGraph.h"

// One list of neighbour IDs per node: ascending and without repeats.
typedef std::vector<std::vector<uint32_t>> TNodeLists;
// One list of link weights per node, parallel to its TNodeLists entry.
typedef std::vector<std::vector<double>> TWeightLists;

// N, the node count of the graph.
uint32_t GraphGetMaximalNodeID(const mxArray* graph);

// Replaces links with the N neighbour lists of the graph in the given direction, and gives N.
uint32_t GraphNodeLinks(const mxArray* graph, EDirection direction, TNodeLists& links);

// The same, with the weight of every link: the weight of the first row seen for it (under 'both',
// the earlier row of a reciprocal pair gives the weight of both entries).
uint32_t GraphNodeLinks(const mxArray* graph, EDirection direction, TNodeLists& links, TWeightLists& weights);

// Replaces degrees with one count per node and gives N: under 'direct' the rows leaving the node,
// under 'inverse' the rows entering it (repeats and self-loops included), under 'both' the number
// of distinct nodes that share a row with it.
uint32_t GraphNodeDegrees(const mxArray* graph, EDirection direction, std::vector<uint32_t>& degrees);

// The node IDs of a numeric array, in storage order, repeats kept: each element rounded with
// floor(x + 0.5), truncated to 64 bits and cut to its low 32 bits. A non-numeric array gives an
// empty vector. Sparse arrays are read by their full value.
std::vector<uint32_t> MexToVectorOfIDs(const mxArray* ids);

template <typename T>
std::vector<uint32_t> DoMexToVectorOfIDs(const mxArray* ids);

// Replaces each ID of ids (fewer than 2^32 of them) by its rank among the distinct IDs (1 for the
// smallest) and fills present with the distinct IDs, ascending, so that per-node tables can follow
// the number of distinct IDs instead of the largest one. A direct table is used when the largest ID
// is at most twice the number of IDs; otherwise the IDs are radix-sorted with their positions.
void RenumberDensely(std::vector<uint32_t>& ids, std::vector<uint32_t>& present);

// Sorts keys ascending by their bits fromBit..63 (fromBit a multiple of 16), keeping the order of
// keys equal in those bits: a least-significant-digit radix sort by 16-bit digits, skipping the
// digits in which all keys agree.
void RadixSortHighBits(std::vector<uint64_t>& keys, unsigned fromBit);

// Sorts the IDs first .. last - 1 ascending, in steps that poll for Ctrl-C: a short range by
// std::sort at once, a long one by the radix sort, in O(n) time and n IDs of extra memory. Either
// way the IDs end in ascending order, so the choice never shows.
void SortIDs(uint32_t* first, uint32_t* last);

// Sorts ids ascending and drops its repeats.
void SortDistinctIDs(std::vector<uint32_t>& ids);

// The node IDs of a node-ID argument, in storage order, repeats kept: every element of a numeric
// array of any class (a sparse one by its full value) converted by the command's own rule, by
// default floor(x + 0.5) truncated to 64 bits and cut to its low 32 bits. An empty array of any
// class gives no IDs; a non-empty one that is not numeric raises an error naming the argument.
std::vector<uint32_t> ReadNodeIDs(const mxArray* ids, const char* name, uint32_t (*convert)(double) = nullptr);

// Raises an error that names the argument and the element's value as given for the first entry
// of converted (the IDs read from ids) outside 1 .. nodeCount.
void CheckNodeIDRange(const std::vector<uint32_t>& converted, const mxArray* ids, uint32_t nodeCount,
                      const char* name);

// MexToVectorOfIDs, raising an error that names the argument and the value when an element does
// not convert to an ID from 1 to nodeCount.
std::vector<uint32_t> MexToCheckedIDs(const mxArray* ids, uint32_t nodeCount, const char* name);
