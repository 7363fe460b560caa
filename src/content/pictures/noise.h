// Smooth value noise for textures. A period (in lattice cells) makes the noise tile, so
// neighbouring board cells meet without a seam.
#pragma once

#include <cstdint>

namespace sandtown::content::art {

// A repeatable hash of a lattice point to 0..1.
float Hash(int x, int y, std::uint32_t seed);
// Value noise in 0..1 at (x, y) in lattice units; period <= 0 never repeats.
float ValueNoise(float x, float y, std::uint32_t seed, int period = 0);
// Octaves of value noise, each twice the frequency and half the weight; 0..1.
float Fbm(float x, float y, std::uint32_t seed, int octaves, int period = 0);

}  // namespace sandtown::content::art
