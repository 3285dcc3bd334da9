#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class BaseBuff;
class 小怪列车;

// Effect visuals: pooled copies of a template under a key (the effect's key
// followed by "特效", the poison's "毒剑中毒特效"), parented under the
// battlefield's effect node for that key. The built-in templates (placeholder
// art) live at "特效/" + pool key.
class Buff特效 {
 public:
  // A copy of the template from the pool under key; null without a template.
  static eng::GameObject* 取(const std::string& key, const eng::GameObject* 模板);
  // Back to the pool under key (moved to its holding place with 转移阵地).
  static void 还(const std::string& key, eng::GameObject* o, bool 转移阵地);
  // The visual of an effect that just joined its carriage: it follows the
  // first segment with a rider (目标小怪), registered in that segment's
  // map under the effect's key; when that segment already shows one of the
  // key, or none carries a rider, the copy goes straight back (目标小怪
  // kept for the first case) and the effect keeps no visual.
  static void 挂到车厢(const BaseBuff& b, eng::Ref<eng::GameObject>& 特效, const std::string& poolKey, bool 转移阵地,
                       小怪列车*& 目标小怪);
  // The visual of an ending effect: off its segment's map (when it is the
  // one registered there) and back to the pool, once.
  static void 收回(const BaseBuff& b, eng::Ref<eng::GameObject>& 特效, const std::string& poolKey, bool 转移阵地,
                   小怪列车* 目标小怪);
  // The built-in template of a pool key; null when there is none.
  static const eng::GameObject* 模板(const std::string& key);
  // The pool key of an effect's own visual (its key followed by "特效"),
  // and a key kept as it is: one text per key for the whole run (the
  // effect kinds are a few dozen), so the effects made on every blow build
  // none, and the reference they keep stays good past their world.
  static const std::string& 特效键(const std::string& buff名);
  static const std::string& 常驻(const std::string& key);
};
