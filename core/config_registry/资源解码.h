#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace kAB {

// How an asset's bytes become a T. Types with a static
// 从Json(const Json&, const std::string& assetName, std::string& error)
// (the tables) are read from the asset's JSON; std::string takes the text.
template <class T>
struct 资源解码 {
  static std::shared_ptr<T> 解码(std::string_view text, const std::string& assetName, std::string& error) {
    if constexpr (requires(const eng::Json& j, const std::string& n, std::string& e) { T::从Json(j, n, e); }) {
      auto j = eng::ParseJson(text, &error);
      if (!j) return nullptr;
      return T::从Json(*j, assetName, error);
    } else {
      static_assert(std::is_same_v<T, std::string>, "no decoder for this asset type");
      return std::make_shared<std::string>(text);
    }
  }

  // The decoded asset; an asset that does not read as a T is logged with
  // the bundle and asset name and fails.
  static std::shared_ptr<T> 解码或失败(std::string_view text, const std::string& bundleName,
                                      const std::string& assetName) {
    std::string why;
    std::shared_ptr<T> value = 解码(text, assetName, why);
    if (!value) {
      const std::string where = bundleName + "/" + assetName;
      eng::Log::Error("资源无法读取 " + where + ": " + why);
      throw std::runtime_error("资源无法读取 " + where + ": " + why);
    }
    return value;
  }
};

}  // namespace kAB
