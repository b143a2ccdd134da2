#pragma once
#include <cstdint>
#include <limits>
#include <random>

namespace platform {

// The game's random numbers: one seedable generator, so a seeded run repeats exactly. It counts
// the numbers it gives, so its state is two integers: the seed and the count since (a replay
// puts a run's generator back that way).
class Random {
public:
    void seed(std::uint64_t s) { restore(s, 0); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    // Uniform in [min, max].
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }

    std::uint64_t seedUsed() const { return seed_; }
    std::uint64_t draws() const { return engine_.draws; }
    // The generator as it was `draws` numbers after seeding with `seed`.
    void restore(std::uint64_t seed, std::uint64_t draws) {
        seed_ = seed;
        engine_.generator.seed(seed);
        engine_.generator.discard(draws);
        engine_.draws = draws;
    }

private:
    struct Counted {
        using result_type = std::mt19937_64::result_type;
        static constexpr result_type min() { return std::mt19937_64::min(); }
        static constexpr result_type max() { return std::mt19937_64::max(); }
        result_type operator()() {
            ++draws;
            return generator();
        }
        std::mt19937_64 generator{5489u};
        std::uint64_t draws = 0;
    };
    std::uint64_t seed_ = 5489u;
    Counted engine_;
};

}  // namespace platform
