// The radio model families of the editors, one module each.
#pragma once

#include "personality/model.h"

namespace personality::models {

const Model& vestas_wb();  // Vesta S Wideband: VHF 1, UHF 2, low band 3
const Model& trekr();      // Trekr: VHF 1, UHF 2, low band 3
const Model& vestas();     // Vesta S: low band 1, VHF 2, UHF 3
const Model& trekr800();   // Trekr 800 MHz: 806-870 MHz as band 1
const Model& vestasx();    // Vesta SX: VHF 1, UHF 2
// The bank-layout models.
const Model& halcyon_s();      // Halcyon S: VHF 1 or 2 by the bandsplit answer, UHF 3
const Model& halcyon_sx();     // Halcyon SX: VHF 1, UHF 3
const Model& halcyon_sx128();  // 128-channel Halcyon SX: VHF 1, UHF 3

// The band classifiers of the models: the band limits in the model's class
// numbering, the radio-IF question band and the range codes.
const BandForm& vestas_wb_bands();  // no range codes
const BandForm& trekr_bands();      // low-band range codes by the bandsplit answer
const BandForm& vestas_bands();     // no range codes
const BandForm& trekr800_bands();
const BandForm& vestasx_bands();  // 136-174 MHz asks the radio-IF question
// The Vesta SX classifier of the 16-channel program: VHF 135-174 MHz asks the
// radio-IF question, with its own range table from 135 MHz.
const BandForm& vestasx_135_bands();
const BandForm& halcyon_sx_bands();  // VHF 1, UHF 3
const BandForm& halcyon_s_bands();   // 136-174 MHz asks the bandsplit, whose answer is its class

}  // namespace personality::models
