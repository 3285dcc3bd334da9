#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;

// Reading the interface as the player sees it, by object paths
// ("Canvas/Window/确定按钮"): for tools, diagnostics and screen tests.
class UiQuery {
 public:
  // A path of names from a root object, or the tail of one; a name also
  // matches its "(Clone)" copy, and an object named after its template path
  // ("Window/主界面") answers to its last part. Inactive objects are found
  // too. A leading
  // "/" insists on a root; "//" stands for any depth ("Canvas//确定按钮" is
  // a 确定按钮 anywhere below a Canvas).
  static GameObject* Find(std::string_view path);
  static std::string PathOf(const GameObject* g);

  static bool IsActive(const GameObject* g);
  // The object's Text, else the first active Text below it ("" without).
  static std::string TextOf(const GameObject* g);
  // Key of the object's Image sprite ("" without).
  static std::string SpriteKeyOf(const GameObject* g);
  // Colour alpha × renderer alpha × canvas groups of the object's graphic;
  // the canvas groups alone for an object without one.
  static float AlphaOf(const GameObject* g);
  static Vec2 ScaleOf(const GameObject* g);
  // The rectangle's centre on screen (screen points, y up).
  static Vec2 ScreenCenterOf(const GameObject* g);
  static Rect ScreenRectOf(const GameObject* g);
  // Whether a press at the object's centre would reach it (or something
  // below it in the hierarchy) rather than an element on top.
  static bool IsReachable(const GameObject* g);
};

}  // namespace eng
