/*
 * Adds mallinfo2's mapped bytes (hblkhd) to its in-use arena bytes (uordblks), which leave them
 * out.
 */
#include "support/HeldBytes.h"

#include <malloc.h>

namespace bench {

std::size_t heldBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace bench
