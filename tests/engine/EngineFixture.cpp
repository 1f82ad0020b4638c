// Temp folders and small file helpers of the runtime tests.
#include "EngineFixture.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace enginetest {

// mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated copy,
// and the real path is read back from that buffer.
TempDir::TempDir() {
  std::string tmpl = std::filesystem::temp_directory_path().string() + "/pivora-enginetest-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

// The error_code overloads report failures through ec, which is ignored, so cleanup trouble does
// not throw out of the destructor.
TempDir::~TempDir() {
  std::error_code ec;
  // Permission bits set by a test must not keep the folder from going.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> listDir(const std::string& path) {
  std::vector<std::string> out;
  std::error_code ec;
  // With ec, a folder that cannot be opened yields an empty list.
  for (const auto& e : std::filesystem::directory_iterator(path, ec))
    out.push_back(e.path().filename().string());
  // Directory iteration order is unspecified.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace enginetest
