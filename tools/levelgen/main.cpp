// pivora-levelgen: writes the source of src/assets/LevelCatalogue.cpp from the generator.
//   pivora-levelgen            the source to standard output
//   pivora-levelgen PATH       the source to the file PATH (replaced as a whole)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "levelgen/lib/LevelGenerator.h"

namespace {

// Writes beside the target and renames over it, so a failed run leaves the old file whole.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::cerr << "pivora-levelgen: cannot write " << temporary << "\n";
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::cerr << "pivora-levelgen: cannot replace " << path << ": " << error.message() << "\n";
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: pivora-levelgen [OUTPUT.cpp]\n";
    return 2;
  }
  try {
    const std::string source =
        pivora::levelgen::catalogueSource(pivora::levelgen::generateCatalogue());
    if (argc == 2) {
      return writeFile(argv[1], source) ? 0 : 1;
    }
    std::cout << source;
    std::cout.flush();
    return std::cout ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "pivora-levelgen: " << error.what() << "\n";
    return 1;
  }
}
