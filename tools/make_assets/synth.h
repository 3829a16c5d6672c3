#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The sounds' building blocks: mono samples in [-1, 1] at the game's rate.
using Samples = std::vector<float>;

inline constexpr int sampleRate = 44100;

// A fixed-seed source of noise, so every build writes the same sounds.
// The conversion to floating point is our own: the standard distributions
// differ between library implementations.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double between(double low, double high);
    double bipolar();

private:
    std::mt19937 engine_;
};

// One ringing mode of a struck object: a decaying sine.
struct Mode {
    double frequency;
    double level;
    double decaySeconds;
};

// A sustained musical voice: harmonic levels, envelope and vibrato.
struct Timbre {
    std::vector<double> harmonics;
    double attackSeconds;
    double decaySeconds;
    double releaseSeconds;
    double vibratoDepth;
};

Samples silence(double seconds);

// A hard, short hit: the modes ring from the moment of contact, with a
// burst of soft noise for the contact itself.
void addImpact(Samples& out, double start, double amplitude, const std::vector<Mode>& modes,
               double burstSeconds, Noise& noise);

// A struck metal bar or bell: inharmonic partials, higher ones dying faster.
void addBell(Samples& out, double start, double frequency, double amplitude, double ringSeconds);

void addTone(Samples& out, double start, double frequency, double lengthSeconds, double amplitude,
             const Timbre& timbre);

// Adds a small room so music does not sound dry.
void reverberate(Samples& samples, double wet);

// Smooths both ends and scales the loudest sample to the common peak level,
// safely below full scale.
void finish(Samples& samples);

double noteFrequency(int midiNote);
