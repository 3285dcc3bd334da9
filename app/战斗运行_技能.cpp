#include "app/战斗运行_技能.h"

#include "battle/hero/Player.h"
#include "battle/weapon/保安技能工厂.h"
#include "battle/weapon/保安武器.h"
#include "battle/战场管理.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"

bool 战斗运行技能::已知(const std::string& 名字) { return 保安技能工厂::创建(名字) != nullptr; }

bool 战斗运行技能::使用(const std::string& 名字) {
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  if (!hero) return false;
  for (保安武器* s : hero->主动技能)
    if (s && s->技能名() == 名字) {
      s->动画执行(nullptr, true);
      return true;
    }
  eng::Log::Info("没有保安技能: " + 名字);
  return false;
}

void 战斗运行技能::每帧() {
  if (下一个_ >= 名字_.size()) return;
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  // Before the intro is over the hero holds no skills yet.
  if (!hero || hero->主动技能.empty()) return;
  const auto& t = eng::Context::Current().time();
  计时_ += t.deltaTime();
  if (计时_ < k间隔) return;
  计时_ -= k间隔;
  使用(名字_[下一个_++]);
}
