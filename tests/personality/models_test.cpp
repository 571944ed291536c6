#include "personality/models/models.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "personality/band.h"
#include "personality/record_codec.h"
#include "personality/record_common.h"
#include "personality/record_vestas.h"
#include "personality/record_wide800.h"

namespace {

using personality::BandKind;
using personality::Model;
namespace models = personality::models;

// The step rule and receive IF offset of every band, as the commit applies
// them: class, kind, offset (IF choice 1 / other), 5 kHz or only step and
// the StepFlags bit it needs, the VHF alternative.
struct BandCase {
  // A function and not a reference, so the table holds only an address and the model is fetched
  // when the test runs.
  const Model& (*model)();
  personality::BandClass cls;
  BandKind kind;
  // Units of 10 Hz, as for the steps: 1'070'000 is 10.7 MHz and a step of 500 is 5 kHz. The two
  // columns differ only for class 1 of vestasx.
  std::int32_t offset_if1, offset_if2;
  std::uint32_t step;
  // One bit of the flags, 1 for the step of 500 and 4 for 1250; 0 means that the step needs no
  // flag, as in the 800 MHz band.
  personality::StepFlags needs;
  std::uint32_t alt_step;  // 0: none
};
// The sign counts: classes 1 and 2 of halcyon_s are both VHF and differ in nothing but the sign of
// the offset. The classes a model lacks are checked apart, after the loop.
const BandCase kBands[] = {
    {models::vestas_wb, 1, BandKind::Vhf, -1'070'000, -1'070'000, 500, 1, 625},
    {models::vestas_wb, 2, BandKind::Uhf, -1'070'000, -1'070'000, 1250, 4, 0},
    {models::vestas_wb, 3, BandKind::Low, 1'070'000, 1'070'000, 500, 1, 0},
    {models::trekr, 1, BandKind::Vhf, 8'220'000, 8'220'000, 500, 1, 625},
    {models::trekr, 2, BandKind::Uhf, -8'220'000, -8'220'000, 1250, 4, 0},
    {models::trekr, 3, BandKind::Low, 2'080'000, 2'080'000, 500, 1, 0},
    {models::vestas, 1, BandKind::Low, 1'070'000, 1'070'000, 500, 1, 0},
    {models::vestas, 2, BandKind::Vhf, -1'070'000, -1'070'000, 500, 1, 625},
    {models::vestas, 3, BandKind::Uhf, -1'070'000, -1'070'000, 1250, 4, 0},
    {models::trekr800, 1, BandKind::Band800, -8'220'000, -8'220'000, 1250, 0, 0},
    {models::vestasx, 1, BandKind::Vhf, 5'750'000, 4'500'000, 500, 1, 625},
    {models::vestasx, 2, BandKind::Uhf, -5'750'000, -5'750'000, 1250, 4, 0},
    {models::halcyon_s, 1, BandKind::Vhf, 1'070'000, 1'070'000, 500, 1, 625},
    {models::halcyon_s, 2, BandKind::Vhf, -1'070'000, -1'070'000, 500, 1, 625},
    {models::halcyon_s, 3, BandKind::Uhf, 2'140'000, 2'140'000, 1250, 4, 0},
    {models::halcyon_sx, 1, BandKind::Vhf, 4'500'000, 4'500'000, 500, 1, 625},
    {models::halcyon_sx, 3, BandKind::Uhf, 4'500'000, 4'500'000, 1250, 4, 0},
};

TEST(Models, BandsCarryTheirOffsetsAndSteps) {
  for (const BandCase& c : kBands) {
    const Model& m = c.model();
    const auto* b = m.band(c.cls);
    // Ends the test on a missing band, since the lines below dereference the pointer.
    ASSERT_NE(b, nullptr) << m.name << " " << c.cls;
    EXPECT_EQ(b->kind, c.kind) << m.name << " " << c.cls;
    EXPECT_EQ(personality::rx_if_offset(*b, 1), c.offset_if1) << m.name << " " << c.cls;
    EXPECT_EQ(personality::rx_if_offset(*b, 2), c.offset_if2) << m.name << " " << c.cls;
    // Choice 0 is no case of its own: whatever is not 1 gets the second offset.
    EXPECT_EQ(personality::rx_if_offset(*b, 0), c.offset_if2) << m.name << " " << c.cls;
    EXPECT_EQ(b->step.step, c.step) << m.name << " " << c.cls;
    EXPECT_EQ(b->step.needs, c.needs) << m.name << " " << c.cls;
    // A band without an alternative holds none at all, which the table writes as 0.
    EXPECT_EQ(b->alt_step ? b->alt_step->step : 0u, c.alt_step) << m.name << " " << c.cls;
    // Each offset is a multiple of 2500, so of every step.
    EXPECT_EQ(c.offset_if1 % 2500, 0);
    // The 5 kHz step is used while the flags carry it, else the alternative.
    EXPECT_EQ(personality::step_of(*b, 7).step, c.step);
    // Flags 6 lack bit 1. VHF then falls back to 625, low band has no alternative and keeps 500,
    // and UHF keeps 1250 because bit 4 is still set.
    EXPECT_EQ(personality::step_of(*b, 6).step, c.alt_step ? c.alt_step : c.step);
  }
  // Asking for a class the model does not have gives a null pointer, which callers must expect;
  // halcyon_sx has a gap at 2 between its classes 1 and 3.
  EXPECT_EQ(models::vestasx().band(3), nullptr);
  EXPECT_EQ(models::trekr800().band(2), nullptr);
  EXPECT_EQ(models::halcyon_sx().band(2), nullptr);
  // The invalid class must find no band in any of the seven models.
  for (auto* m : {models::vestas_wb, models::trekr, models::vestas, models::trekr800,
                  models::vestasx, models::halcyon_s, models::halcyon_sx})
    EXPECT_EQ(m().band(personality::BAND_INVALID), nullptr) << m().name;
}

TEST(Models, CctFormsGridToRecordToScreen) {
  struct Case {
    const char* name;
    const personality::CctForm& form;
    std::uint8_t from_grid[5];  // answers 0-4
    std::uint8_t shown[5];      // what those codes show again
  };
  for (const Case& c :
       {Case{"computed", personality::kCctComputed, {0, 2, 4, 6, 4}, {0, 1, 2, 3, 2}},
        Case{"Vesta S", personality::kCctVestaS, {0, 3, 7, 11, 15}, {0, 1, 2, 3, 4}},
        Case{"as read, 800 MHz", personality::kCctAsRead800, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 0}}}) {
    const auto& f = c.form;
    for (int v = 0; v < 5; ++v) {
      EXPECT_EQ(f.from_grid[v], c.from_grid[v]) << c.name << v;
      EXPECT_EQ(personality::cct_decode(f, f.from_grid[v]), c.shown[v]) << c.name << v;
    }
  }
  // Computed form: codes 1, 3, 5 and 7 from a file show 1, 2, 3 and 7.
  const auto& computed = personality::kCctComputed;
  EXPECT_EQ(personality::cct_decode(computed, 1), 1);
  EXPECT_EQ(personality::cct_decode(computed, 3), 2);
  EXPECT_EQ(personality::cct_decode(computed, 5), 3);
  EXPECT_EQ(personality::cct_decode(computed, 7), 7);
  EXPECT_EQ(personality::cct_decode(computed, 0xE), 3);  // only three bits are stored
}

TEST(Models, ToneMethodLayoutAndWordForm) {
  EXPECT_EQ(models::vestas().layout->tones, personality::ToneMethod::Table);
  EXPECT_EQ(models::vestas().layout, &personality::kVestaSRecord);
  EXPECT_EQ(models::trekr800().layout, &personality::kWide800Record);
  for (auto* m : {models::vestas_wb, models::trekr, models::vestasx}) {
    EXPECT_EQ(m().layout->tones, personality::ToneMethod::Computed) << m().name;
    EXPECT_EQ(m().layout, &personality::kCommonRecord) << m().name;
  }
  EXPECT_EQ(models::vestas_wb().fixed_range, personality::RangeCode{6});
  EXPECT_FALSE(models::trekr().fixed_range.has_value());
}

// Every model the editors use, with the classifiers of its programs.
struct ModelForms {
  const Model& (*model)();
  std::vector<const personality::BandForm*> forms;
};
const ModelForms kModelForms[] = {
    {models::vestas_wb, {&models::vestas_wb_bands()}},
    {models::trekr, {&models::trekr_bands()}},
    {models::vestas, {&models::vestas_bands()}},
    {models::trekr800, {&models::trekr800_bands()}},
    {models::vestasx, {&models::vestasx_bands(), &models::vestasx_135_bands()}},
    {models::halcyon_s, {&models::halcyon_s_bands()}},
    {models::halcyon_sx, {&models::halcyon_sx_bands()}},
    {models::halcyon_sx128, {&models::halcyon_sx_bands()}},
};

// The steps of a band: its step, and its alternative where it has one.
std::vector<personality::StepEntry> steps_of(const personality::BandRow& b) {
  std::vector<personality::StepEntry> out{b.step};
  if (b.alt_step) out.push_back(*b.alt_step);
  return out;
}

// Whether a step of some band of m writes `code` with a transmit word that
// may reach 10000H.
bool code_has_tx_ext(const Model& m, int code) {
  for (const personality::BandRow& b : m.bands)
    for (const personality::StepEntry& e : steps_of(b))
      if ((e.code == code || e.code_rx_ext == code) && e.tx_ext) return true;
  return false;
}

TEST(Models, EveryStepCodeABandWritesReadsBackAtItsStep) {
  using personality::RxExt;
  for (const ModelForms& mf : kModelForms) {
    const Model& m = mf.model();
    // The 800 MHz word keeps transmit bit 16 in nibble 9, and its decoder
    // puts it in the number itself.
    const bool gap = m.layout != &personality::kWide800Record;
    for (const personality::BandRow& b : m.bands) {
      for (const personality::StepEntry& e : steps_of(b)) {
        for (const int code : {int{e.code}, int{e.code_rx_ext}}) {
          const personality::DecodeStep* s = personality::decode_step(m, code);
          ASSERT_NE(s, nullptr) << m.name << " code " << code;
          EXPECT_EQ(s->step, e.step) << m.name << " code " << code;
          // A code that two bands share keeps the extension where either
          // band's transmit words reach it.
          EXPECT_EQ(s->tx_ext, gap && code_has_tx_ext(m, code)) << m.name << " code " << code;
        }
        // Where a receive number of bit 15 takes its own code, the code
        // stands for the bit, and the other reads the number as stored.
        if (e.code != e.code_rx_ext) {
          EXPECT_EQ(personality::decode_step(m, e.code)->rx_ext, RxExt::None) << m.name;
          EXPECT_EQ(personality::decode_step(m, e.code_rx_ext)->rx_ext, RxExt::Always) << m.name;
        }
      }
    }
    // And no decode row reads a code that no band writes.
    for (const personality::DecodeStep& s : m.decode) {
      if (s.code == personality::kAnyStepCode) continue;
      bool written = false;
      for (const personality::BandRow& b : m.bands)
        for (const personality::StepEntry& e : steps_of(b))
          written = written || s.code == e.code || s.code == e.code_rx_ext;
      EXPECT_TRUE(written) << m.name << " code " << s.code;
    }
  }
}

TEST(Models, EveryDecodeStepUndoesItsBandsIfOffset) {
  for (const ModelForms& mf : kModelForms) {
    const Model& m = mf.model();
    bool any_answer = false;
    for (const personality::BandRow& b : m.bands) {
      for (const personality::StepEntry& e : steps_of(b)) {
        for (const int code : {int{e.code}, int{e.code_rx_ext}}) {
          const personality::DecodeStep& s = *personality::decode_step(m, code);
          const std::string what = std::string(m.name) + " band " + std::to_string(b.cls) +
                                   " code " + std::to_string(code);
          if (s.takes_answer) {
            // The answer that chose the band's offset takes it off again.
            any_answer = true;
            if (b.offset_by_if_choice) {
              for (int a = 0; a <= 2; ++a)
                EXPECT_EQ(m.answer_add[a], -personality::rx_if_offset(b, a)) << what << " " << a;
            } else {
              EXPECT_EQ(m.answer_add[b.cls], -b.rx_offset) << what;
            }
          } else if (s.low_below != 0 && b.kind == BandKind::Low) {
            EXPECT_EQ(s.low_add, -b.rx_offset) << what;
          } else {
            EXPECT_EQ(s.rx_add, -b.rx_offset) << what;
          }
        }
      }
    }
    // A decode that takes no answer, or fixed none, adds nothing.
    if (!any_answer) {
      EXPECT_EQ(m.answer_add, (std::array<std::int32_t, 4>{})) << m.name;
    }
    if (m.layout->answer_at_first_channel) {
      EXPECT_EQ(m.answer_add[0], 0) << m.name;
      EXPECT_EQ(m.answer_add[personality::CHOICE_NOT_ASKED], 0) << m.name;
    }
  }
}

TEST(Models, ASharedStepCodeTellsLowBandFromVhfBetweenTheirBands) {
  // Where low band and VHF share a step code, every low-band number of the
  // classifier lies below the split and every VHF number at or above it.
  for (const ModelForms& mf : kModelForms) {
    const Model& m = mf.model();
    for (const personality::DecodeStep& s : m.decode) {
      if (s.low_below == 0) continue;
      for (const personality::BandForm* form : mf.forms) {
        for (const personality::BandLimit& l : form->limits) {
          const personality::BandRow* b = m.band(l.cls);
          ASSERT_NE(b, nullptr) << m.name;
          const personality::FreqValue low = l.low + static_cast<std::uint32_t>(b->rx_offset);
          const personality::FreqValue high = l.high + static_cast<std::uint32_t>(b->rx_offset);
          if (b->kind == BandKind::Low) {
            EXPECT_LT(high, s.low_below) << m.name;
          }
          if (b->kind == BandKind::Vhf) {
            EXPECT_GE(low, s.low_below) << m.name;
          }
        }
      }
    }
  }
}

TEST(Models, EveryBandOfAClassifierIsABandOfTheModel) {
  for (const ModelForms& mf : kModelForms) {
    const Model& m = mf.model();
    for (const personality::BandForm* form : mf.forms) {
      for (const personality::BandLimit& l : form->limits)
        EXPECT_NE(m.band(l.cls), nullptr) << m.name << " class " << l.cls;
    }
    // The band edge that restores bit 15 of a receive number is in every
    // classifier of the model.
    for (const personality::DecodeStep& s : m.decode) {
      if (s.rx_ext != personality::RxExt::BelowBandEdge) continue;
      for (const personality::BandForm* form : mf.forms)
        EXPECT_NE(personality::band_low_edge(*form, s.edge_band), 0u) << m.name;
    }
  }
}

}  // namespace
