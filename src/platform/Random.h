#pragma once
#include <cstdint>
#include <random>

// Seeded random source. Generators take one by reference so that tests can fix
// the seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // Whole number from lo to hi, both included (lo when hi < lo).
    int inRange(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    // Number in [0, 1).
    double number() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

namespace platform {
// The plain random function of the program (draws other than the Quelvine
// generator's): seeded once at start-up.
Random& plainRandom();
// Seed derived from the clock, for start-up.
std::uint64_t clockSeed();
}
