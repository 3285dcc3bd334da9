#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"

namespace 启动::kAB {

// Where the data bundles and the client version table live: on the device
// (GuGeAB), in the editor (EditorAB) or nowhere (TestEditor, the demo).
class IGameAB {
 public:
  virtual ~IGameAB() = default;
  // The bundle saved on the device, or null when there is none (or it does
  // not load).
  virtual eng::Task<eng::BundlePtr> GetLocalBundle(std::string name) = 0;
  // Stores the bundle's bytes and the whole client version table; false
  // (logged) when the bytes could not be stored, in which case the table is
  // not stored either.
  virtual bool SaveBundle(const std::string& name, std::span<const uint8_t> bundle,
                          const std::map<std::string, int>& v) = 0;
  // The stored client version table as JSON text; "" when there is none.
  virtual std::string GetClientCache(const std::string& key) = 0;
  // Base address of the bundles on the content server ("" when unknown).
  virtual std::string AbPath() const = 0;
  // Address of the server's version table ("" when unknown).
  virtual std::string UrlVersion() const = 0;
};

}  // namespace 启动::kAB
