#pragma once

#include <string>
#include <utility>

namespace eng {
struct Sprite;
}

namespace cfg {

// A picture by sprite key through the engine's sprite lookup, drawing the
// placeholder of the placeholder table (占位图片) when no art has the key.
// Null for an unknown key; `warn` lets the lookup log it.
const eng::Sprite* 查找图片(const std::string& key, bool warn = true);

// A picture of a table row, named by its sprite key and resolved through the
// engine's sprite lookup on first use. An empty key is no picture.
class SpriteRef {
 public:
  SpriteRef() = default;
  explicit SpriteRef(std::string key) : key_(std::move(key)) {}

  const std::string& key() const { return key_; }
  bool empty() const { return key_.empty(); }
  // Null for no key, or for a key the lookup does not know yet (the lookup's
  // warning is logged once).
  const eng::Sprite* get() const;
  explicit operator bool() const { return get() != nullptr; }
  // A picture loaded at run time (from an art bundle) takes the place of the key's.
  void Set(const eng::Sprite* sprite);

 private:
  std::string key_;
  mutable const eng::Sprite* sprite_ = nullptr;
  mutable bool warned_ = false;
};

}  // namespace cfg
