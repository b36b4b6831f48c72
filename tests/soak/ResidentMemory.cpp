#include "ResidentMemory.h"

#include <fstream>
#include <unistd.h>

namespace soak {

std::size_t residentBytes()
{
    // Pages of the whole program, then the resident ones.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? resident * static_cast<std::size_t>(pageSize) : 0;
}

} // namespace soak
