// The memory budget: how much more memory this process can really get, and the checks that make a
// command that would outgrow it end with its out-of-memory error instead of the kernel's
// out-of-memory kill.
//
// Linux overcommits: an allocation beyond what the machine (or the process's memory cgroup) can
// back succeeds, and the process is killed later, when the pages are touched. That kill ends the
// user's whole host session, so a command tests what it is about to need against the budget
// first. The budget is the least of three readings, each taken afresh:
//   - the kernel's estimate of the memory available now (MemAvailable in /proc/meminfo);
//   - the room left in the process's memory cgroup and in each of its ancestors: limit less
//     usage (cgroup v2 memory.max and memory.current, or v1 memory.limit_in_bytes and
//     memory.usage_in_bytes);
//   - the address-space limit (RLIMIT_AS) less the address space in use (/proc/self/statm).
// A reading costs a few file reads, some tens of microseconds: checks are made before large
// allocations and as growing results double, never per element.
#pragma once

#include <cstddef>
#include <string>

// The room each source leaves, in bytes; a source that is absent or unlimited reads +infinity.
struct TMemoryRoom {
    double Available;
    double Cgroup;
    double AddressSpace;

    double Least() const;
};

// Where the readings come from; the defaults are the live system's, tests point them at fixtures.
struct TMemorySources {
    std::string Proc = "/proc";          // holds meminfo, self/cgroup and self/statm
    std::string Cgroups = "/sys/fs/cgroup";
    double AddressLimit = -1;            // bytes; below 0: this process's own RLIMIT_AS
};

TMemoryRoom ReadMemoryRoom(const TMemorySources& sources = TMemorySources());

// Ends the command with its out-of-memory error (by throwing std::bad_alloc, which the frame turns
// into "Not enough memory to complete the command.") when about bytes more would not fit in the
// budget. Call it before the allocation: once the pages are touched it is too late.
void RequireMemory(double bytes);

// True when about bytes more fit in the budget, that is when RequireMemory(bytes) would let them
// through: for a choice between a table that is fast and a search that needs no more memory.
bool FitsInMemoryBudget(double bytes);

// What the host needs for each array it makes, beside the array's data, on the safe side: Octave 7
// takes about 150 to 240 bytes for each copy of a small matrix in a cell or a struct field (a
// cell of two million two-element columns holds 480 bytes per element, data included).
constexpr double HostArrayBytes = 256;

// An output array exists twice when a command returns: as the array the command made and as the
// host's own value made from it, before the first is freed (measured in Octave 7: a 200 MB double
// matrix raised the peak by 400 MB; arrays of one element in a cell or struct took about 370
// bytes each in all). So output arrays holding dataBytes in all cost ArrayBytes while the command
// runs, and OutputBytes by the time the host holds the result.
inline double ArrayBytes(double dataBytes, double arrays = 1)
{
    return dataBytes + arrays * HostArrayBytes;
}

inline double OutputBytes(double dataBytes, double arrays = 1)
{
    return 2 * ArrayBytes(dataBytes, arrays);
}

// The budget of a result that grows while a command runs (cycles, paths, clusters, records).
// Add() each piece as it is stored: the bytes the command holds for it, and the bytes that the
// host's arrays for it will take, both copies (OutputBytes of its data in the output's class).
// Each time the total of the two doubles (from 16 MiB on), the budget must have room for the
// command's bytes once more (its next doubling) and for the host's bytes twice more (the host's
// arrays of a result twice the present one); otherwise the command ends with its out-of-memory
// error. Results that stay small are never checked.
class TResultBudget {
public:
    void Add(double bytes, double hostBytes)
    {
        Held += bytes;
        Host += hostBytes;
        if (Held + Host >= NextCheck) {
            Check();
        }
    }
    double Bytes() const { return Held; }
    double HostBytes() const { return Host; }

private:
    static constexpr double FirstCheck = 16.0 * 1024 * 1024;

    void Check();

    double Held = 0;
    double Host = 0;
    double NextCheck = FirstCheck;
};
