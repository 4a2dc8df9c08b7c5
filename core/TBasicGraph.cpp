/*
 * Holds the graph code that does not depend on how links are stored: resetting the counts,
 * choosing the link direction and checking arguments. A direction word is copied into a small
 * buffer, lowered and compared; GetDirection turns a failed match into an error that quotes the
 * buffer. The type check itself is left to a host function.
 */
#include "TBasicGraph.h"

#include <cstdio>
#include <cstring>

#include "HostAdapter.h"

void StringToLower(char* text)
{
    if (text == nullptr) {
        return;
    }
    for (; *text != '\0'; ++text) {
        if (*text >= 'A' && *text <= 'Z') {
            *text = static_cast<char>(*text + 32);
        }
    }
}

void TBasicGraph::Clear()
{
    // Dir keeps its value, so a direction set earlier survives a reset.
    NodeCount = 0;
    LinkCount = 0;
}

void TBasicGraph::SetDir(EDirection dir, bool reverse)
{
    if (reverse && dir == dirDirect) {
        Dir = dirInverse;
    } else if (reverse && dir == dirInverse) {
        Dir = dirDirect;
    } else {
        Dir = dir;
    }
}

int TBasicGraph::MatchDirection(const mxArray* direction, char (&word)[16])
{
    // ReadString leaves the buffer alone when the array is not text; the zeros make that case an
    // empty word, which matches nothing.
    std::memset(word, 0, sizeof word);
    // The result can be ignored: a cut text still has 15 characters, more than the 7 of the
    // longest word, so it cannot match.
    ReadString(direction, word, sizeof word);
    StringToLower(word);
    if (std::strcmp(word, "direct") == 0) {
        return dirDirect;
    }
    if (std::strcmp(word, "inverse") == 0) {
        return dirInverse;
    }
    if (std::strcmp(word, "both") == 0) {
        return dirBoth;
    }
    return -1;
}

EDirection TBasicGraph::GetDirection(const mxArray* direction)
{
    if (!mxIsChar(direction)) {
        mexErrMsgTxt("\"Direction\" must be string: either 'direct' or 'inverse' or 'both'.");
    }
    char word[16];
    const int matched = MatchDirection(direction, word);
    if (matched >= 0) {
        return static_cast<EDirection>(matched);
    }
    char message[256];
    std::snprintf(message, sizeof message,
                  "\"Direction\" must be string: either 'direct' or 'inverse' or 'both'.Got: %s", word);
    mexErrMsgTxt(message);
    return dirDirect;
}

void TBasicGraph::CheckIfGraph(const mxArray* graph)
{
    mxArray* args[3] = {
        const_cast<mxArray*>(graph),
        mxCreateString("Graph"),
        mxCreateString("The input must be of the type \"Graph\". Please use nwNewNetwork function"),
    };
    // The two texts are ours to free whether or not the check ends the command.
    struct TTexts {
        mxArray** Args;
        // Args[0] is the caller's graph and is not destroyed here.
        ~TTexts() { mxDestroyArray(Args[1]); mxDestroyArray(Args[2]); }
    } texts{args};
    CallHost("nwKindCheck", 3, args);
}
