// Parsing of the level string into a LevelModel .
#include "puzzle/LevelModel.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace pivora {
namespace {

// The blanks allowed around a field: ASCII white space (tab, line feed, vertical tab, form
// feed, carriage return, space). Nothing locale-dependent, so every byte string reads alike.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The piece as it may appear in a message: printable ASCII kept, other bytes as \xNN,
// and cut short so that a fuzzed megabyte does not end up in a log line.
std::string quotePiece(std::string_view piece) {
  constexpr std::size_t kMaxShown = 40;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  const std::size_t shown = piece.size() < kMaxShown ? piece.size() : kMaxShown;
  for (std::size_t i = 0; i < shown; ++i) {
    const auto byte = static_cast<unsigned char>(piece[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  if (shown < piece.size()) {
    out += "...";
  }
  out += '"';
  return out;
}

[[noreturn]] void failPiece(std::size_t fieldNumber, std::string_view piece, const char* why) {
  throw std::invalid_argument("level string: field " + std::to_string(fieldNumber) + " " +
                              quotePiece(piece) + " " + why);
}

// Reads one piece as a 32-bit decimal integer: blanks, an optional sign, at least one digit,
// blanks. fieldNumber (1-based) only serves the message.
int32_t readField(std::string_view piece, std::size_t fieldNumber) {
  std::size_t pos = 0;
  const std::size_t end = piece.size();
  while (pos < end && isBlank(piece[pos])) {
    ++pos;
  }
  if (pos == end) {
    failPiece(fieldNumber, piece, "is empty, a decimal integer is needed");
  }
  bool negative = false;
  if (piece[pos] == '+' || piece[pos] == '-') {
    negative = piece[pos] == '-';
    ++pos;
  }
  // The magnitude may reach 2^31 for the negative limit; int64 holds it, and the loop stops
  // before it could grow past that.
  constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  std::size_t digits = 0;
  bool tooLarge = false;
  while (pos < end && piece[pos] >= '0' && piece[pos] <= '9') {
    if (!tooLarge) {
      magnitude = magnitude * 10 + (piece[pos] - '0');
      tooLarge = magnitude > kLimit;
    }
    ++digits;
    ++pos;
  }
  while (pos < end && isBlank(piece[pos])) {
    ++pos;
  }
  if (digits == 0 || pos != end) {
    failPiece(fieldNumber, piece, "is not a decimal integer");
  }
  if (tooLarge || (!negative && magnitude == kLimit)) {
    failPiece(fieldNumber, piece, "is outside the 32-bit integer range");
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

LevelModel::LevelModel(std::string_view levelData) {
  // The empty string holds no field at all, so it fails as a missing field; any other string
  // is read piece by piece, and the first piece that fails decides the error.
  if (levelData.empty()) {
    throw std::out_of_range("level string is empty: the row and column counts are missing");
  }
  std::size_t fieldNumber = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = levelData.find(',', start);
    const std::size_t stop = comma == std::string_view::npos ? levelData.size() : comma;
    const int32_t value = readField(levelData.substr(start, stop - start), ++fieldNumber);
    if (fieldNumber == 1) {
      rowCount = value;
    } else if (fieldNumber == 2) {
      columnCount = value;
    } else {
      discIndex.push_back(value);
    }
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  if (fieldNumber < 2) {
    throw std::out_of_range("level string has one field only: the column count is missing");
  }
}

}  // namespace pivora
