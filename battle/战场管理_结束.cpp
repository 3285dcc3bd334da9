// The battle's end and its moves between levels: the win flow, the hero's
// death and the defeat window, a head's strike, revive, restart, next
// level, the next level's resources and the way back to the main screen.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/体力弹窗接口.h"
#include "battle/neighbours/加载管理接口.h"
#include "battle/neighbours/失败界面接口.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/战场管理.h"
#include "battle/战场打点.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/neighbours/美术资源接口.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "net/neighbours/主界面接口.h"
#include "player/UserHelp.h"

namespace {

// The stored step of the role-feature tutorial ("Kavo引导" + 角色功能).
constexpr const char* k角色引导键 = "Kavo引导角色功能";
// The dungeon heroes' skeleton assets in the bundle "player".
constexpr const char* k副本1主角 = "副本1主角";
constexpr const char* k副本2主角 = "副本2主角";

// The other normal scene: a level there needs a scene switch.
bool 需要换场景(战场类型 type, const 关卡Data& N) {
  if (type == 战场类型::以下克上) return N.场景名 == "战斗环形";
  if (type == 战场类型::环形) return N.场景名 == "战斗";
  // Every other battle type answers false, and 下一关 then starts the level in the current scene.
  return false;
}

void 记录(const char* type, eng::Json fields) {
  // Without a current log the entry is dropped, so callers need no test of their own.
  if (auto* log = 战斗日志::当前()) log->记录(type, std::move(fields));
}

}  // namespace

关卡Data* 战场管理::下一关Of(const 关卡Data* L) {
  关卡配置* levels = 关卡配置::Instance();
  if (!L || !levels) return nullptr;
  // The next level is the first row of the following chapter with the same difficulty. Null means
  // there is none, which 下一关 treats as the last chapter.
  for (const auto& r : levels->Get章节3关(L->章节 + 1))
    if (r && r->难度 == L->难度) return r.get();
  return nullptr;
}

// ---- the win ----

eng::Task<> 战场管理::游戏胜利() {
  // The battlefield can be destroyed during the delay, so self is tested after the wait and again
  // after the settlement opens.
  eng::Ref<战场管理> self(this);
  try {
    eng::Log::Info("游戏胜利");
    记录("win", {{"level", CurLevel}, {"kills", 车厢击杀数量}});
    // The level is won whatever panel is open: a chest's panel closes, and the
    // pause the battle took for it goes too, or the settlement's delay (game
    // time) would never run out.
    eng::Seam<词条选择界面接口>::Get().关闭词条选择界面();
    if (M0::Boot* boot = M0::Boot::Instance()) {
      const auto& held = boot->time0YuanYin;
      if (std::find(held.begin(), held.end(), "普通词条") != held.end()) boot->SetTime0("普通词条", 游戏倍数);
    }
    eng::Task<> wait = Common::异步等待(延迟结算);
    co_await wait;
    if (!self) co_return;
    auto& settle = eng::Seam<结算界面接口>::Get();
    // A negative 副本Id marks an ordinary level; zero and above select the dungeon settlement.
    const bool opened = self->副本Id < 0 ? settle.Set结算(true) : settle.副本结算(true, self->副本Id);
    记录("panel", {{"what", "settlement"}, {"won", true}, {"open", opened}});
    if (!self) co_return;
    if (Player* hero = self->主角.Get(self.Get())) hero->离开游戏();
    // The next level's art loads while the settlement is shown.
    if (关卡Data* N = 下一关Of(self->Cur关卡Data)) {
      bool prefetch = true;
      // Before level number 30 the prefetch depends on the stored tutorial step being above 1. A
      // missing store or an unset key, read as 0, skips it.
      if (N->关卡序号 == 30) {
        eng::SettingsStore* store = eng::Context::Current().settings();
        prefetch = store && store->GetInt(k角色引导键, 0) > 1;
      }
      // Not awaited: the outcome is left in 准备资源中, where 下一关 picks it up.
      if (prefetch) self->准备资源(N).Forget();
    }
  } catch (const eng::TaskCancelled&) {
    // Cancellation is passed on, so it is not logged as a failed win.
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("游戏胜利失败: ") + e.what());
  }
}

// ---- the hero's death ----

void 战场管理::主角死亡(Player*) {
  记录("hero_death", {{"deaths", 当前失败次数}, {"limit", 失败限制次数}});
  auto 失败结算 = [this] {
    auto& settle = eng::Seam<结算界面接口>::Get();
    const bool opened = 副本Id < 0 ? settle.Set结算(false) : settle.副本结算(false, 副本Id);
    记录("panel", {{"what", "settlement"}, {"won", false}, {"open", opened}});
  };
  // Counting from 0 with a limit of 2, the first two deaths offer the defeat window, with 2 and
  // then 1 left, and the third goes straight to the settlement.
  if (当前失败次数 >= 失败限制次数) {
    失败结算();
    return;
  }
  // The window gets the count from before this death, so the old value is kept before the
  // increment.
  const int deaths = 当前失败次数;
  ++当前失败次数;
  const bool opened = eng::Seam<失败界面接口>::Get().打开(deaths);
  记录("panel", {{"what", "defeat"}, {"left", 失败限制次数 - deaths}, {"open", opened}});
  // Without a defeat window there is no revive offer: the defeat is final.
  if (!opened) 失败结算();
}

void 战场管理::控制游戏失败() {
  if (Player* hero = 主角.Get(this)) hero->主角死亡();
}

// ---- a head at the end of its path ----

void 战场管理::龙头到位(龙头* 龙) {
  if (!龙) return;
  if (!龙->不是屎壳郎) {
    // A beetle arrives either undestroyed, still in 屎壳郎列表, or blown, in 离场屎壳郎. All three records
    // are cleared before it is recycled, so none keeps a pooled head, and an affix still held is
    // dropped without being granted.
    auto it = std::find_if(屎壳郎列表.begin(), 屎壳郎列表.end(), [龙](const auto& e) { return e.t2 == 龙; });
    if (it != 屎壳郎列表.end()) 屎壳郎列表.erase(it);
    std::erase_if(离场屎壳郎, [龙](const eng::Ref<龙头>& h) { return h.Get() == 龙; });
    屎壳郎携带词条.erase(龙);
    龙->回收();
    return;
  }
  Player* hero = 主角.Get(this);
  const float attack = 龙->攻击力();
  // The shield is compared before 受伤 is called, since the strike may use it up. With a shield of
  // 50 and an attack of 40, a is 10, and the push-back at the end is skipped.
  const int a = hero && hero->cur护盾 && *hero->cur护盾 >= attack ? 10 : 0;
  龙->Play动画攻击(nullptr);
  记录("head_strike", {{"dragon", 龙->龙Id}, {"slot", 龙->第n条龙}, {"attack", 战斗日志::数(attack)}});
  if (!hero) return;
  const 属性 element = 龙->龙配置 ? 龙->龙配置->属性 : 属性::普;
  const auto [dead, dealt] = hero->受伤(nullptr, attack, element, false, true);
  hero->触发龙头攻击事件(龙, attack);
  // A strike that dealt nothing leaves the head waiting; 无敌结束 later makes the heads check and
  // strike again.
  if (dealt == 0) {
    等待无敌结束 = true;
    龙->miss攻击等待();
    return;
  }
  // A hero who survives a strike that the shield did not fully cover sends the striking dragon
  // back, without healing.
  if (a == 0 && !dead) 复活(false);
}

void 战场管理::无敌结束() {
  if (!等待无敌结束) return;
  // The loop runs over a copy, because a repeated strike may change all龙头 and invalidate its
  // iterators.
  std::vector<龙头*> heads = all龙头;
  for (龙头* h : heads) h->检查并再次攻击();
  等待无敌结束 = false;
}

// ---- revive ----

void 战场管理::复活(bool 并回血) {
  Player* hero = 主角.Get(this);
  记录("revive", {{"heal", 并回血}, {"deaths", 当前失败次数}});
  if (!并回血) {
    // Without healing, only the head stored as 犯人 goes back; the other heads, the hero's life and
    // the shooting stay as they are.
    if (hero && hero->犯人) hero->犯人->复活回退(false);
    return;
  }
  std::vector<龙头*> heads = all龙头;
  for (龙头* h : heads) h->复活回退(true);
  if (hero) {
    if (!is副本()) {
      hero->Set生命值(hero->Get生命值());
      hero->发射子弹 = true;
    } else {
      hero->Set生命值(1);
      if (Type != 战场类型::副本2) hero->发射子弹 = true;
    }
  }
  // 副本2 neither resumes shooting above nor shows the affix panel here.
  if (复活词条功能 && Type != 战场类型::副本2) Show词条面板(宝箱类型::初级宝箱);
}

// ---- restart and next level ----

void 战场管理::重新开始(std::function<void(bool)> call) {
  // Read before the payment, because the report at the end needs the balance on both sides of it:
  // 20 before gives 20 and 17.
  const int s = UserHelp::Instance().Get货币(货币枚举::体力);
  if (!UserHelp::Instance().消耗货币(货币枚举::体力, 3)) {
    eng::Ref<战场管理> self(this);
    // Nothing has been cleared yet at this point. The popup's callback runs the whole restart
    // again, payment included, if the battlefield still exists.
    eng::Seam<体力弹窗接口>::Get().SetUp([self, call] {
      if (self) self->重新开始(call);
    });
    return;
  }
  记录("level_change", {{"what", "restart"}, {"level", CurLevel}});
  // The old dragons, beetles and damage numbers go first, so the restarted level does not share
  // the field with them.
  龙头清除();
  屎壳郎清除();
  eng::Seam<爆血管理器接口>::Get().游戏结束全部回收();
  if (call) call(true);
  if (Player* hero = 主角.Get(this)) hero->重生();
  开始战场(CurLevel).Forget();
  if (auto* audio = 音效管理器::Instance()) audio->RestartMusic();
  if (const 关卡Data* row = Cur关卡Data) {
    战场打点::普通难度重开(*row);
    if (row->Id >= 10000) {
      eng::Seam<统计上报接口>::Get().自定义资源变化(3, "tower_restart", -3, s, s - 3, row->Id, 2);
    }
  }
}

// Moves on to the next level in the same scene or through a scene switch. It follows 准备资源中, where
// 1 means loading, 0 ready and -1 failed. Stamina is paid after that wait, so a failed load costs
// nothing.
eng::Task<> 战场管理::下一关(std::function<void(bool)> call) {
  eng::Ref<战场管理> self(this);
  try {
    auto& loading = eng::Seam<加载管理接口>::Get();
    关卡Data* N = 下一关Of(Cur关卡Data);
    if (!N) {
      // The caller hears false before the way home begins, as that switches the scene and destroys
      // this battlefield.
      if (call) call(false);
      eng::Task<> home = 返回主页();
      co_await home;
      通用提示::Play("已经是最新章节了", 提示类型::蝴蝶);
      co_return;
    }
    const bool newScene = 需要换场景(Type, *N);
    // With less than 3 stamina the wait is skipped; the payment below then fails and opens the
    // stamina popup.
    if (UserHelp::Instance().Get货币(货币枚举::体力) >= 3) {
      if (newScene || 准备资源中 == 1) {
        loading.转场2(true);
        检查需要下载的资源();
      }
      while (self && self->准备资源中 == 1) co_await eng::NextFrame();
      if (!self) co_return;
      if (准备资源中 == -1) {
        eng::Log::Info("有成功返回=============");
        co_return;
      }
      if (准备资源中 == 0 && !newScene) {
        eng::Task<bool> opening = loading.动画2等待完成();
        co_await opening;
        if (!self) co_return;
        loading.转场2(false);
      }
      if (准备资源中 != 0) {
        通用提示::Play("网络拥堵，请重试", 提示类型::刷新);
        if (newScene) {
          eng::Task<bool> opening = loading.动画2等待完成();
          co_await opening;
          loading.转场2(false);
        }
        co_return;
      }
    }
    // Tested before the payment, so giving up during the loading costs no stamina.
    if (loading.放弃加载()) co_return;
    if (!UserHelp::Instance().消耗货币(货币枚举::体力, 3)) {
      eng::Seam<体力弹窗接口>::Get().SetUp([self, call] {
        if (self) self->下一关(call).Forget();
      });
      co_return;
    }
    记录("level_change", {{"what", "next"}, {"level", N->Id}, {"scene", newScene}});
    龙头清除();
    屎壳郎清除();
    if (newScene) {
      // The pauses held by this battle are cleared before leaving, so they do not follow into the
      // next scene.
      M0::Boot::Instance()->ClearTime0(游戏倍数);
      eng::Task<bool> opening = loading.动画2等待完成();
      co_await opening;
      // The scene switch destroys this battlefield: nothing of it is used after.
      eng::Task<> go = 前往下个战场(N);
      co_await go;
      eng::Seam<加载管理接口>::Get().转场2(false);
    } else {
      开始战场(N->Id).Forget();
      if (Player* hero = 主角.Get(this)) hero->重生();
      // call(true) is made only when the battle goes on in this scene.
      if (call) call(true);
    }
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("下一关失败: ") + e.what());
  }
}

eng::Task<> 战场管理::前往下个战场(关卡Data* data) {
  if (!data) co_return;
  // The id is copied first, and after the switch the battlefield is looked up again, because this
  // object belonged to the old scene.
  const int id = data->Id;
  eng::Task<> sw = Common::切换场景(data->场景名);
  co_await sw;
  if (战场管理* b = GetInstance()) {
    b->开始战场(id).Forget();
  } else {
    eng::Log::Error("战斗场景没有战场管理: " + data->场景名);
  }
}

// ---- the next level's resources ----

void 战场管理::检查需要下载的资源() {
  auto& loading = eng::Seam<加载管理接口>::Get();
  eng::Ref<战场管理> self(this);
  // The failure handler is set before any bundle is registered. Its -1 ends the waiting loop in
  // 下一关, and it starts the way home itself.
  loading.Set动态加载失败触发([self] {
    if (!self) return;
    self->准备资源中 = -1;
    self->返回主页().Forget();
  });
  关卡Data* N = 下一关Of(Cur关卡Data);
  if (!N) return;
  if (N->关卡序号 == 70) loading.检查需要下载ab包("yaoshoujinhua");
  if (N->场景名.find("战斗副本") != std::string::npos) loading.检查需要下载ab包("player");
  if (龙配置* dragons = 龙配置::Instance())
    for (const auto& r : dragons->GetData())
      if (std::find(N->龙Ids.begin(), N->龙Ids.end(), r->Id) != N->龙Ids.end()) loading.检查需要下载ab包(r->assetbundle);
  if (N->BNeedLoadBg()) loading.检查需要下载ab包("sceneBg");
}

// Loads what level L needs, step by step, and leaves the outcome both in the returned bool and in
// 准备资源中. After each await self is tested before a member is touched.
eng::Task<bool> 战场管理::准备资源(关卡Data* L) {
  eng::Ref<战场管理> self(this);
  auto& loading = eng::Seam<加载管理接口>::Get();
  try {
    eng::Log::Info("准备资源中============" + std::to_string(准备资源中));
    准备资源中 = 1;
    if (!L) {
      准备资源中 = -1;
      co_return false;
    }
    // One step per dragon and one for the background, plus one each for level number 70 and a
    // dungeon scene. Two dragons on level 70 in a normal scene make 4 steps, and done++ reports
    // them as 0 to 3.
    int total = static_cast<int>(L->龙Ids.size()) + 1;
    if (L->关卡序号 == 70) {
      loading.检查需要下载ab包("yaoshoujinhua");
      ++total;
    }
    if (L->场景名.find("战斗副本") != std::string::npos) {
      loading.检查需要下载ab包("player");
      ++total;
    }
    int done = 0;
    std::vector<龙Data*> dragons;
    if (龙配置* table = 龙配置::Instance())
      for (const auto& r : table->GetData())
        if (std::find(L->龙Ids.begin(), L->龙Ids.end(), r->Id) != L->龙Ids.end()) dragons.push_back(r.get());
    for (龙Data* d : dragons) loading.检查需要下载ab包(d->assetbundle);
    const bool companion = !dragons.empty() && dragons.front()->路径详情.find("小师妹") != std::string::npos;
    if (companion) loading.检查需要下载ab包("xiaoshimei");
    if (L->BNeedLoadBg()) {
      loading.检查需要下载ab包(L->bgBundle);
      eng::Task<const eng::Sprite*> bg = L->动态Get背景(false);
      const eng::Sprite* sprite = co_await bg;
      if (!self) co_return false;
      loading.已更新数量jj();
      // One missing asset fails the whole preparation; the steps after it are not tried.
      if (!sprite) {
        准备资源中 = -1;
        co_return false;
      }
    }
    loading.进度更新(done++, total);
    for (龙Data* d : dragons) {
      // A dragon with a still head picture has no animation to load.
      if (!d->龙头动作文件 && !d->龙头动作.empty()) {
        eng::Task<eng::SkeletonDataAsset> load = d->动态Set动作(false);
        eng::SkeletonDataAsset asset = co_await load;
        if (!self) co_return false;
        loading.已更新数量jj();
        if (!asset) {
          准备资源中 = -1;
          co_return false;
        }
      }
      // Dragons without an animation to load count as a step too, because total includes every id
      // of the level.
      loading.进度更新(done++, total);
    }
    // The companion's and the level-70 bundles hold no asset the battle
    // loads by name: their download is registered above and counted here.
    if (companion) loading.已更新数量jj();
    if (L->关卡序号 == 70) {
      loading.进度更新(done++, total);
      loading.已更新数量jj();
    }
    if (L->场景名 == "战斗副本1" || L->场景名 == "战斗副本2") {
      const char* name = L->场景名 == "战斗副本1" ? k副本1主角 : k副本2主角;
      eng::Task<eng::SkeletonDataAsset> load = eng::Seam<美术资源接口>::Get().加载骨骼("player", name);
      eng::SkeletonDataAsset asset = co_await load;
      if (!self) co_return false;
      loading.已更新数量jj();
      if (!asset) {
        准备资源中 = -1;
        co_return false;
      }
      loading.进度更新(done++, total);
    }
    // Ready is set only here, after the last load, so a reader that sees 0 finds all steps done.
    准备资源中 = 0;
    co_return true;
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("准备资源失败: ") + e.what());
    // The exception may arrive after the battlefield is gone, hence the test before writing the
    // state.
    if (self) self->准备资源中 = -1;
    co_return false;
  }
}

// ---- back to the main screen ----

// The switch destroys this battlefield, so only the level row (design
// data, which outlives it) is used after it.
eng::Task<> 战场管理::切回主界面(关卡Data* row) {
  // The same boundary as in 重新开始: 9999 still returns to its chapter, while 10000 and a missing row
  // open the latest chapter.
  const bool dungeon = row && row->Id > 9999;
  eng::Task<> sw = Common::切换场景("主界面");
  co_await sw;
  // Fetched after the switch, when the main screen is the current scene.
  auto& main = eng::Seam<主界面接口>::Get();
  if (dungeon || !row) {
    main.最新章节();
  } else {
    main.跳转章节(*row);
  }
}

eng::Task<> 战场管理::返回主页() {
  try {
    // The battle's speed factor is set back to 1 first, so that it does not carry over to the main
    // screen.
    Common::控制时间倍数(1);
    // The row is read before the waits, since the battlefield may not outlive them.
    关卡Data* row = Cur关卡Data;
    eng::Task<bool> opening = eng::Seam<加载管理接口>::Get().动画2等待完成();
    co_await opening;
    eng::Task<> back = 切回主界面(row);
    co_await back;
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("返回主页失败: ") + e.what());
  }
}

eng::Task<> 战场管理::网络延迟返回主界面() {
  eng::Ref<战场管理> self(this);
  try {
    eng::Task<> wait = Common::异步等待(允许延迟);
    co_await wait;
    // self comes first because the counters are its members. With 2 of 2 backgrounds loaded in
    // time nothing happens; with 1 of 2 the battle is left for the main screen.
    if (!self || cur背景资源 >= 需要背景资源) co_return;
    Common::控制时间倍数(1);
    eng::Task<> back = 切回主界面(Cur关卡Data);
    co_await back;
  } catch (const eng::TaskCancelled&) {
    throw;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("网络延迟返回主界面失败: ") + e.what());
  }
}
