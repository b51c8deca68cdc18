// The checks a catalogue must pass before it ships: its size, the table of blocks and obstacles,
// the rules every record keeps, the spread of faces, and a clearing sequence for every layout.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/Clearing.h"

namespace kestrano {

// Faults of one record against the table entry of its tableau: values, face parity and copies,
// obstacle count and symmetry, the solid centred block. Each fault is one line of text.
std::vector<std::string> checkRecord(std::span<const std::uint8_t> record, int tableau);

// Every fault of the whole catalogue, one line each; empty when all holds.
std::vector<std::string> verifyCatalogue(std::span<const std::uint8_t> catalogue,
                                         const std::vector<ClearingSequence>& certificates);

}  // namespace kestrano
