#pragma once

#include <string>

namespace M1 {

// Gathers the record saves of one change that must reach storage whole (a
// reward grant with its guard, a task claim with its reward): while a scope
// is open, a record's save keeps its text in memory, and when the outermost
// scope closes every gathered record is written in one transaction of the
// stored settings. A process killed at any moment thus leaves either every
// record as it was before the change or every one after it.
//
// Scopes nest; only the outermost one writes. A record read from storage
// while a scope is open sees the text gathered for it.
class 存档合并 {
 public:
  存档合并();
  ~存档合并();
  存档合并(const 存档合并&) = delete;
  存档合并& operator=(const 存档合并&) = delete;

  // Whether a scope is open in the current world.
  static bool 进行中();
};

namespace detail {
// Keeps the text for the open scope; false when no scope is open.
bool 合并写入(const std::string& key, const std::string& text);
// The text gathered for the key in the open scope; false when there is none.
bool 合并读取(const std::string& key, std::string& text);
}  // namespace detail

}  // namespace M1
