#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The game's random numbers: one seedable generator, so a seeded run repeats exactly.
class Random {
public:
    void seed(std::uint64_t s) { engine_.seed(s); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    // Uniform in [min, max].
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }

private:
    std::mt19937_64 engine_{5489u};
};

}  // namespace platform
