/*
 * Runs the affix choice window: draws an offer, shows its cards, and handles refreshing, taking
 * everything and closing. SetUp随机库 serves chests and SetUp开局随机库 the opening pick; both fill 随机3
 * and hand it to Setup, which builds pooled cards and updates the refresh buttons according to 目的.
 * Opening marks a battle pause as held, and it is given back when the window is disabled or when
 * an offer turns out empty. 已选择_ lets one choice through per offer, whether it comes from a card
 * or from the take-all button, and each new offer resets it.
 */
#include "battle_ui/affix_choice/词条选择界面.h"

#include <algorithm>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle_ui/affix_choice/Comp词条.h"
#include "battle_ui/affix_draws/词条抽取.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/log/BDebug.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "player/UserHelp.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/effects/UI动效.h"

ENG_REGISTER_COMPONENT(词条选择界面)

namespace {

using 物体引用 = 场景引用<eng::GameObject>;

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

std::vector<物体引用> 复制列表(const std::vector<物体引用>& list, const eng::Component& o) {
  std::vector<物体引用> out;
  out.reserve(list.size());
  for (const auto& r : list) out.push_back(物体引用::ForCopy(r, o));
  return out;
}

eng::SettingsStore* 设置() { return eng::Context::Current().settings(); }

const 关卡Data* 当前关卡() {
  战场管理* b = 战场管理::GetInstance();
  return b ? b->Cur关卡Data : nullptr;
}

std::string 目的名(广告目的 p) { return std::string(cfg::EnumName(p)); }

// The refresh buttons' analytics.
void 刷新打点(bool 免费) {
  const 关卡Data* level = 当前关卡();
  if (!level) return;
  // The chapter goes out counted from zero: chapter 25 is sent as 24.
  if (level->难度 == "普通" && level->Id <= 9999 && level->章节 <= 25)
    startup::JsHelp::Js打点(免费 ? startup::龙打点::普通难度免费刷新次数 : startup::龙打点::普通难度广告刷新次数,
                            level->章节 - 1);
  startup::JsHelp::Js打点呆参数(startup::龙打点::统计词条刷新使用, 0, {{"Level", level->关卡序号}, {"Free", 免费}});
}

}  // namespace

// Copies settings and scene references only. The current offer, the shown cards, the pause flag
// and the stored entrance positions belong to the running window and are left out.
词条选择界面::词条选择界面(const 词条选择界面& o)
    : BaseWindow(o),
      免费技能次数(o.免费技能次数),
      视频技能次数(o.视频技能次数),
      免费刷新开局次数(o.免费刷新开局次数),
      视频刷新开局次数(o.视频刷新开局次数),
      免费武器次数(o.免费武器次数),
      视频武器次数(o.视频武器次数),
      全要次数上限(o.全要次数上限),
      学习次数(o.学习次数),
      权重(o.权重),
      保底权重(o.保底权重),
      顶级推送次数概率(o.顶级推送次数概率),
      词条品质(o.词条品质),
      词条节点(物体引用::ForCopy(o.词条节点, o)),
      技能(物体引用::ForCopy(o.技能, o)),
      武器(物体引用::ForCopy(o.武器, o)),
      顶级词条(场景引用<Comp词条>::ForCopy(o.顶级词条, o)),
      广告按钮组(物体引用::ForCopy(o.广告按钮组, o)),
      免费刷新(物体引用::ForCopy(o.免费刷新, o)),
      广告刷新(物体引用::ForCopy(o.广告刷新, o)),
      无法刷新(物体引用::ForCopy(o.无法刷新, o)),
      剩余次数(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.剩余次数, o)),
      Btn全要(物体引用::ForCopy(o.Btn全要, o)),
      Btn好处(物体引用::ForCopy(o.Btn好处, o)),
      Btn好处2(物体引用::ForCopy(o.Btn好处2, o)),
      全部全要(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.全部全要, o)),
      开局刷新描述(复制列表(o.开局刷新描述, o)),
      普通刷新描述(复制列表(o.普通刷新描述, o)),
      圈(物体引用::ForCopy(o.圈, o)),
      点(物体引用::ForCopy(o.点, o)),
      左右云(物体引用::ForCopy(o.左右云, o)),
      虚云纹(物体引用::ForCopy(o.虚云纹, o)),
      左虚云纹(物体引用::ForCopy(o.左虚云纹, o)),
      右虚云纹(物体引用::ForCopy(o.右虚云纹, o)),
      标题(物体引用::ForCopy(o.标题, o)),
      蝴蝶(物体引用::ForCopy(o.蝴蝶, o)),
      神话(物体引用::ForCopy(o.神话, o)),
      传说(物体引用::ForCopy(o.传说, o)),
      史诗(物体引用::ForCopy(o.史诗, o)),
      稀有(物体引用::ForCopy(o.稀有, o)),
      普通(物体引用::ForCopy(o.普通, o)) {}

// Listeners are added, not replaced, so the wiring belongs here and not in OpenWindow, where each
// opening would add another. An object may carry either button type; GameButton is tried first.
void 词条选择界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<词条选择界面> self(this);
  auto wire = [&](const 物体引用& r, void (词条选择界面::*fn)()) {
    eng::GameObject* g = r.Get(this);
    if (!g) return;
    auto press = [self, fn] {
      if (self) (self.Get()->*fn)();
    };
    if (auto* gb = g->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(press);
    } else if (auto* b = g->GetComponent<eng::Button>()) {
      b->onClick.AddListener(press);
    }
  };
  wire(免费刷新, &词条选择界面::免费刷新OnClick);
  wire(广告刷新, &词条选择界面::刷新OnClick);
  wire(Btn全要, &词条选择界面::我全要OnClick);
}

void 词条选择界面::OpenWindow() {
  BaseWindow::OpenWindow();
  // The battlefield paused the battle for this offer.
  持有暂停_ = true;
  入场();
}

void 词条选择界面::CloseWindow() {
  BaseWindow::CloseWindow();
  if (战场管理* b = 战场管理::GetInstance()) b->随机加速();
}

// The pause is released here and not in CloseWindow, so it also ends when the window is disabled
// in some other way. The flag stops a second release after an empty offer has already given it
// back.
void 词条选择界面::OnDisable() {
  BaseWindow::OnDisable();
  if (持有暂停_) 释放暂停();
}

void 词条选择界面::释放暂停() {
  持有暂停_ = false;
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  // Only a pause this offer took: the developer's empty window takes none.
  M0::Boot* boot = M0::Boot::Instance();
  const auto& held = boot->time0YuanYin;
  if (std::find(held.begin(), held.end(), 暂停键) != held.end()) boot->SetTime0(暂停键, b->游戏倍数);
}

// Takes the offer's one choice: the first caller gets true, later ones false until a SetUp resets
// the flag. Callers must act only on true, or an affix could be learned twice.
bool 词条选择界面::接受选择() {
  if (已选择_) return false;
  已选择_ = true;
  return true;
}

std::vector<Comp词条*> 词条选择界面::显示的卡片() const {
  std::vector<Comp词条*> out;
  for (const auto& r : 显示词条Pool)
    if (eng::GameObject* g = r.Get())
      if (auto* c = g->GetComponent<Comp词条>()) out.push_back(c);
  return out;
}

// 不变 leaves both headings as they are; otherwise the matching one shows and the other is hidden.
void 词条选择界面::显示标题(词条报价::标题 t) {
  if (t == 词条报价::标题::不变) return;
  显示(技能.Get(this), t == 词条报价::标题::技能);
  显示(武器.Get(this), t == 词条报价::标题::武器);
}

// Sets up a chest's offer, or redraws it when 刷新 is true. The lists are taken by value because the
// refresh buttons and the rerun below pass in this window's own all and 主人已学习, which are
// overwritten here.
void 词条选择界面::SetUp随机库(std::vector<行> 随机库, std::vector<Base武器*> 主人, 宝箱类型 宝箱, bool 刷新) {
  战场管理* b = 战场管理::GetInstance();
  if (b) 免费技能次数 = b->Get免费词条刷新();
  // Only a fresh offer takes the favourite weapon from the battlefield. The refresh handlers set
  // 太喜欢 to 0 beforehand, and this check keeps that value.
  if (!刷新 && b && b->喜欢的武器.t2 >= 2) 太喜欢 = b->喜欢的武器.t1;
  {
    eng::Json pool = eng::Json::array();
    for (const auto& r : 随机库) pool.push_back(r ? r->Id : 0);
    eng::Json held = eng::Json::array();
    for (const Base武器* w : 主人) held.push_back(w ? static_cast<int>(w->ID) : 0);
    M0::BDebug::Log("随机测试" + std::string(cfg::EnumName(宝箱)) + (刷新 ? "True" : "False"));
    M0::BDebug::Log(eng::DumpJson(pool));
    M0::BDebug::Log(eng::DumpJson(held));
    M0::BDebug::Log("随机测试================");
  }
  all = std::move(随机库);
  主人已学习 = std::move(主人);
  cur宝箱 = 宝箱;
  随机3.clear();
  已选择_ = false;
  for (const auto& r : 开局刷新描述) 显示(r.Get(this), false);
  for (const auto& r : 普通刷新描述) 显示(r.Get(this), true);

  const int used = UserHelp::Instance().Get每局限次(目的名(广告目的::词条全要));
  if (auto* t = 全部全要.Get(this)) {
    t->Set词条ID("{0}/{1}");
    t->Clear参数();
    // With a limit of 3 and 1 used this game, the label reads 2/3.
    t->Add参数(全要次数上限 - used, false).Add参数(全要次数上限, false);
    t->刷新();
  }
  const bool takeAll = 全要次数上限 - used > 0 && 宝箱 != 宝箱类型::高级宝箱 && 宝箱 != 宝箱类型::金色宝箱;
  显示(Btn全要.Get(this), takeAll);
  显示(Btn好处.Get(this), takeAll);
  显示(Btn好处2.Get(this), takeAll);

  // Must be set before Setup, which ends in 刷新按钮处理 and chooses the counts by this purpose.
  目的 = 宝箱 == 宝箱类型::高级宝箱 ? 广告目的::刷新武器 : 广告目的::刷新词条;
  词条报价 offer;
  offer.all = all;
  offer.太喜欢 = 太喜欢;
  offer.权重 = 权重;
  offer.保底权重 = 保底权重;
  offer.顶级推送次数概率 = 顶级推送次数概率;
  offer.学习次数 = 学习次数;
  const 词条抽取局面 state = 词条抽取局面::从战场(主人已学习);
  词条抽取 draws(offer, state, eng::Context::Current().random());
  const 关卡Data* level = 当前关卡();
  // The draw may ask for a basic chest instead. Everything is then set up again under that kind,
  // and the offer drawn here is dropped, so nothing below may run for it.
  if (draws.组成(宝箱, 刷新, level && level->Id == 0) == 词条抽取::结果::改为初级) {
    SetUp随机库(all, 主人已学习, 宝箱类型::初级宝箱, draws.重做刷新);
    return;
  }
  随机3 = offer.随机3;
  显示(广告按钮组.Get(this), 宝箱 != 宝箱类型::金色宝箱);
  显示标题(offer.标题状态);
  if (Comp词条* top = 顶级词条.Get(this)) {
    // Three outcomes: show and fill the top card, hide it, or, in any other state, leave it as it
    // was.
    if (offer.顶级状态 == 词条报价::顶级::显示 && offer.顶级词条) {
      top->gameObject()->SetActive(true);
      词条处理(top->gameObject(), offer.顶级词条, true);
    } else if (offer.顶级状态 == 词条报价::顶级::隐藏) {
      top->gameObject()->SetActive(false);
    }
  }
  Setup(随机3);
  // Reset after the draw so that the favourite counts for one offer only.
  太喜欢 = -1;
  if (随机3.empty()) {
    // Only a card ends an offer: with none the battle would stay paused.
    eng::Log::Info("词条选择没有可选的词条，直接关闭");
    if (持有暂停_) 释放暂停();
    CloseWindow();
  }
}

// Sets up the opening pick from rows with a weapon id below 20 and 补充词条 equal to 1. It does not
// use the chest draw, the top card or the take-all button.
void 词条选择界面::SetUp开局随机库() {
  目的 = 广告目的::刷新开局;
  已选择_ = false;
  std::vector<行> candidates;
  if (auto* table = 武器词条配置::Instance())
    for (const auto& r : table->GetData())
      if (r && r->专属武器ID < 20 && r->补充词条 == 1) candidates.push_back(r);
  随机3.clear();
  eng::Random& rng = eng::Context::Current().random();
  while (随机3.size() < 3) {
    const size_t need = 3 - 随机3.size();
    // Picks are removed from the candidates, so no row comes up twice. Need and candidates shrink
    // together, so this can only stop the first round: 2 candidates give no cards, 3 or more give
    // exactly three.
    if (candidates.size() < need) break;
    const int i = rng.Range(0, static_cast<int>(candidates.size()));
    随机3.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
  }
  if (Comp词条* top = 顶级词条.Get(this)) top->gameObject()->SetActive(false);
  Setup(随机3);
  显示(Btn全要.Get(this), false);
  for (const auto& r : 开局刷新描述) 显示(r.Get(this), true);
  for (const auto& r : 普通刷新描述) 显示(r.Get(this), false);
  if (随机3.empty()) {
    eng::Log::Info("开局词条没有可选的词条，直接关闭");
    if (持有暂停_) 释放暂停();
    CloseWindow();
  }
}

void 词条选择界面::词条处理(eng::GameObject* 模版, 行 data, bool 顶级) {
  if (!模版) return;
  auto* card = 模版->GetComponent<Comp词条>();
  if (!card) {
    eng::Log::Error("词条Comp丢失：" + 模版->name());
    return;
  }
  card->词条处理(std::move(data), 顶级);
}

// Replaces the shown cards with one per row. A row whose quality does not parse, or has no card
// template, is skipped, so fewer cards than rows may appear.
void 词条选择界面::Setup(const std::vector<行>& 加三条) {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (const auto& r : 显示词条Pool)
    if (eng::GameObject* g = r.Get(); g && pool) pool->F回收(g->name(), g, true);
  显示词条Pool.clear();
  eng::SettingsStore* store = 设置();
  const int stage = store ? store->GetInt("是否引导过", 0) : 0;
  std::vector<eng::GameObject*> best;
  int bestQuality = -1;
  for (const auto& row : 加三条) {
    if (!row) continue;
    const auto q = cfg::ParseEnum<品质>(row->品质);
    if (!q) continue;
    const std::string* path = nullptr;
    for (const auto& e : 词条品质)
      if (e.t1 == *q) {
        path = &e.t2;
        break;
      }
    const eng::GameObject* tpl = path ? eng::Resources::LoadTemplate(*path) : nullptr;
    const Comp词条* tplCard = tpl ? tpl->GetComponent<Comp词条>() : nullptr;
    if (!tplCard || !pool) continue;
    Comp词条* card = pool->F创建<Comp词条>(row->品质, tplCard, 词条节点.Get(this), false);
    if (!card) continue;
    eng::GameObject* g = card->gameObject();
    // A pooled card may keep its old place among its siblings; moving each to the end makes the
    // cards follow the order of the rows.
    g->SetAsLastSibling();
    g->set_name(row->品质);
    词条处理(g, row, false);
    显示词条Pool.emplace_back(g);
    // Kept hidden until the staggered entrance at the end brings the cards in one after another.
    g->SetActive(false);
    词条列表.push_back(card);
    if (stage == 1 && !引导词条) {
      // Collects the cards that share the highest quality. Values 2, 4, 4 leave the two cards of 4
      // in the list: the first 4 clears out the 2 and the second joins it. One of them is then
      // marked at random.
      if (static_cast<int>(*q) > bestQuality) {
        bestQuality = static_cast<int>(*q);
        best.clear();
      }
      if (static_cast<int>(*q) == bestQuality) best.push_back(g);
    }
  }
  if (stage == 1) {
    if (!引导词条 && !best.empty()) {
      eng::GameObject* marked = best[static_cast<size_t>(eng::Context::Current().random().Range(0, static_cast<int>(best.size())))];
      引导词条 = true;
      // Has to come after 词条处理, which hides the tutorial marks on each card it fills.
      显示(marked->FindDeep("学习词条引导手指"), true);
      显示(marked->FindDeep("引导选中框"), true);
      if (auto* t = 引导配置::Instance()) t->设置对话("步骤六", 2, 6);
    }
    if (Comp词条* top = 顶级词条.Get(this)) top->gameObject()->SetActive(false);
    显示(广告按钮组.Get(this), false);
    // Written only after the cards are filled: each has already stored stage 1 and uses it to
    // finish the tutorial step on its tap.
    if (store) store->SetInt("是否引导过", 2);
  }
  if (战场管理* b = 战场管理::GetInstance()) b->这次随机3条(加三条);
  刷新按钮处理();
  UI动效::卡片依次出现(词条列表, 0.08f, "", nullptr);
  词条列表.clear();
}

// Offers the free refresh first and the ad refresh once the free one is used. The free count acts
// as a switch: any value from 1 up allows one free refresh per game for that purpose. With a free
// count of 0, an ad limit of 2 and 1 used, the free button is hidden and the ad button shows 1/2.
void 词条选择界面::刷新按钮处理() {
  int free = 0;
  int ads = 1;
  bool freeTest = false;
  switch (目的) {
    case 广告目的::刷新武器:
      free = 免费武器次数;
      ads = 视频武器次数;
      break;
    case 广告目的::刷新开局:
      free = 免费刷新开局次数;
      ads = 视频刷新开局次数;
      break;
    case 广告目的::刷新词条:
      free = 免费技能次数;
      ads = 视频技能次数;
      break;
    default:
      // Other purposes have no counts of their own: they get the free refresh and then the default
      // of one ad.
      freeTest = true;
      break;
  }
  UserHelp& help = UserHelp::Instance();
  const std::string purpose = 目的名(目的);
  if (freeTest || free >= 1) {
    const int used = help.Get每局限次("免费" + purpose);
    显示(免费刷新.Get(this), used < 1);
    if (used <= 0) {
      显示(广告刷新.Get(this), false);
      显示(无法刷新.Get(this), false);
      return;
    }
  } else {
    显示(免费刷新.Get(this), false);
  }
  const int used = help.Get每局限次(purpose);
  显示(广告刷新.Get(this), used < ads);
  if (auto* t = 剩余次数.Get(this)) {
    t->Set词条ID("{0}/{1}");
    t->Clear参数();
    t->Add参数(ads - used, false).Add参数(ads, false);
    t->刷新();
  }
}

void 词条选择界面::免费刷新OnClick() {
  if (!可以选择()) return;
  if (开局模式()) {
    // Counted before the redraw, because that redraw also updates the buttons and must already see
    // the free refresh as used.
    UserHelp::Instance().每局保存限次("免费刷新开局");
    SetUp开局随机库();
    return;
  }
  太喜欢 = 0;
  SetUp随机库(all, 主人已学习, cur宝箱, true);
  // Counted after the redraw, which may change 目的 when it falls back to a basic chest. The redraw
  // updated the buttons before this count existed, so they are updated once more.
  UserHelp::Instance().每局保存限次("免费" + 目的名(目的));
  刷新按钮处理();
  刷新打点(true);
  M0::MyEvent::Instance().DoEvent(M0::EventKey_广告行为成功不仅仅广告, std::string("刷新词条"));
}

void 词条选择界面::刷新OnClick() {
  if (!可以选择()) return;
  eng::Ref<词条选择界面> self(this);
  auto granted = [self] {
    // Checked again because the window may be gone, or a choice made, by the time the ad is
    // granted. Until then the current offer stays as it is.
    if (!self || !self->可以选择()) return;
    if (self->开局模式()) {
      self->SetUp开局随机库();
      return;
    }
    self->太喜欢 = 0;
    self->SetUp随机库(self->all, self->主人已学习, self->cur宝箱, true);
    self->刷新按钮处理();
    刷新打点(false);
  };
  startup::广告Help::Instance().播放广告(目的, granted, nullptr, 广告时效::一局游戏);
}

void 词条选择界面::我全要OnClick() {
  if (!可以选择()) return;
  eng::Ref<词条选择界面> self(this);
  auto granted = [self] {
    // One accepted choice covers all rows, so a card tapped earlier blocks the whole grant.
    if (!self || !self->接受选择()) return;
    // A copy, so the loop does not depend on 随机3 staying unchanged while affixes are learned.
    const std::vector<行> rows = self->随机3;
    if (战场管理* b = 战场管理::GetInstance())
      for (const auto& r : rows) b->学习词条(r, false);
    self->CloseWindow();
    const 关卡Data* level = 当前关卡();
    startup::JsHelp::自定义事件(
        "eventtest", {{"level", level ? level->关卡序号 : 0}, {"type", static_cast<int>(self->cur宝箱)}});
  };
  startup::广告Help::Instance().播放广告(广告目的::词条全要, granted, nullptr, 广告时效::一局游戏);
}

void 词条选择界面::入场() {
  // Resting positions are recorded once, on the first opening, before any animation moves the
  // parts. Recording them again later could store a place reached halfway through a bob.
  if (精细内容_.empty()) {
    const std::pair<const 物体引用*, 打开方式> parts[] = {
        {&圈, 打开方式::强烈弹动},   {&点, 打开方式::上飞入短距},  {&左右云, 打开方式::上飞入短距},
        {&虚云纹, 打开方式::上飞入短距}, {&标题, 打开方式::强烈弹动}, {&蝴蝶, 打开方式::上飞入短距},
        {&神话, 打开方式::左飞入},    {&传说, 打开方式::左飞入},    {&史诗, 打开方式::左飞入},
        {&稀有, 打开方式::左飞入},    {&普通, 打开方式::左飞入},
    };
    for (const auto& [ref, how] : parts) {
      eng::GameObject* g = ref->Get(this);
      if (!g) continue;
      auto* rt = g->GetComponent<eng::RectTransform>();
      精细内容_.push_back({eng::Ref<eng::GameObject>(g), how, rt ? rt->anchoredPosition() : eng::Vec2{}});
    }
  }
  eng::GameObject* dot = 点.Get(this);
  eng::GameObject* butterfly = 蝴蝶.Get(this);
  for (size_t i = 0; i < 精细内容_.size(); ++i) {
    eng::GameObject* g = 精细内容_[i].部件.Get();
    if (!g) continue;
    eng::DOKill(*g);
    auto* rt = g->GetComponent<eng::RectTransform>();
    if (rt) {
      // The endless bob runs on the rect, not the object, so both are stopped before the part
      // returns to its resting place.
      eng::DOKill(*rt);
      rt->set_anchoredPosition(精细内容_[i].原位);
    }
    // With effects switched off the parts simply appear, and nothing bobs.
    if (!M1::Window管理器::动效()) {
      g->SetActive(true);
      continue;
    }
    g->SetActive(false);
    const bool bob = g == dot || g == butterfly;
    eng::Ref<eng::RectTransform> rect(rt);
    const float homeY = 精细内容_[i].原位.y;
    // Parts start 0.05 seconds apart: the first after 0.05, the eleventh, if all are present,
    // after 0.55. The callback runs later, so it holds the rect through a reference that it checks
    // first.
    UI动效::动效(g, 精细内容_[i].方式, static_cast<float>(i + 1) * 0.05f, [rect, bob, homeY] {
      // The dot and the butterfly bob for as long as they show.
      if (!bob || !rect) return;
      eng::DOAnchorPosY(*rect.Get(), homeY + 10, 0.5f)
          .SetEase(eng::Ease::InOutSine)
          .SetLoops(-1, eng::LoopType::Yoyo)
          .SetUpdate(true);
    });
  }
}
