// How much of this process's memory is resident, as the system counts it, for the soak's
// readings after every page. Under AddressSanitizer the figure says little (freed memory waits
// in quarantine), so ADDRESS_SANITIZED tells the soak not to judge it there.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HUELOO_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HUELOO_SOAK_ASAN 1
#endif
#endif

namespace soak {

#ifdef HUELOO_SOAK_ASAN
inline constexpr bool ADDRESS_SANITIZED = true;
#else
inline constexpr bool ADDRESS_SANITIZED = false;
#endif

// Resident bytes now (/proc/self/statm); 0 where the system does not tell.
std::size_t residentBytes();

} // namespace soak
