/*
 * Fires volleys of balls, keeps the whirlwind ball coming back and sends out the shock wave. The
 * tick starts a volley as a coroutine, and 发射子弹中 blocks further ones while it waits for the hero's
 * attack animation. At its end the volley arranges its balls and calls 连发, which may shorten the
 * next cooldown for a burst. Both coroutines are bound to the weapon's volley lifetime and hold
 * the hero by reference, as it may go during a wait. Talents change the fields these steps read.
 */
#include "weapons/families1/篮球.h"

#include <memory>

#include "battle/buff/火焰Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "weapons/families1/旋风篮球.h"
#include "weapons/families1/无双剑气.h"
#include "weapons/families1/篮球子弹.h"

namespace {
const 武器工厂::注册器 k注册(1100, [] { return std::make_unique<篮球>(); });
}  // namespace

void 篮球::发射子弹() {
  Base武器::发射子弹();
  // This call does not restart the cooldown; the volley itself sets cur冷却 to 0 when it creates a
  // ball.
  if (!发射子弹中) Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, false);
  // The whirlwind's cooldown runs only while its last ball is destroyed, so two never overlap
  // through this path.
  if (旋风篮球 && 旋风qiu && 旋风qiu->Is销毁() && 旋风篮球冷却 > 0)
    Common::冷却触发事件(旋风篮球冷却, cur旋风篮球, [this] { 发射旋风篮球(); }, true);
}

void 篮球::Init(Player* p, int 武器ID) { Base武器::Init(p, 武器ID); }

void 篮球::主觉发射子弹有连发() { 主角发射子弹(触发连发).Forget(); }

std::string 篮球::Get子弹路径() const { return 火焰篮球 ? "武器/篮球/篮球火焰子弹" : "武器/篮球/篮球子弹"; }

std::string 篮球::Get旋风子弹路径() const { return 火焰篮球 ? "武器/篮球/旋风火焰篮球" : "武器/篮球/旋风篮球"; }

eng::Task<> 篮球::主角发射子弹(bool b) {
  发射子弹中 = true;
  eng::Task<> t = 发射过程(this, eng::Ref<Player>(主人), b);
  // The volley ends with its weapon (and so with its hero, who owns it).
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 篮球::发射过程(篮球* self, eng::Ref<Player> hero, bool b) {
  // Taken before the wait: a fire talent learnt during the animation changes the balls of the next
  // volley, not this one.
  const std::string path = self->Get子弹路径();
  // A burst volley skips the attack animation and its delay.
  if (b) {
    self->触发连发 = false;
  } else {
    if (hero) hero->动画攻击(nullptr, true);
    const float wait = hero ? hero->动画延迟 : 0.f;
    if (wait > 0) {
      eng::Task<> w = Common::异步等待(wait);
      co_await w;
    }
  }
  if (!self->武器状态) co_return;
  std::vector<eng::Transform*> balls;
  for (int i = 0; i < self->一次发射数量(); ++i) {
    auto* ball = self->创建并初始化子弹<篮球子弹>(path, false);
    if (!ball) {
      // A failed ball keeps its slot as null, so the list stays as long as the shot count.
      balls.push_back(nullptr);
      continue;
    }
    self->不可继承子子弹词条(ball);
    ball->最终弹射(self->弹射次数Add);
    if (hero) ball->transform().set_position(hero->transform().position());
    self->cur冷却 = 0;
    self->连发冷却 = ball->子弹连发冷却;
    balls.push_back(&ball->transform());
  }
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"burst", b}, {"bullets", balls.size()}, {"path", path}});
  self->发射子弹中 = false;
  self->整理子弹(balls);
  // Must follow the loop, which sets cur冷却 to 0 and would undo the shortened cooldown.
  self->连发(self->词条(词条枚举::真气连发数量));
}

void 篮球::整理子弹(const std::vector<eng::Transform*>& 子弹集合) { 排成一排(子弹集合, 间距 * 100); }

void 篮球::连发(int time) {
  if (time <= 0) return;
  // With time 2, one normal volley is followed by two bursts: cur连发 goes 1, 2, then back to 0. A
  // cooldown of 2 s and a 连发冷却 of 0.25 start the counter at 1.75, leaving 0.25 s to wait.
  if (cur连发 < time) {
    ++cur连发;
    触发连发 = true;
    cur冷却 = 冷却() - 连发冷却;
  } else {
    cur连发 = 0;
  }
}

void 篮球::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  b->分裂数量 = 词条(词条枚举::真气分裂);
}

void 篮球::发射旋风篮球() {
  // The member 旋风篮球 hides the class of the same name, hence the leading colons.
  auto* ball = 创建并初始化子弹<::旋风篮球>(Get旋风子弹路径(), false);
  if (!ball) return;
  旋风qiu = eng::Ref<::旋风篮球>(ball);
  旋风篮球 = true;
  旋风篮球冷却 = ball->冷却时间;
  ball->攻击 = static_cast<int>(旋转伤害 * static_cast<float>(ball->攻击));
  if (主人) ball->transform().set_position(主人->transform().position());
}

void 篮球::灼烧(子弹* b, 车厢* 车, const eng::GameObject* 火焰特效, float 火焰伤害间隔) const {
  if (!火焰篮球 || !b || !车 || 车->死亡()) return;
  const auto damage = static_cast<std::int32_t>(灼烧伤害 * static_cast<float>(b->攻击));
  // A burning carriage has its burn renewed with this ball's damage, so burns do not stack.
  if (车->收到的Buff.有Buff("篮球火焰")) {
    车->重置Buff<火焰Buff>("篮球火焰", [&](火焰Buff& e) {
      e.持续几秒 = 灼烧时间;
      e.伤害 = damage;
      e.间隔伤害 = 火焰伤害间隔;
      e.冷却重置();
    });
    return;
  }
  auto burn = BaseBuff::新<火焰Buff>("篮球火焰");
  burn->SetUp(灼烧时间, damage, 火焰伤害间隔, 车->check特效s("篮球火焰") ? nullptr : 火焰特效);
  车->AddBuff(burn);
}

eng::Task<> 篮球::一次性播放震荡波(int, int count) {
  eng::Task<> t = 震荡过程(this, eng::Ref<Player>(主人), count);
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 篮球::震荡过程(篮球* self, eng::Ref<Player> hero, int count) {
  std::vector<eng::Ref<eng::Image>> 目标;
  if (战场管理* field = 战场管理::GetInstance())
    for (龙头* head : field->all龙头)
      if (head)
        for (车厢* car : head->龙龙车厢)
          if (car)
            for (小怪列车* s : car->All小怪)
              if (s)
                if (eng::Image* look = s->动画形象.Get(s)) 目标.emplace_back(look);
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("篮球震荡波");
  const eng::Vec2 origin = hero ? hero->transform().position() : eng::Vec2{0, 0};
  auto& random = eng::Context::Current().random();
  for (int i = 0; i < count; ++i) {
    // Checked again for each sword-qi, since weapon, battlefield or hero may have gone during the
    // wait.
    if (!self->武器状态 || !战场管理::GetInstance() || !hero) co_return;
    auto* qi = self->创建并初始化子弹<无双剑气>(self->Get子弹震荡路径(), false);
    if (!qi) co_return;
    qi->Set射程(1);
    qi->transform().set_position(hero->transform().position());
    float heading = 0;
    eng::Image* pick = nullptr;
    // The list was gathered once at the start, so a picked segment may be gone by now; the heading
    // is then random within 60 either side of the hero's.
    if (!目标.empty()) pick = 目标[static_cast<size_t>(random.Range(0, static_cast<int>(目标.size())))].Get();
    if (pick) {
      heading = Common::朝向目标的角度(pick->transform().position(), origin);
    } else {
      const float z = hero->transform().localRotation();
      heading = random.Range(z - 60, z + 60);
    }
    qi->transform().set_localRotation(heading);
    eng::Task<> w = Common::异步等待(qi->发射间隔);
    co_await w;
  }
}

void 篮球::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  if (data.词条名字 == "篮球天赋1") {
    Common::字典添加或叠加(词条效果, 词条枚举::真气连发数量, data.参数3);
  } else if (data.词条名字 == "篮球天赋2") {
    弹射次数Add += data.参数3;
  } else if (data.词条名字 == "篮球天赋3") {
    火焰篮球 = true;
    灼烧时间 = static_cast<float>(data.参数2) / 100.f;
    灼烧伤害 = static_cast<float>(data.参数1) / 100.f;
  } else if (data.词条名字 == "主动技能") {
    一次性播放震荡波(0, data.参数3).Forget();
  }
  // Tested apart from the names above. 旋转伤害 is set first because the launch multiplies the ball's
  // attack by it at once.
  if (data.Id == 110009) {
    旋转伤害 = static_cast<float>(data.参数1) / 100.f;
    发射旋风篮球();
  }
}
