// The engine's one random source: integers drawn from half-open ranges [a, b).
#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value in [a, b); gives a when the range is empty (b <= a).
    virtual int Range(int a, int b) = 0;
};

// Uniform draws from a Mersenne Twister; seeded from the operating system unless a seed is given.
class SeededRandom final : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int Range(int a, int b) override;

private:
    std::mt19937 engine_;
};

namespace Random {

int Range(int a, int b);
// Replaces the source (tests install scripted ones); returns the previous one.
std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);

}  // namespace Random
}  // namespace engine
