/*
 * Sends every draw of the free Range function through one replaceable source shared by the whole
 * process, created on first use.
 */
#include "engine/random.h"

#include <utility>

namespace engine {

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

int SeededRandom::Range(int a, int b) {
    // Also keeps b - 1 from overflowing when b is the lowest int.
    if (b <= a) return a;
    // The distribution includes both ends: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> draw(a, b - 1);
    return draw(engine_);
}

namespace Random {
namespace {

std::unique_ptr<RandomSource>& Source() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>();
    return source;
}

}  // namespace

int Range(int a, int b) { return Source()->Range(a, b); }

std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source) {
    return std::exchange(Source(), std::move(source));
}

}  // namespace Random
}  // namespace engine
