// The abstract graph: node count, link count and the direction in which links enter the lists.
// Also owns the parsing of the direction words and the Graph type check.
#pragma once

#include <cstdint>
#include <vector>

#include "PluginFrame.h"

// How a row (s, t) of "Data" enters the neighbour lists.
enum EDirection : int32_t {
    dirDirect = 0,   // t into the list of s
    dirInverse = 1,  // s into the list of t
    dirBoth = 2,     // both
};

// Turns the bytes 'A' to 'Z' of a terminated text into lower case, in place.
void StringToLower(char* text);

class TBasicGraph {
public:
    TBasicGraph() = default;
    virtual ~TBasicGraph() = default;

    virtual void Assign(const mxArray* graph) = 0;
    virtual void Clear();
    virtual std::vector<uint32_t> GetAllNodesIDs() const = 0;

    // Stores dir, or with reverse set its opposite ('both' stays); takes effect at the next Assign.
    void SetDir(EDirection dir, bool reverse);

    // The direction named by a word 'direct', 'inverse' or 'both', in any letter case.
    static EDirection GetDirection(const mxArray* direction);
    // The direction named by a char array, or -1 when it names none; word receives the text as
    // compared: its first 15 characters, in lower case. The commands that answer a bad word with
    // their own message build on this.
    static int MatchDirection(const mxArray* direction, char (&word)[16]);
    // Calls back nwKindCheck, which ends the command unless graph is a Graph struct.
    static void CheckIfGraph(const mxArray* graph);

    uint32_t NodeCount = 0;
    uint32_t LinkCount = 0;
    EDirection Dir = dirDirect;
};
