#pragma once

#include <memory>
#include <string>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace eng
struct 龙Data;

// One dragon's portrait, element and attack, as the battle screens show it
// at a level's start, in the intro and the slot machine, and animate it
// when the dragon's element changes. The parts are set on the template;
// the attack parts may be missing.
class 龙头像和属性 : public eng::Component {
  ENG_COMPONENT(龙头像和属性)

 public:
  龙头像和属性() = default;
  龙头像和属性(const 龙头像和属性& o);

  场景引用<eng::Image> 龙头图标;
  场景引用<eng::Text> 龙当前属性;
  场景引用<eng::Text> attack;
  场景引用<eng::GameObject> ShowAttack;

  // Portrait, element text (as given, untranslated) and attack; the attack
  // shows on normal levels only (while a battlefield runs).
  void SetUp(const eng::Sprite* 头像, const std::string& 属性, int atk);
  // Loads d's portrait, then SetUp with d's element name and attack; the
  // widget stays hidden meanwhile. Nothing when the widget is not active.
  eng::Task<> asyncSetUp(std::shared_ptr<龙Data> d);
  // Shrinks away in 0.5 s, takes the new element text, grows back in 0.5 s.
  void 动画换属性(const std::string& 属性);
};

ENG_FIELDS(龙头像和属性, 龙头图标, 龙当前属性, attack, ShowAttack)
