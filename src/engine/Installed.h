// A table of named entries the game hands the runtime once at start, for the backends to use.
#pragma once

#include <span>
#include <string_view>

namespace pivora {

// `Entry` has a `name`. The table must outlive its use (a static table of the game's).
template <class Entry>
class Installed {
 public:
  static void install(std::span<const Entry> table) { table_ = table; }
  static std::span<const Entry> all() { return table_; }
  // The installed entry of that name; nullptr when there is none.
  static const Entry* find(std::string_view name) {
    for (const Entry& entry : table_)
      if (entry.name == name) return &entry;
    return nullptr;
  }

 private:
  static inline std::span<const Entry> table_;
};

}  // namespace pivora
