#include "engine/FreeMemory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
/// Seconds until freed memory is given back; below 0 when nothing is asked.
double releaseIn = -1;
}  // namespace

void releaseFreeMemoryAfter(double seconds) { releaseIn = seconds > 0 ? seconds : 0; }

void releaseFreeMemoryIfDue(double dt) {
    if (releaseIn < 0) return;
    releaseIn -= dt;
    if (releaseIn > 0) return;
    releaseIn = -1;
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace engine
