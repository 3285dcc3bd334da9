/*
 * Turns a wheel result into timed volleys and lays out the bullets of one volley around the hero.
 * 发射副本2子弹 starts 轮盘过程, which picks the row width, stores the count in 下轮定数_ and calls 主觉发射子弹有连发
 * for a volley. The bullets that arrive feed 发射间隔, which sets the next wait.
 */
#include "weapons/families1/副本2手枪.h"

#include "battle/hero/Player.h"
#include "battle/weapon/子弹.h"
#include "battle/weapon/武器工厂.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"

namespace {
const 武器工厂::注册器 k注册(55, [] { return std::make_unique<副本2手枪>(); });
}  // namespace

void 副本2手枪::主觉发射子弹有连发() {
  主角发射子弹(false, [this](子弹* b) {
    if (!武器状态) {
      b->销毁();
      return;
    }
    发射间隔 = b->发射间隔;
  }).Forget();
}

const std::string& 副本2手枪::Get子弹路径() const {
  static const std::string k路径 = "武器/多颗子弹/副本2手枪子弹";
  return k路径;
}

void 副本2手枪::整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间距) {
  if (!主人) return;
  eng::GameObject* layer = 子弹层级 ? 子弹层级->gameObject() : nullptr;
  const float n = static_cast<float>(子弹集合.size());
  for (size_t i = 0; i < 子弹集合.size(); ++i) {
    eng::Transform* t = 子弹集合[i];
    if (!t) continue;
    t->gameObject()->SetParent(主人->gameObject(), true);
    // Centres the set on 0.1: three bullets 0.4 apart sit at -0.3, 0.1 and 0.5, in the hero's
    // space because the hero is the parent here.
    t->set_localPosition({0, static_cast<float>(i) * 间距 - (n - 1) * 间距 / 2 + 0.1f});
    if (layer) t->gameObject()->SetParent(layer, true);
  }
}

eng::Task<> 副本2手枪::发射副本2子弹(int 子弹Level, std::function<void()> 手动控制移动) {
  eng::Task<> t = 轮盘过程(this, 子弹Level, std::move(手动控制移动));
  // Ties the running task to 齐射寿命(), since the coroutine uses self after its waits.
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 副本2手枪::轮盘过程(副本2手枪* self, int 子弹Level, std::function<void()> 手动控制移动) {
  int rows = self->固定一次发射数量;
  for (size_t i = 0; i < self->子弹排数.size(); ++i)
    if (self->子弹排数[i] > 子弹Level) {
      rows = static_cast<int>(i) + 1;
      self->固定一次发射数量 = rows;
      break;
    }
  int volleys = 子弹Level, rest = 0;
  // With the default thresholds, level 65 gives 3 rows: 21 volleys and a rest of 2 for the last
  // one.
  if (rows > 1) {
    volleys = 子弹Level / rows;
    rest = 子弹Level % rows;
  }
  // Each volley takes its count as it starts: it fires only after the
  // attack animation, when the rest of the result may have set another.
  for (int v = 0; v < volleys; ++v) {
    self->下轮定数_ = self->一次发射数量();
    self->主觉发射子弹有连发();
    if (v + 1 < volleys) {
      eng::Task<> w = Common::异步等待(self->发射间隔);
      co_await w;
    }
  }
  if (rest > 0) {
    self->固定一次发射数量 = rest;
    eng::Task<> w = Common::异步等待(self->发射间隔);
    co_await w;
    self->下轮定数_ = self->一次发射数量();
    self->主觉发射子弹有连发();
  }
  if (手动控制移动) 手动控制移动();
}
