#include "MemoryBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double Unlimited = std::numeric_limits<double>::infinity();

// The first line of a small text file, without its line end; false when it cannot be read.
bool ReadFirstLine(const std::string& path, std::string& line)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return false;
    }
    char buffer[512];
    const bool read = std::fgets(buffer, sizeof buffer, file) != nullptr;
    std::fclose(file);
    if (!read) {
        return false;
    }
    line.assign(buffer, std::strcspn(buffer, "\n"));
    return true;
}

// A whole number of bytes written as decimal digits; "max" (cgroup v2's unlimited) and anything
// unreadable give +infinity.
double ReadBytes(const std::string& path)
{
    std::string line;
    if (!ReadFirstLine(path, line) || line.empty() || line.find_first_not_of("0123456789") != std::string::npos) {
        return Unlimited;
    }
    return std::strtod(line.c_str(), nullptr);
}

double ReadMemAvailable(const std::string& proc)
{
    std::FILE* file = std::fopen((proc + "/meminfo").c_str(), "r");
    if (file == nullptr) {
        return Unlimited;
    }
    double room = Unlimited;
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        double kib = 0;
        if (std::sscanf(line, "MemAvailable: %lf kB", &kib) == 1) {
            room = kib * 1024;
            break;
        }
    }
    std::fclose(file);
    return room;
}

// The room that a cgroup folder and every folder above it up to root leave: the least of limit
// less usage, read from the files of the given names.
double CgroupRoom(const std::string& root, std::string path, const char* limitFile, const char* usageFile)
{
    double room = Unlimited;
    for (;;) {
        const std::string folder = root + path;
        const double limit = ReadBytes(folder + "/" + limitFile);
        if (limit != Unlimited) {
            const double usage = ReadBytes(folder + "/" + usageFile);
            room = std::min(room, usage == Unlimited ? limit : std::max(0.0, limit - usage));
        }
        const std::size_t slash = path.find_last_of('/');
        if (path.empty() || slash == std::string::npos) {
            break;
        }
        path.erase(slash);  // "/a/b" becomes "/a", "/a" becomes "" (the root)
    }
    return room;
}

// The room in the memory cgroup of this process. /proc/self/cgroup names it: a v1 line
// "N:...memory...:/path" for the v1 memory controller, else the v2 line "0::/path", whose
// folder lies in the cgroup root itself or, on hybrid systems, in its "unified" folder.
double ReadCgroupRoom(const std::string& proc, const std::string& cgroups)
{
    std::FILE* file = std::fopen((proc + "/self/cgroup").c_str(), "r");
    if (file == nullptr) {
        return Unlimited;
    }
    std::string v1Path;
    std::string v2Path;
    bool haveV1 = false;
    bool haveV2 = false;
    char line[4096];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        line[std::strcspn(line, "\n")] = '\0';
        char* first = std::strchr(line, ':');
        char* second = first ? std::strchr(first + 1, ':') : nullptr;
        if (second == nullptr) {
            continue;
        }
        const std::string controllers(first + 1, second);
        std::string path(second + 1);
        if (path == "/") {
            path.clear();
        }
        if (controllers.empty() && std::strncmp(line, "0:", 2) == 0) {
            haveV2 = true;
            v2Path = path;
        } else {
            // a comma-separated list such as "memory" or "cpu,memory"
            const std::string list = "," + controllers + ",";
            if (list.find(",memory,") != std::string::npos) {
                haveV1 = true;
                v1Path = path;
            }
        }
    }
    std::fclose(file);
    if (haveV1) {
        return CgroupRoom(cgroups + "/memory", v1Path, "memory.limit_in_bytes", "memory.usage_in_bytes");
    }
    if (haveV2) {
        const double room = CgroupRoom(cgroups, v2Path, "memory.max", "memory.current");
        return std::min(room, CgroupRoom(cgroups + "/unified", v2Path, "memory.max", "memory.current"));
    }
    return Unlimited;
}

double ReadAddressRoom(const std::string& proc, double limit)
{
    if (limit < 0) {
        rlimit bound;
        if (getrlimit(RLIMIT_AS, &bound) != 0 || bound.rlim_cur == RLIM_INFINITY) {
            return Unlimited;
        }
        limit = static_cast<double>(bound.rlim_cur);
    }
    std::string line;
    if (!ReadFirstLine(proc + "/self/statm", line)) {
        return limit;
    }
    const double pages = std::strtod(line.c_str(), nullptr);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return std::max(0.0, limit - pages * static_cast<double>(pageSize > 0 ? pageSize : 4096));
}

}  // namespace

double TMemoryRoom::Least() const
{
    return std::min(Available, std::min(Cgroup, AddressSpace));
}

TMemoryRoom ReadMemoryRoom(const TMemorySources& sources)
{
    TMemoryRoom room;
    room.Available = ReadMemAvailable(sources.Proc);
    room.Cgroup = ReadCgroupRoom(sources.Proc, sources.Cgroups);
    room.AddressSpace = ReadAddressRoom(sources.Proc, sources.AddressLimit);
    return room;
}

bool FitsInMemoryBudget(double bytes)
{
    // A request this small cannot be what ends a process; it is not worth the reading.
    constexpr double SmallRequest = 4.0 * 1024 * 1024;
    return bytes < SmallRequest || bytes <= ReadMemoryRoom().Least();
}

void RequireMemory(double bytes)
{
    if (!FitsInMemoryBudget(bytes)) {
        throw std::bad_alloc();
    }
}

void TResultBudget::Check()
{
    RequireMemory(Held + 2 * Host);
    NextCheck = 2 * (Held + Host);
}
