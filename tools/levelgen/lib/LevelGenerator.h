// The deterministic generator of the 500-entry level catalogue and of its committed C++ source.
#pragma once

#include <string>
#include <vector>

namespace pivora::levelgen {

// The 500 level strings, entry worldIndex * 100 + levelIndex, in the grid sizes and disc
// counts of the grid-size schedule. The seven quoted entries are copied byte for byte; every
// other entry is written "rows, columns, cell, cell, ..." with ", " between fields.
// Same output on every run and machine: the generator draws from its own fixed-seed PRNG.
std::vector<std::string> generateCatalogue();

// The text of src/assets/LevelCatalogue.cpp holding the given entries (normally
// generateCatalogue()). Expects 500 entries, none holding '"' or '\\'.
std::string catalogueSource(const std::vector<std::string>& entries);

}  // namespace pivora::levelgen
