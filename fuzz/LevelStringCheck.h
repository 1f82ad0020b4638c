// Invariants of the level string parser, shared by its fuzz target and the regression test.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/LevelModel.h"

namespace pivora::fuzz {

// A second, independent reading of the format: split at ',', each piece an int32 with optional
// ASCII blanks around it and one optional sign. nullopt when any piece fails.
inline std::optional<std::vector<int32_t>> referenceLevelFields(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  std::vector<int32_t> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    std::string_view piece = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
    // from_chars takes '-' but not '+', and must not see a second sign after the first.
    std::size_t firstDigit = 0;
    if (!piece.empty() && piece.front() == '+') {
      piece.remove_prefix(1);
    } else if (!piece.empty() && piece.front() == '-') {
      firstDigit = 1;
    }
    if (piece.size() <= firstDigit || piece[firstDigit] < '0' || piece[firstDigit] > '9')
      return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    fields.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

// Empty when every invariant holds, otherwise what broke.
inline std::string checkLevelString(std::string_view text) {
  const auto expected = referenceLevelFields(text);
  const bool shouldParse = !text.empty() && expected && expected->size() >= 2;
  try {
    const LevelModel model(text);
    if (!shouldParse) return "parsed a string the format rejects";
    if (model.getRowCount() != (*expected)[0]) return "row count differs from the first field";
    if (model.getColumnCount() != (*expected)[1])
      return "column count differs from the second field";
    const std::vector<int32_t> cells(expected->begin() + 2, expected->end());
    if (model.GetDiscIndex() != cells) return "cells differ from the fields after the second";
  } catch (const std::out_of_range& e) {
    // Only a string that ends before the column count may fail this way.
    if (expected && expected->size() >= 2)
      return std::string("out_of_range for a well-formed string: ") + e.what();
    if (!text.empty() && text.find(',') != std::string_view::npos)
      return "out_of_range for a string with two fields";
  } catch (const std::invalid_argument& e) {
    if (shouldParse) return std::string("invalid_argument for a well-formed string: ") + e.what();
    if (text.empty()) return "invalid_argument for the empty string";
    if (text.find(',') == std::string_view::npos && expected)
      return "invalid_argument for a well-formed single field";
    // The message quotes at most 40 bytes of the bad piece, each at most 4 characters
    // (\xNN), so a megabyte of input never becomes a megabyte of log line.
    if (std::string_view(e.what()).size() > 300) return "error message longer than 300 bytes";
  } catch (const std::exception& e) {
    return std::string("unexpected exception: ") + e.what();
  } catch (...) {
    return "unexpected non-standard exception";
  }
  return "";
}

}  // namespace pivora::fuzz
