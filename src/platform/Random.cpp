/*
 * Holds one shared Random, seeded from the clock when plainRandom is first called.
 */
#include "platform/Random.h"
#include <chrono>

namespace platform {
Random& plainRandom()
{
    static Random r(clockSeed());
    return r;
}
std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}
