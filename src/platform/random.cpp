/*
 * Both generators share one helper that turns a 64-bit engine output into a double.
 */
#include "platform/random.h"

#include <chrono>

namespace {

double unitInterval(std::mt19937_64& engine)
{
    // The top 53 bits fit a double exactly, so the largest draw is 1 - 2^-53 and rounding never
    // yields 1.
    return double(engine() >> 11) * 0x1.0p-53;
}

} // namespace

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

double SystemRandom::next()
{
    return unitInterval(engine_);
}

void SystemRandom::reseed()
{
    const auto ticks = std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t state = engine_();
    std::seed_seq mix{std::uint32_t(state), std::uint32_t(state >> 32), std::uint32_t(ticks),
                      std::uint32_t(ticks >> 32)};
    engine_.seed(mix);
}

double SeededRandom::next()
{
    return unitInterval(engine_);
}
