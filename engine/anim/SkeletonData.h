#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AssetRef.h"
#include "engine/core/Vec2.h"
#include "engine/json/Json.h"

namespace eng {

// A named moment of an animation; its values are free for the game.
struct SkeletonEvent {
  std::string name;
  float time = 0.f;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

// One animation of a skeleton: its name, length in seconds and events
// (sorted by time, each within [0, duration]).
struct SkeletonClip {
  std::string name;
  float duration = 0.f;
  std::vector<SkeletonEvent> events;
};

// Skeleton data standing in for exported skeletal animation: the animation
// list, the skins and the drawing size (pixels, 100 per world unit). Read
// from data/skeletons/<name>.json:
//   {"animations": {"idle": {"duration": 1.0,
//                            "events": [{"time": 0.5, "name": "hit",
//                                        "int": 1, "float": 0.5, "string": "x"}]}},
//    "skins": ["default", "red"], "size": [200, 150]}
// The skin "default" always exists. Immutable once loaded; components share
// it.
class SkeletonData {
 public:
  // Loaded once per context and kept; null (logged once) when missing or
  // invalid.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  // Builds from a description; null with the reason.
  static std::shared_ptr<SkeletonData> FromJson(const Json& desc, std::string name, std::string& error);

  const std::string& name() const { return name_; }
  const std::vector<SkeletonClip>& animations() const { return animations_; }
  const SkeletonClip* FindAnimation(std::string_view name) const;
  bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
  const std::vector<std::string>& skins() const { return skins_; }
  bool HasSkin(std::string_view name) const;
  Vec2 size() const { return size_; }

 private:
  std::string name_;
  std::vector<SkeletonClip> animations_;
  std::vector<std::string> skins_;
  Vec2 size_{100.f, 100.f};
};

// The skeleton data a component uses; a name in templates.
using SkeletonDataAsset = AssetRef<SkeletonData>;

}  // namespace eng
