// Random values for Randomize: bytes within a circular range and made-up sound names, all drawn
// from the run time's replaceable random source.
#pragma once

#include <cstdint>
#include <string>

// A uniformly drawn integer from A to B, both included; A when B is below A.
std::int32_t RandomBetween(std::int32_t a, std::int32_t b);
// A uniformly drawn byte of the circular range from A up to B, wrapping from 255 to 0:
// RandomNear(200, 10) gives one of 200..255 or 0..10.
std::uint8_t RandomNear(std::int32_t a, std::int32_t b);

// A name made of the vowel, consonant and ending tables (a fixed name once in 30000 draws each),
// blank-padded and cut to Length; NameCase 1 makes it lower case, 2 upper case.
std::string RandomSoundName(std::uint8_t length, std::uint8_t nameCase);
