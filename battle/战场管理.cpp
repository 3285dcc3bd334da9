/*
 * Runs one battle from start to teardown. Awake publishes the manager through the context slot and
 * the interface seam; 开始战场 then resets the run, picks the level and loads the hero's look, and
 * 开始游戏 spawns the dragons and arms the hero. From then on Update drives the battle in a fixed
 * order: heads, beetles, hero, companions, carriages, bullets. Since any of these steps, or an
 * await, may destroy objects, the code walks copies and holds eng::Ref handles that it tests again
 * before use.
 */
#include "battle/战场管理.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/util/保留副本.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/hero/Player.h"
#include "battle/weapon/碰撞层.h"
#include "battle/weapon/边界.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/neighbours/战场Ui接口.h"
#include "core/base_window/动态加载Window组件.h"
#include "engine/anim/Animator.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/战斗日志.h"
#include "battle/战场打点.h"
#include "config/dragon_tables/龙配置.h"
#include "config/growth_tables/天赋配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/主角资源配置.h"
#include "config/misc_tables/推粪大作战配置.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键.h"
#include "core/event_bus/事件键表.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "player/User.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(战场管理)

namespace {

// Kept as a service of the engine context, so each context has its own current battle.
struct 当前战场 {
  eng::Ref<战场管理> 实例;
};
当前战场& 槽() { return eng::Context::Current().Service<当前战场>(); }

// The stored step of the role-feature tutorial ("Kavo引导" + 角色功能).
constexpr const char* k角色引导键 = "Kavo引导角色功能";

template <class T>
场景引用<T> 复制引用(const 场景引用<T>& r, const eng::Component& owner) {
  return 场景引用<T>::ForCopy(r, owner);
}

}  // namespace

// Copies the configured settings and scene references. Members not named here, such as the lists
// of running dragons and the subscription flag, start at their defaults, so a new setting that
// must survive a copy has to be added by hand.
战场管理::战场管理(const 战场管理& o)
    : eng::Component(o),
      副本Id(o.副本Id),
      龙先手出发(o.龙先手出发),
      龙每次移动(o.龙每次移动),
      Type(o.Type),
      列车模版(复制引用(o.列车模版, o)),
      base车尾(复制引用(o.base车尾, o)),
      base透明车尾(复制引用(o.base透明车尾, o)),
      base车头(复制引用(o.base车头, o)),
      车厢模版(复制引用(o.车厢模版, o)),
      携带模版(复制引用(o.携带模版, o)),
      屎壳郎节点(复制引用(o.屎壳郎节点, o)),
      屎壳郎列车模版(复制引用(o.屎壳郎列车模版, o)),
      base屎壳郎车尾(复制引用(o.base屎壳郎车尾, o)),
      base屎壳郎透明车尾(复制引用(o.base屎壳郎透明车尾, o)),
      base屎壳郎车头(复制引用(o.base屎壳郎车头, o)),
      屎壳郎车厢模版(复制引用(o.屎壳郎车厢模版, o)),
      屎壳郎携带模版(复制引用(o.屎壳郎携带模版, o)),
      路径节点(复制引用(o.路径节点, o)),
      背景Img(复制引用(o.背景Img, o)),
      城墙(复制引用(o.城墙, o)),
      挖洞材质球2(o.挖洞材质球2),
      大爆炸(复制引用(o.大爆炸, o)),
      小师妹(复制引用(o.小师妹, o)),
      冰冻特效(复制引用(o.冰冻特效, o)),
      龙冰冻特效资源(复制引用(o.龙冰冻特效资源, o)),
      摄像机(复制引用(o.摄像机, o)),
      主角(复制引用(o.主角, o)),
      禁止获得词条(o.禁止获得词条),
      测试必定触发技能(o.测试必定触发技能),
      摄像机环形比例(o.摄像机环形比例),
      摄像机环形Height(o.摄像机环形Height),
      游戏倍数(o.游戏倍数),
      失败限制次数(o.失败限制次数),
      免费词条刷新(o.免费词条刷新),
      延迟结算(o.延迟结算),
      大爆炸间隔(o.大爆炸间隔) {
  引导加速时间 = o.引导加速时间;
  引导加速时间延迟引导 = o.引导加速时间延迟引导;
  // The interface object must point at this copy; otherwise calls through it would reach the
  // battle it was copied from.
  接口_.self = this;
  for (const auto& r : o.大龙节点) 大龙节点.push_back(复制引用(r, o));
  for (const auto& r : o.特效节点) 特效节点.push_back(复制引用(r, o));
  for (const auto& r : o.龙角标) 龙角标.push_back(复制引用(r, o));
  count = o.count;
  startX = o.startX;
  spacingX = o.spacingX;
  分 = o.分;
  不希望绿色 = o.不希望绿色;
  允许延迟 = o.允许延迟;
  测试词条 = o.测试词条;
  测试武器枚举 = o.测试武器枚举;
  独武器模式 = o.独武器模式;
  for (const auto& r : o.All边界) All边界.push_back(复制引用(r, o));
}

// Null when there is no context, when no battle has registered, or once the registered one is
// gone, so callers must test the result.
战场管理* 战场管理::GetInstance() {
  if (!eng::Context::Exists()) return nullptr;
  auto* s = eng::Context::Current().FindService<当前战场>();
  return s ? s->实例.Get() : nullptr;
}

// ---- life ----

void 战场管理::Awake() {
  槽().实例 = this;
  // Set before the install below, because the interface forwards to self as soon as somebody calls
  // it through the seam.
  接口_.self = this;
  战场接口注册 = eng::Seam<战场管理接口>::Install(接口_);
  // One trigger step per frame of 1/60 s: the battle's frames are fixed.
  eng::Context::Current().time().set_fixedDeltaTime(1.f / 60.f);
  碰撞层::设置碰撞矩阵();
  if (auto* t = 推粪大作战配置::Instance())
    if (auto* row = t->根据Id获取数据(1)) 初始刷新时间 = row->初始刷新时间;
  // A test battle opens no battle UI and plays no music.
  if (Type == 战场类型::测试) {
    cur车厢数据index[0] = 0;
  } else {
    CurUi = eng::Seam<战场Ui接口>::Get().打开();
    if (auto* audio = 音效管理器::Instance()) audio->PlayMusic(音效枚举::战场bg);
  }
  if (Type == 战场类型::环形)
    if (eng::Camera* cam = 摄像机.Get(this)) cam->orthographicSize = 环形摄像机大小(eng::Screen::height());
  M0::MyEvent::Instance().AddEvent(M0::EventKey_广告行为成功不仅仅广告, this, &战场管理::监听广告播放成功);
  已订阅 = true;
}

void 战场管理::OnDestroy() {
  屎壳郎清除();
  // Clears the slot only if it still names this battle: another manager may have registered since,
  // and it must stay reachable.
  if (槽().实例.Get() == this) 槽().实例 = nullptr;
  战场接口注册.Reset();
  if (Player* hero = 主角.Get(this)) hero->清除所有buff();
  Common::控制时间倍数(1);
  // The flag covers a component destroyed without Awake having run, which never subscribed.
  if (已订阅) M0::MyEvent::Instance().RemoveEvent(M0::EventKey_广告行为成功不仅仅广告, this, &战场管理::监听广告播放成功);
  已订阅 = false;
}

// Blends the orthographic size by screen height: b at H2 or below, a at H1 or above, linear
// between. H1 must be larger than H2. With a = 5, b = 8, H1 = 2000, H2 = 1000 and h = 1250, t is
// 0.75 and the size 7.25.
float 战场管理::环形摄像机大小(float h) const {
  const float a = 摄像机环形比例.x, b = 摄像机环形比例.y;
  const float H1 = 摄像机环形Height.x, H2 = 摄像机环形Height.y;
  float t;
  if (h < H2) {
    t = 1;
  } else if (h > H1) {
    t = 0;
  } else {
    t = 1 - (h - H2) / (H1 - H2);
  }
  return a + t * (b - a);
}

void 战场管理::Update() { 每帧(); }

void 战场管理::每帧() {
  // Spends one manual step per frame on the first dragon and resumes the game when the count
  // reaches 0. If the head reports that it can't move, the remaining steps are dropped and the
  // game resumes at once, so the player is not left waiting.
  if (Type == 战场类型::副本2 && cur手动移动 > 0 && !all龙头.empty()) {
    if (all龙头.front()->手动控制移动()) {
      if (--cur手动移动 == 0) eng::Seam<战场Ui接口>::Get().继续副本2游戏();
    } else {
      cur手动移动 = 0;
      eng::Seam<战场Ui接口>::Get().继续副本2游戏();
    }
  }
  累计时长 += eng::Context::Current().time().deltaTime();
  屎壳郎每帧(eng::Context::Current().time().deltaTime());

  // The heads, in the order of the dragon list; a head may leave the list
  // while it runs (death, arrival), so the walk is over a copy.
  eng::保留副本<龙头*> heads(all龙头.begin(), all龙头.end());
  for (龙头* h : heads.items())
    if (h->isActiveAndEnabled()) h->每帧执行();
  // Gathers listed and leaving beetles as weak handles. The same set is used again for the
  // carriages further down, after heads and units have run, so each handle is tested there once
  // more.
  std::vector<eng::Ref<龙头>> beetles;
  for (const auto& e : 屎壳郎列表) beetles.emplace_back(e.t2);
  std::erase_if(离场屎壳郎, [](const eng::Ref<龙头>& h) { return !h; });
  beetles.insert(beetles.end(), 离场屎壳郎.begin(), 离场屎壳郎.end());
  for (const auto& h : beetles)
    if (h && h->isActiveAndEnabled()) h->每帧执行();
  // The units (hero, minions), then the carriages.
  if (Player* hero = 主角.Get(this); hero && hero->isActiveAndEnabled()) hero->每帧执行();
  配角每帧();
  const float dt = eng::Context::Current().time().deltaTime();
  for (龙头* h : all龙头)
    for (车厢* c : h->龙龙车厢) c->每帧执行(dt);
  for (const auto& h : beetles)
    if (h)
      for (车厢* c : h->龙龙车厢) c->每帧执行(dt);
  子弹每帧(dt);
}

void 战场管理::配角每帧() {
  if (配角.empty()) return;
  // Drops dead, destroyed and inactive companions before the walk; the loop tests again because
  // one companion's turn can end another.
  std::erase_if(配角, [](const eng::Ref<Player>& p) { return !p || p->死亡状态 || !p->isActiveAndEnabled(); });
  // A companion may send another while it fires: walk a copy.
  eng::保留副本<eng::Ref<Player>> units(配角.begin(), 配角.end());
  for (const auto& p : units.items())
    if (p && !p->死亡状态 && p->isActiveAndEnabled()) p->每帧执行();
}

// ---- the battle's interface for the tables ----

std::vector<开局词条摘要> 战场管理::接口实现::学习的开局词条() const {
  std::vector<开局词条摘要> out;
  填入开局词条(out);
  return out;
}

// Empties out first, so a caller can pass the same vector repeatedly and reuse its capacity. Null
// entries are skipped.
void 战场管理::接口实现::填入开局词条(std::vector<开局词条摘要>& out) const {
  out.clear();
  for (const auto& a : self->学习的开局词条)
    if (a) out.push_back({a->Get词条类型(), a->参数1});
}

std::vector<龙头接口*> 战场管理::接口实现::all龙头() const {
  std::vector<龙头接口*> out;
  for (龙头* h : self->all龙头) out.push_back(h->接口());
  return out;
}

void 战场管理::添加开局词条(std::shared_ptr<武器词条Data> data) {
  if (data) 学习的开局词条.push_back(std::move(data));
}

void 战场管理::随机封印武器(float time) {
  Player* hero = 主角.Get(this);
  // Without weapons there is nothing to seal.
  if (!hero || hero->装备的武器.empty()) return;
  int k = eng::Context::Current().random().Range(0, static_cast<int>(hero->装备的武器.size()));
  // Sealing a weapon that is already sealed overwrites its remaining time; the times don't add up.
  封印武器[hero->装备的武器[static_cast<size_t>(k)]] = time;
}

// ---- level flow ----

eng::Task<> 战场管理::开始战场(int i) { return 开始战场过程(eng::Ref<战场管理>(this), i); }

// Static and given a handle instead of this, so the coroutine can notice after each await that the
// battle was destroyed.
eng::Task<> 战场管理::开始战场过程(eng::Ref<战场管理> self, int i) {
  try {
    if (!self) co_return;
    if (AssetBundle隐藏动效慢慢加载* companion = self->小师妹.Get(self.Get()))
      companion->gameObject()->SetActive(false);
    self->CurLevel = i;
    关卡配置* levels = 关卡配置::Instance();
    self->副本关卡Data = levels ? levels->FindId(self->副本Id) : nullptr;
    // The first-level guide runs while its stored step is 0, and also when there is no settings
    // store to ask.
    if (i == 1) {
      eng::SettingsStore* store = eng::Context::Current().settings();
      if (!store || store->GetInt(k角色引导键, 0) == 0) self->引导第一关 = true;
    }
    self->游戏倍数 = 1;
    M0::Boot::Instance()->ClearTime0(self->游戏倍数);
    for (const auto& m : self->龙角标)
      if (eng::GameObject* g = m.Get(self.Get())) g->SetActive(false);
    self->龙角标详情.clear();
    M0::Boot::Instance()->ClearTime0(self->游戏倍数);
    User::Instance().一局广告数量.clear();
    self->学习的开局词条.clear();
    // 开始游戏 appends fruit buffs without emptying this list, so it has to be cleared here or the
    // previous run's buffs would carry over.
    self->学习的开局果实buff.clear();
    self->混沌词条学习次数.clear();
    self->封印武器.clear();

    if (self->Type != 战场类型::测试) {
      关卡Data* row = levels ? levels->FindId(self->CurLevel) : nullptr;
      if (!row) {
        eng::Log::Error("找不到关卡: " + std::to_string(self->CurLevel));
        co_return;
      }
      self->Cur关卡Data = row;
      self->学习金色次数 = 0;
      self->学习金色限制 = row->Get金色限制();
      self->学习金色概率 = row->升级金色概率;
      row->SetBg(self->背景Img.Get(self.Get()), self->城墙.Get(self.Get())).Forget();
      auto& ui = eng::Seam<战场Ui接口>::Get();
      if (!self->CurUi) self->CurUi = ui.打开();
      // This branch does not call 开始游戏 itself; 动画播放完成 does that later. The UI call may end the
      // battle, hence the test right after it.
      ui.开始游戏(*row);
      if (!self) co_return;
      Player* hero = self->主角.Get(self.Get());
      if (!self->is副本() && hero) {
        const int id = User::Instance().CurUser;
        // In these cases the figure already on the hero is kept and only marked as loaded.
        if (id == 100 || self->副本Id == 40000 || row->关卡序号 == 10) {
          hero->已经加载形象 = true;
        } else {
          co_await 加载主角形象(self, id);
          if (!self) co_return;
        }
      } else if (hero) {
        if (hero->b动态加载形象 && !hero->已经加载形象) {
          eng::Task<> look = hero->动态加载形象();
          co_await look;
          if (!self) co_return;
          // The hero is looked up again because it may have been destroyed during the await.
          hero = self->主角.Get(self.Get());
        }
        if (hero) hero->gameObject()->SetActive(true);
      }
    } else {
      self->开始游戏(i);
    }

    Player* hero = self->主角.Get(self.Get());
    if (!hero || !hero->不要开枪) {
      // The balance is read as the value after the level's cost, and the one before is worked out
      // from it: a balance of 27 is reported as 30 before, -3 change, 27 after.
      const int s = UserHelp::Instance().Get货币(货币枚举::体力);
      const 关卡Data* row = self->Cur关卡Data;
      const bool normal = !row || row->Id < 10000;
      const int n = row ? (normal ? row->关卡序号 : row->Id) : 0;
      eng::Json p = eng::Json::object();
      p["resource_type"] = 3;
      p["change_type"] = 23;  // level_consume
      p["change_amout"] = -3;
      p["before_amout"] = s + 3;
      p["after_amout"] = s;
      p["level_num"] = n;
      p["level_type"] = normal ? 1 : 2;
      eng::Seam<统计上报接口>::Get().GameApp自定义上报事件("resource_change", p);
    }
  } catch (const eng::TaskCancelled&) {
    // Cancellation is passed on, so that ending the battle during a load isn't logged as a failed
    // start.
    throw;
  } catch (const std::exception& e) {
    // The battle stays as far as it got.
    eng::Log::Error(std::string("开始战场失败: ") + e.what());
  }
}

// Hides the hero while the skeleton loads so the old figure doesn't show, then applies the asset,
// shows the hero and starts the idle animation. The hero has its own handle because it can
// disappear independently of the battle. Without a resource table a default-constructed asset is
// applied.
eng::Task<> 战场管理::加载主角形象(eng::Ref<战场管理> self, int id) {
  Player* hero = self->主角.Get(self.Get());
  if (!hero) co_return;
  eng::Ref<Player> keep(hero);
  hero->gameObject()->SetActive(false);
  hero->已经加载形象 = false;
  eng::SkeletonDataAsset asset;
  if (auto* table = 主角资源配置::Instance()) {
    eng::Task<eng::SkeletonDataAsset> load = table->Get主角资源(id);
    asset = co_await load;
  }
  if (!keep) co_return;
  if (eng::SkeletonGraphic* s = keep->骨骼动画.Get(keep.Get())) Common::动态加载骨骼(asset, *s);
  keep->已经加载形象 = true;
  keep->gameObject()->SetActive(true);
  keep->动画Idle();
}

// 开始游戏 comes first because it resets the run's counters and gives the hero the starting weapon;
// the guides and the extra sword build on that.
void 战场管理::动画播放完成() {
  开始游戏();
  if (引导第一关 && Cur关卡Data && Cur关卡Data->Id == 0) 延迟播放引导().Forget();
  if (整局轩辕剑) 学习轩辕剑(整局轩辕剑飞剑次数);
  if (User::Instance().Level进度1 == 5 && Cur关卡Data && Cur关卡Data->关卡序号 == 50) 等待资源加载播放引导().Forget();
}

// The dungeon cases win over the chosen character. Otherwise characters below 101 get weapon 1000
// and the rest their id plus 900, so 101 gives 1001 and 105 gives 1005.
int 战场管理::起始武器() const {
  if (Type == 战场类型::副本1) return 50;
  if (Type == 战场类型::副本2) return 55;
  if (副本Id == 40000) return 56;
  const int c = User::Instance().CurUser;
  return c < 101 ? 1000 : c + 900;
}

void 战场管理::开始游戏(int) {
  关卡Data* level = Cur关卡Data;
  if (level && level->开局有词条()) eng::Seam<词条选择界面接口>::Get().打开开局词条选择();

  大爆炸排全队.clear();
  正在大爆炸.clear();
  累计时长 = 0;
  累计广告使用.clear();
  累计广告差 = User::Instance().Get广告总次数();
  车厢击杀数量 = 0;
  开词条数量 = 0;
  打点记录次数 = 0;

  免费词条刷新加成 = 0;
  if (auto* talents = 天赋配置::Instance())
    for (const auto& t : talents->GetAll天赋获得(User::Instance().Light).second)
      if (t && t->Type == 天赋类型::词条刷新) ++免费词条刷新加成;

  if (auto* fruits = 果实配置::Instance())
    for (const auto& e : User::Instance().获取在效buff列表()) {
      int id = 0;
      // Fruit ids are stored as text. std::stoi throws on text without a leading number or out of
      // range, and such an entry is skipped without stopping the start.
      try {
        id = std::stoi(e.t2);
      } catch (const std::exception&) {
        continue;
      }
      if (果实配置Data* row = fruits->根据果实Id获取数据(id))
        学习的开局果实buff.push_back(std::make_shared<果实配置Data>(*row));
    }

  当前失败次数 = 0;
  // Not awaited: it works through the weapons over the following frames while the battle is
  // already being set up.
  检查武器的伤害区间().Forget();
  龙头清除();
  屎壳郎清除();
  all车厢总数 = 0;
  all箱子总数 = 0;
  cur生成多少个箱子 = 0;

  if (level) {
    龙配置* dragons = 龙配置::Instance();
    ResourceHelp* pool = ResourceHelp::Instance();
    // k is the position in the level's list, and skipped rows still use up theirs. Node and slot
    // number therefore follow the configuration, not the count of dragons that spawned.
    for (size_t k = 0; k < level->龙Ids.size(); ++k) {
      const int id = level->龙Ids[k];
      龙Data* row = dragons ? dragons->GetOneData(id) : nullptr;
      if (!row) {
        eng::Log::Error("找不到龙配置: " + std::to_string(id));
        continue;
      }
      // A spacing of 0 or less would never finish sampling the path.
      if (!(row->龙移速 > 0)) {
        eng::Log::Error("龙移速必须大于0: " + std::to_string(id));
        continue;
      }
      const std::string& p = row->路径详情;
      龙路径集合* path = pool->F创建或加载<龙路径集合>(p, p, 路径节点.Get(this), false);
      龙头* head = pool->F创建<龙头>("龙头", base车头.Get(this), 龙节点(static_cast<int>(k)), true);
      if (!head) continue;
      head->transform().set_position({20, 20});
      head->路径详情 = p;
      head->设定目的地(path);
      head->第一帧移动 = row->龙移速;
      head->出发();
      head->第n条龙 = static_cast<int>(k);
      head->不是屎壳郎 = true;
      head->SetUp(*row, static_cast<int>(k));
      head->龙Id = id;
      cur车厢数据index[id] = 0;
      all龙头.push_back(head);
      if (k == 0) 放置小师妹(path);
      all车厢总数 += head->总车厢;
      all箱子总数 += head->总箱子;
      if (auto* log = 战斗日志::当前())
        log->记录("spawn", {{"what", "head"},
                            {"dragon", id},
                            {"slot", static_cast<int>(k)},
                            {"path", p},
                            {"samples", static_cast<int>(head->丧心病狂所有坐标.size())},
                            {"carriages", head->总车厢},
                            {"chests", head->总箱子},
                            {"hp", head->总血量}});
    }
  }

  Player* hero = 主角.Get(this);
  if (hero) {
    hero->是否可以移动 = true;
    // The callback holds a weak handle, so a hero that dies after the battle is gone does nothing.
    hero->准备战斗(起始武器(), [self = eng::Ref<战场管理>(this)](Player* p) {
      if (self) self->主角死亡(p);
    });
  }
  学习词条次数.clear();
  不喜欢词条出现次数.clear();
  if (Type == 战场类型::副本2) {
    // Grants the dragon its opening steps, which 每帧 uses up one per frame. The hero's firing is
    // switched off after 准备战斗, so that call can't turn it back on.
    cur手动移动 = 龙先手出发;
    // The hero fires only through the wheel: no first-shot delay turns it on.
    if (hero) {
      hero->发射子弹 = false;
      hero->cur延迟开启 = 0;
    }
  }
  缓存列车.clear();
  注册特效.clear();
  if (level) 战场打点::关卡开始(*level);
}

// ---- damage range ----

eng::Task<> 战场管理::检查武器的伤害区间() {
  eng::Ref<战场管理> self(this);
  co_await eng::BindOwner(this);
  int lowest = 100000, highest = 0;
  for (int id : {1000, 2000, 3000, 4000, 5000, 6000, 7000}) {
    auto [a, b] = 武器伤害区间(id);
    lowest = std::min(lowest, a);
    highest = std::max(highest, b);
    // One weapon per frame spreads the table scans out. The battle may end in between, so the
    // handle is tested before the next round.
    co_await eng::NextFrame();
    if (!self) co_return;
  }
  if (highest < lowest) eng::Log::Error("检查有误=========" + std::to_string(lowest) + "-" + std::to_string(highest));
  self->这次的伤害范围 = {lowest, highest};
  eng::Seam<爆血管理器接口>::Get().Set本场伤害范围(self->这次的伤害范围);
  eng::Log::Info(std::to_string(lowest) + "-" + std::to_string(highest));
}

// Lowest is the base attack, highest the attack with every damage affix of this weapon learned as
// often as allowed; the bonuses add up and don't compound. Attack 200 with a 25 percent affix
// learnable twice gives s = 0.5 and {200, 300}. An unknown weapon yields {0, 0}.
std::pair<int, int> 战场管理::武器伤害区间(int id) {
  int a = 0;
  if (auto* weapons = 武器配置::Instance())
    if (auto row = weapons->get武器Data(id, 0).first) a = row->攻击;
  float s = 0;
  if (auto* affixes = 武器词条配置::Instance())
    for (const auto& r : affixes->GetData())
      if (r->专属武器ID == id && r->词条类型 == "伤害" && r->可学习次数 > 0)
        for (int n = 0; n < r->可学习次数; ++n) s += static_cast<float>(r->参数1) / 100.f;
  return {a, static_cast<int>((s + 1) * static_cast<float>(a))};
}

// ---- effects, canvas, counters ----

eng::GameObject* 战场管理::Get特效节点(const std::string& key) {
  // Without parents there is nowhere to put effects.
  if (特效节点.empty()) return nullptr;
  auto it = std::find(注册特效.begin(), 注册特效.end(), key);
  size_t j;
  if (it == 注册特效.end()) {
    注册特效.push_back(key);
    j = 注册特效.size() - 1;
  } else {
    j = static_cast<size_t>(it - 注册特效.begin());
  }
  // Each new key takes the next parent in order of first use, and keys beyond the last parent
  // share it: with three parents the fourth key has j = 3 and gets index 2.
  return 特效节点[std::min(j, 特效节点.size() - 1)].Get(this);
}

// Searches the scene roots, inactive children included, for the first canvas scaler and remembers
// its canvas. The search repeats only when the remembered one is gone.
eng::Canvas* 战场管理::GetCanvas() {
  if (eng::Canvas* c = canvas_.Get()) return c;
  if (auto* scene = gameObject()->scene())
    for (const auto& root : scene->roots())
      if (auto* scaler = root->GetComponentInChildren<eng::CanvasScaler>(true)) {
        canvas_ = scaler->GetComponent<eng::Canvas>();
        break;
      }
  return canvas_.Get();
}

void 战场管理::累计广告加(const std::string& key) { ++累计广告使用[key]; }

std::vector<int> 战场管理::GameApp打点通关需要() const {
  auto count = [this](const std::string& k) {
    auto it = 累计广告使用.find(k);
    return it == 累计广告使用.end() ? 0 : it->second;
  };
  // Guard skills are counted under several keys, so every key containing the text is summed; the
  // other three counts need an exact match.
  int guard = 0;
  for (const auto& [k, v] : 累计广告使用)
    if (k.find("保安技能") != std::string::npos) guard += v;
  return {count("顶级词条武器"), count("顶级词条"), guard, count("刷新词条")};
}

void 战场管理::更新武器数据(const std::vector<Base武器*>& 装备的武器) {
  eng::Seam<战场Ui接口>::Get().更新武器数据(装备的武器);
}

std::pair<关卡Data*, int> 战场管理::get进度() const {
  // Avoids dividing by zero before any dragon has spawned. The percentage is cut, not rounded: 1
  // of 3 carriages gives 33.
  if (all车厢总数 <= 0) return {Cur关卡Data, 0};
  const float p = static_cast<float>(车厢击杀数量) / static_cast<float>(all车厢总数) * 100.f;
  return {Cur关卡Data, static_cast<int>(p)};
}

// ---- heads ----

void 战场管理::龙头清除() {
  std::vector<龙头*> heads;
  // The member list is emptied before recycling, so a head that touches it while being recycled
  // can't disturb this loop.
  heads.swap(all龙头);
  for (龙头* h : heads) h->回收();
}

void 战场管理::屎壳郎清除() {
  auto list = std::move(屎壳郎列表);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly.
  屎壳郎列表.clear();
  屎壳郎携带词条.clear();
  屎壳郎打爆数量 = 0;
  初始刷新时间 = 0;
  for (auto& e : list)
    if (e.t2) e.t2->回收();
  auto leaving = std::move(离场屎壳郎);
  离场屎壳郎.clear();
  for (auto& h : leaving)
    if (h) h->回收();
}

// Replaces whatever steps are left instead of adding to them.
void 战场管理::移动一次() { cur手动移动 = 龙每次移动; }

void 战场管理::副本2龙头攻击(std::function<void()> call) {
  if (Type != 战场类型::副本2) return;
  // Walks a copy, since an attack or its callback may change the dragon list. Every head receives
  // the same callback.
  std::vector<龙头*> heads = all龙头;
  for (龙头* h : heads) h->Play动画攻击(call);
}

eng::GameObject* 战场管理::龙节点(int k) const {
  if (大龙节点.empty()) return nullptr;
  // Negative slots use the first node and slots past the end share the last: with two nodes, slot
  // 5 gives index 1.
  const size_t i = std::min(static_cast<size_t>(std::max(k, 0)), 大龙节点.size() - 1);
  return 大龙节点[i].Get(this);
}
