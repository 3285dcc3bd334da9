// The head's hit-point total, the removal of destroyed carriages, push-backs,
// the strike at the end, the death sequence and recycling.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/util/保留副本.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/config_enums.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {
const char* 原因名(回退原因 r) {
  switch (r) {
    case 回退原因::龙子弹死亡: return "龙子弹死亡";
    case 回退原因::龙攻击死亡: return "龙攻击死亡";
    case 回退原因::龙攻击盾抵消: return "龙攻击盾抵消";
    case 回退原因::龙攻击未死: return "龙攻击未死";
    case 回退原因::击退子弹触发: return "击退子弹触发";
    case 回退原因::主角技能: return "主角技能";
  }
  // Reached for a value outside the listed enumerators.
  return "";
}
}  // namespace

std::vector<车厢接口*> 龙头::接口实现::龙龙车厢() const {
  std::vector<车厢接口*> out;
  for (车厢* c : self->龙龙车厢) out.push_back(c->接口());
  return out;
}

void 龙头::实际扣血(int i, Base武器*) {
  // The loss is booked before the checks below, so it counts even when skills are held back. The
  // share lost drives the rolls: 900 left of 1200 gives 0.25.
  Cur血量 -= i;
  if (!发射子弹 || 恐惧) return;
  // A dragon without hit points has lost nothing of them.
  const float h = 总血量 > 0 ? static_cast<float>(总血量 - Cur血量) / static_cast<float>(总血量) : 0.f;
  // The walk runs over a copy, as a skill may reach back into the head.
  eng::保留副本<龙技能随机参数> copy(技能参数.begin(), 技能参数.end());
  const std::vector<龙技能随机参数>& triggers = copy.items();
  for (const auto& t : triggers) {
    if (禁止狂暴 && t.武器 == 武器枚举::龙狂暴加速) continue;
    if (t.随机触发(h)) t.执行(*this);
  }
}

void 龙头::移除车厢(车厢* who) {
  if (!who) return;
  // Must be asked before the erase, while the carriage's segments are still in the train.
  小怪列车* back = who->最后一辆车();
  const bool wasBack = back && back->下辆车 == nullptr;
  all列车s.erase(std::remove_if(all列车s.begin(), all列车s.end(),
                                [who](const 小怪列车* s) { return s->车厢归属 == who; }),
                 all列车s.end());
  // Closes the gap from the back forwards by capping the spacing at 列车隔几帧. With 10 and segments
  // left at 0, 10, 40 and 50, they end at 0, 10, 20 and 30, and the head at 40. Segments closer
  // together than that keep their Index.
  if (!all列车s.empty()) {
    小怪列车* last = all列车s.back();
    last->下辆车 = nullptr;
    float b = wasBack ? 0.f : last->Index;
    for (size_t k = all列车s.size() - 1; k-- > 0;) {
      小怪列车* s = all列车s[k];
      if (s->Index - b >= static_cast<float>(列车隔几帧)) {
        b += static_cast<float>(列车隔几帧);
        s->Index = b;
      }
    }
    龙头Index = b + static_cast<float>(列车隔几帧);
  } else {
    龙头Index = 0;
  }
  龙龙车厢.erase(std::remove(龙龙车厢.begin(), 龙龙车厢.end(), who), 龙龙车厢.end());
  // Drops the pointer so that it cannot outlive the carriage's membership in the train.
  if (cur车厢 == who) cur车厢 = nullptr;
  // An empty train counts as dead once generation has finished; before that, more segments may
  // follow. Set全部生成 makes the same check for a train emptied earlier.
  if (小怪数量() == 0 && 全部生成) {
    if (不是屎壳郎) 开始移动 = false;
    if (战场管理* b = 战场()) b->龙死亡(this);
  } else if (到达地点miss攻击待在原地) {
    // The removal may have pulled the train back from the end, so a waiting dragon has to walk up
    // again.
    开始移动 = true;
  }
}

void 龙头::Set全部生成() {
  全部生成 = true;
  if (小怪数量() == 0) {
    if (不是屎壳郎) 开始移动 = false;
    if (战场管理* b = 战场()) b->龙死亡(this);
  }
}

void 龙头::击退(回退原因 原因, int 指定距离) {
  int distance = 指定距离;
  if (原因 != 回退原因::击退子弹触发 && 原因 != 回退原因::主角技能) {
    // For these reasons the passed distance is ignored. A reason missing from the list cancels the
    // push-back, sound and log included.
    auto it = std::find_if(回退单位List.begin(), 回退单位List.end(), [原因](const auto& e) { return e.t1 == 原因; });
    if (it == 回退单位List.end()) return;
    distance = it->t2;
  }
  // The head stops at the path start, and the segments lose the same amount to keep their spacing.
  // With the head at 30 and a distance of 50, all move by 30, so a segment at 10 goes to -20.
  const float d = std::min(龙头Index, static_cast<float>(distance));
  for (小怪列车* s : all列车s) s->Index -= d;
  龙头Index = std::max(0.f, 龙头Index - d);
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("龙退回");
  正在被回退 = true;
  if (auto* log = 战斗日志::当前())
    log->记录("push_back", {{"dragon", 龙Id}, {"slot", 第n条龙}, {"reason", 原因名(原因)}, {"distance", 战斗日志::数(d)}});
}

void 龙头::复活回退(bool die) {
  回退原因 reason = 回退原因::龙攻击未死;
  if (die) {
    战场管理* b = 战场();
    Player* hero = b ? b->主角.Get(b) : nullptr;
    reason = hero && hero->凶手 ? 回退原因::龙子弹死亡 : 回退原因::龙攻击死亡;
  }
  // The 0 is a placeholder: the reasons chosen here take their distance from 回退单位List.
  击退(reason, 0);
  开始移动 = true;
}

void 龙头::miss攻击等待() {
  击退(回退原因::龙攻击盾抵消, 0);
  // Arms 检查并再次攻击, which does nothing without this flag.
  到达地点miss攻击待在原地 = true;
  开始移动 = true;
}

void 龙头::检查并再次攻击() {
  if (!到达地点miss攻击待在原地 || all列车s.empty()) return;
  // The front segment has to reach the last sample: with 1000 samples, Index 999. Movement stops
  // before the battlefield is told of the arrival.
  if (all列车s.front()->Index >= static_cast<float>(丧心病狂所有坐标.size()) - 1) {
    开始移动 = false;
    if (战场管理* b = 战场()) b->龙头到位(this);
  }
}

eng::CanvasGroup* 龙头::淡出组() {
  eng::GameObject* parent = gameObject()->parent();
  if (!parent) return nullptr;
  eng::CanvasGroup* g = parent->GetComponent<eng::CanvasGroup>();
  return g ? g : parent->AddComponent<eng::CanvasGroup>();
}

void 龙头::Play动画死亡(std::function<void()> call) {
  if (eng::GameObject* stun = 眩晕动画.Get(this)) stun->SetActive(false);
  // The end runs exactly once, whichever way the sequence goes.
  auto ended = std::make_shared<bool>(false);
  std::function<void()> finish = [ended, call] {
    if (*ended) return;
    *ended = true;
    if (call) call();
  };
  if (all列车s.empty()) {
    继续动画死亡(finish);
    return;
  }
  const int n = static_cast<int>(丧心病狂所有坐标.size());
  // The rearmost segment stays where it is displayed and the others line up ahead of it. From 37.6
  // with an interval of 10, a train of three gets samples 37, 47 and 57, and the head image 67.
  // Targets outside the path are not animated, but still count in the spacing.
  int a = static_cast<int>(std::trunc(all列车s.back()->curIndex));
  for (size_t k = all列车s.size() - 1; k-- > 0;) {
    a += 列车隔几帧;
    if (a >= 0 && a < n) {
      小怪列车* s = all列车s[k];
      const eng::Vec2 to = 战场坐标::到局部(s->gameObject(), 丧心病狂所有坐标[static_cast<size_t>(a)].Pos);
      eng::DOLocalMove(s->transform(), to, 龙缩回时间);
    }
  }
  const int h = a + 列车隔几帧;
  eng::Image* image = 龙头形象.Get(this);
  if (h >= 0 && h < n && image) {
    // The head may be destroyed before the tween ends; the reference then tests false and the
    // caller is still notified.
    eng::Ref<龙头> self(this);
    const eng::Vec2 to = 战场坐标::到局部(image->gameObject(), 丧心病狂所有坐标[static_cast<size_t>(h)].Pos);
    eng::DOLocalMove(image->transform(), to, 龙缩回时间).OnComplete([self, finish] {
      if (self) {
        self->继续动画死亡(finish);
      } else {
        finish();
      }
    });
  } else {
    // Too near the end of the path to close up: the fade still follows.
    继续动画死亡(finish);
  }
}

void 龙头::继续动画死亡(std::function<void()> call) {
  eng::CanvasGroup* group = 淡出组();
  if (有动画形象()) Common::骨骼动画(*龙头动作2d.Get(this), 不是屎壳郎 ? "die" : "zha_qiu", 0, false);
  eng::Sequence seq = eng::Sequence::Create();
  // With the default times the callback comes after 1 + 0.1 seconds; without a fade group the fade
  // is left out and it comes after 1. The log entry below is written at the start of the sequence.
  seq.AppendInterval(渐变消失时间);
  if (group) seq.Append(eng::DOFade(*group, 0.f, 龙尾消失));
  seq.AppendCallback([call] {
    if (call) call();
  });
  if (auto* log = 战斗日志::当前()) log->记录("death", {{"what", "dragon"}, {"dragon", 龙Id}, {"slot", 第n条龙}});
}

void 龙头::测试死亡() {
  // An earlier run leaves the group faded to 0, which would hide this one.
  if (eng::CanvasGroup* group = 淡出组()) group->set_alpha(1);
  Play动画死亡(nullptr);
}

void 龙头::回收() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (auto* log = 战斗日志::当前()) log->记录("recycle", {{"what", "dragon"}, {"dragon", 龙Id}, {"slot", 第n条龙}});
  // The set goes back under the 路径详情 name, so that string must still be the one it was taken with.
  if (龙路径集合* set = 路径详情Obj.Get()) pool->F回收(路径详情, set->gameObject(), false);
  路径详情Obj = nullptr;
  for (车厢* c : 龙龙车厢) c->回收车厢龙头发起();
  龙龙车厢.clear();
  清除所有buff();
  cur车厢 = nullptr;
  for (小怪列车* s : all列车s) s->回收();
  all列车s.clear();
  丧心病狂所有坐标.clear();
  // Both indices point into the samples just cleared, so they restart together.
  龙头Index = cur龙头Index = 0;
  有事件的路径.clear();
  重回事件.clear();
  开场事件执行.clear();
  开场事件重回.clear();
  // A head taken again must not start afraid, banned or protected.
  恐惧 = false;
  发射子弹 = true;
  禁止狂暴 = false;
  冻结保护 = false;
  冻结击退保护 = false;
  cur保护时间 = 0;
  正在被回退 = false;
  回退完成 = nullptr;
  // Listeners and the beetle's blown state belong to this life only.
  龙头状态改变 = nullptr;
  屎爆炸了 = false;
  龙头速度计算.clear();
  // The dragon's anchor is seen again by the next dragon of its slot.
  if (eng::GameObject* parent = gameObject()->parent())
    if (auto* group = parent->GetComponent<eng::CanvasGroup>()) group->set_alpha(1);
  // A beetle goes back to the pool it came from, never to the dragons'.
  if (!测试龙行为) pool->F回收(不是屎壳郎 ? "龙头" : "屎壳郎", gameObject(), true);
  if (跟着龙尾) {
    跟着龙尾->回收();
    跟着龙尾 = nullptr;
  }
  // Also empties the lists that 触发武器 indexes, so old skill slots do not carry over.
  回收武器();
  transform().set_position({20, 20});
  // Pending recolourings hold raw pointers to segments that have already been recycled.
  变身任务.clear();
}
