/*
 * Turns a node-ID argument into a vector, a null pointer counting as an empty list.
 */
#include "ValencyNodeIDs.h"

#include "GraphUtilities.h"
#include "HostAdapter.h"

std::vector<uint32_t> ReadNodeIDsByValue(const mxArray* ids, const char* name)
{
    if (ids == nullptr || mxIsEmpty(ids)) {
        return {};
    }
    // Tested after emptiness, so an empty char array raises no error.
    if (!mxIsNumeric(ids)) {
        RaiseError("%s must be numeric; got a %s array.", name, mxGetClassName(ids));
    }
    return MexToVectorOfIDs(ids);
}
