#pragma once

#include <cstdint>
#include <string>

/// The shared pseudo-random generator, for names, tips and looks; main thread only. Its sequence is fixed until
/// `RandomSeed` is called. Both bounds of a range can occur.
namespace nsCommon {

/// Seeds from the monotonic clock.
void RandomSeed();

uint32_t RandomAUnsignedInt();
uint32_t RandomUnsignedInt(uint32_t min, uint32_t max);
/// Never negative.
int RandomAInt();
int RandomInt(int min, int max);
float RandomFloat(float min, float max);
double RandomDouble(double min, double max);
double RandomGaussDouble(double mean, double deviation);
int RandomGaussInt(int mean, int deviation);

/// ASCII letters of either case.
std::string RandomEnglish(unsigned count);
/// Any bytes but zero.
std::string RandomChar(unsigned count);

}  // namespace nsCommon
