#pragma once

#include <cstdint>
#include <random>

// Uniform draws on [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Stirs fresh entropy into the generator; the game asks for it after
    // every roll.
    virtual void reseed() = 0;
};

// The game's generator: seeded from the system, and re-seeding mixes a
// high-resolution clock reading into its state rather than replacing it.
class SystemRandom : public Random {
public:
    SystemRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
};

// Seeded once; re-seeding is ignored, so the same seed gives the same games.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;
    void reseed() override {}

private:
    std::mt19937_64 engine_;
};
