// Frequencies, tones and the code types that travel between the grid, the
// codecs and the channel records.
#pragma once

#include <cstdint>

namespace personality {

// Frequency in 10 Hz units (136.000 MHz = 13,600,000); 0 is an empty field.
using FreqValue = std::uint32_t;
// Tone in 0.1 Hz units (67.0 Hz = 670); 0 is no tone.  A DCG code travels as
// its three-digit number times 10 (023 as 230).
using ToneValue = std::uint16_t;

// Band of a frequency: 0 empty, 1-3 the model's bands, 4 outside every band.
using BandClass = std::uint16_t;
constexpr BandClass BAND_EMPTY = 0;
constexpr BandClass BAND_INVALID = 4;

// Synthesizer sub-band code 0, 2, 4 or 6, kept in bits 1-2 of a flag nibble.
using RangeCode = std::uint16_t;

// The channel steps that a grid frequency fits.
using StepFlags = std::uint16_t;
constexpr StepFlags STEP_5KHZ = 1;
constexpr StepFlags STEP_6_25KHZ = 2;
constexpr StepFlags STEP_12_5KHZ = 4;

// Steps and IF offsets in 10 Hz units.
constexpr std::uint32_t kStep5k = 500;
constexpr std::uint32_t kStep6k25 = 625;
constexpr std::uint32_t kStep12k5 = 1250;
constexpr std::int32_t kIf10M7 = 1'070'000;
constexpr std::int32_t kIf20M8 = 2'080'000;
constexpr std::int32_t kIf45M0 = 4'500'000;
constexpr std::int32_t kIf57M5 = 5'750'000;
constexpr std::int32_t kIf82M2 = 8'220'000;

// The steps a non-empty frequency is a multiple of; 0 when none.
constexpr StepFlags step_flags_of(FreqValue f) {
  StepFlags flags = 0;
  if (f % kStep5k == 0) flags |= STEP_5KHZ;
  if (f % kStep6k25 == 0) flags |= STEP_6_25KHZ;
  if (f % kStep12k5 == 0) flags |= STEP_12_5KHZ;
  return flags;
}

// How the row display works out the numbers it prints: a frequency in MHz,
// a tone in hertz.
struct Precision {
  double (*mhz)(FreqValue f);
  double (*hertz)(ToneValue t);
};
// The value divided in double precision.
inline constexpr Precision kDoublePrecision{[](FreqValue f) { return f / 100'000.0; },
                                            [](ToneValue t) { return t / 10.0; }};
// The value taken in single precision and multiplied by the single-precision
// constant: a frequency of a record no commit writes may show another last
// digit than in double precision (0.31095 MHz as 0.3109), a tone never does.
inline constexpr Precision kSinglePrecision{
    [](FreqValue f) -> double { return static_cast<float>(f) * 0.00001f; },
    [](ToneValue t) -> double { return static_cast<float>(t) * 0.1f; }};

// Tone codes as stored in the image.
using CtcssCode = std::uint16_t;       // computed 9-bit code
using CtcssTableCode = std::uint16_t;  // list position with its nibbles swapped
using DcgIndex = std::uint16_t;        // the radio's index of a DCG code
using DcgCode = std::uint16_t;         // the typed three digits as a decimal number
using Tone9099Code = std::uint16_t;    // 8-bit divider, range nibble above it

// What every tone encoder returns after it has shown its message.  No code
// reaches it: computed CTCSS codes stay below 200H, the others below 100H.
constexpr std::uint16_t CODEC_ERROR = 0xFFFF;

}  // namespace personality
