// Every band edge of a program's classifier, committed through the
// program's codec and decoded again, comes back as typed: the lowest and the
// highest frequency of each band the radio has, as transmit and receive
// frequency of channel 1, and where the band has a 6.25 kHz step besides
// its 5 kHz one, the 6.25 kHz-only frequencies 12.5 kHz inside each edge;
// each under either answer of the questions the codec asks.  The frequency
// a channel shows is its value in MHz to four decimals, from its digits.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "personality/codec.h"
#include "personality/context.h"
#include "personality/grid_layout.h"
#include "platform/scripted.h"
#include "screen/screen.h"

namespace harness {

// "136.0000" for 13,600,000: the MHz and the four decimals of a frequency
// in 10 Hz units that is a multiple of 100 Hz, in eight cells.
inline std::string freq_field(personality::FreqValue f) {
  char text[16];
  std::snprintf(text, sizeof text, "%3u.%04u", f / 100'000, f % 100'000 / 10);
  return text;
}

// The frequencies of the test: per band of the classifier that the model
// has, its edges, and the 6.25 kHz-only ones inside them.
inline std::vector<personality::FreqValue> band_edges(const personality::Codec& c) {
  constexpr personality::FreqValue kInside = 1'250;  // 12.5 kHz: 6.25 kHz but not 5 kHz
  std::vector<personality::FreqValue> out;
  for (const personality::BandLimit& l : c.bands.limits) {
    const personality::BandRow* b = c.model.band(l.cls);
    if (!b) continue;
    out.insert(out.end(), {l.low, l.high});
    if (b->alt_step) out.insert(out.end(), {l.low + kInside, l.high - kInside});
  }
  return out;
}

// Commits the grid into a fresh image of the program and, when that
// succeeds (0), calls `before_decode` and decodes the image into the grid.
using RoundTrip =
    std::function<int(personality::DataContext& ctx, const std::function<void()>& before_decode)>;

inline void expect_band_edges_come_back(const char* program, const personality::Codec& c,
                                        const RoundTrip& round_trip) {
  constexpr int kRow = personality::GRID_FIRST_ROW;
  const std::vector<personality::FreqValue> edges = band_edges(c);
  ASSERT_FALSE(edges.empty()) << program;
  for (const personality::FreqValue f : edges) {
    for (const int answer : {1, 2}) {
      platform::ScriptedMachine pc;
      screen::Screen scr(pc);
      personality::DataContext ctx(scr, c.messages);
      ctx.hooks.ask_radio_if = [&] {
        if (ctx.if_choice == 0) ctx.if_choice = answer;
      };
      ctx.hooks.ask_bandsplit = [&] { ctx.bandsplit_choice = answer; };
      const std::string typed = freq_field(f);
      screen::scr_put_string(scr, kRow, personality::COL_TX_FREQ, typed);
      screen::scr_put_string(scr, kRow, personality::COL_RX_FREQ, typed);
      const auto blank = [&] {
        screen::scr_put_string(scr, kRow, personality::COL_TX_FREQ, "        ");
        screen::scr_put_string(scr, kRow, personality::COL_RX_FREQ, "        ");
      };
      ASSERT_EQ(round_trip(ctx, blank), 0)
          << program << " " << typed << " answer " << answer << ": " << pc.screen_line(24);
      EXPECT_EQ(pc.text_at(kRow, personality::COL_TX_FREQ, 8), typed)
          << program << " answer " << answer;
      EXPECT_EQ(pc.text_at(kRow, personality::COL_RX_FREQ, 8), typed)
          << program << " answer " << answer;
    }
  }
}

}  // namespace harness
