/*
 * Fills and drives one pooled card. SetUp turns a weapon row, an index and an owned flag into
 * visible parts and keeps 单独Data, curData and 可升级, which the tap handlers and the screen read
 * later. Awake wires the taps; the handlers open the upgrade window, write the deployment through
 * User or hand over to the deployment screen. The red glow and the treasure badge load in
 * coroutines that can outlast a set-up, so both look again at what the card shows when they
 * resume.
 */
#include "lobby/weapon_slots/Comp武器.h"

#include <algorithm>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/misc_tables/Icon数据.h"
#include "core/buttons/GameButton.h"
#include "core/buttons/单选按钮.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/weapon_slots/上阵武器界面.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "progression/upgrades/武器升级.h"
#include "ui/widgets/Comp切换状态.h"
#include "ui/widgets/光效资源.h"
#include "ui/widgets/进度条.h"
#include "ui/widgets/界面填写.h"

ENG_REGISTER_COMPONENT(Comp武器)

namespace {

using namespace 界面填写;

// Taken from the window cache without asking whether the screen is active; null when there is no
// manager or no such window.
上阵武器界面* 界面() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  return wm ? dynamic_cast<上阵武器界面*>(wm->缓存窗口("上阵武器界面")) : nullptr;
}

}  // namespace

eng::GameObject* Comp武器::部件(const std::string& name) const { return gameObject()->FindDeep(name); }

void Comp武器::Awake() {
  // The listeners hold this reference and test it on every event, so an event that arrives after
  // the card is gone does nothing.
  eng::Ref<Comp武器> self(this);
  auto wire = [&](const char* name, auto fn) {
    if (auto* b = 组件<M0::GameButton>(部件(name)))
      b->GetEvent().AddListener([self, fn] {
        if (self) fn(*self.Get());
      });
  };
  wire("点击", [](Comp武器& c) { c.切换状态(); });
  wire("看详情", [](Comp武器& c) { c.锁住直接看详情(); });
  wire("信息", [](Comp武器& c) { c.打开信息面板OnClick(); });
  wire("obj装备按钮", [](Comp武器& c) { c.装备武器OnClick(); });
  wire("obj卸载按钮", [](Comp武器& c) { c.卸载武器OnClick(); });
  wire("替换武器的Btn", [](Comp武器& c) { c.替换武器(); });
  // Press and release of the tap area: a held card asks to be deployed.
  if (auto* hold = 组件<eng::Button>(部件("点击"))) {
    hold->onPointerDown.AddListener([self] {
      if (self) self->申请上阵();
    });
    hold->onPointerUp.AddListener([self] {
      if (self) self->取消申请上阵();
    });
  }
}

void Comp武器::设置单选序号() {
  // The radio index follows the card's; a pooled card starts unselected.
  if (auto* radio = 组件<单选按钮>(部件("点击"))) {
    radio->Index = Index;
    // -1 is no card's index, so the button ends up unselected; the screen sends the same value to
    // deselect all cards.
    radio->单向Event(-1);
  }
}

bool Comp武器::SetUp(武器单独配置::行 data, int i, bool 解锁) {
  // A reused card may still be pulsing from replace mode; the tween has to stop before the card
  // shows something else.
  提示Ani.Kill();
  已解锁 = 解锁;
  单独Data = data;
  Index = i;
  显示(部件("未解锁Obj"), !解锁);
  显示(部件("加成显示"), 解锁);
  显示(部件("等级"), 解锁);
  显示(部件("勾玉"), 解锁);
  显示(部件("碎片Obj"), true);
  显示(部件("objBg"), data != nullptr);
  // The hero's weapon never leaves slot 0: no remove button on it.
  const bool hero = data && 是主角武器(data->武器ID);
  // The index decides which buttons exist: below 8 the card is a deployment slot, from 8 on it is
  // not. A weapon in slot 3 gets the remove button, an owned one at 9 the deploy button, and a
  // locked one at 12 neither.
  显示(部件("obj卸载按钮"), i < 8 && data && !hero);
  显示(部件("obj装备按钮"), i > 7 && 解锁);
  显示(部件("替换武器的Btn"), false);
  显示(部件("信息"), 解锁 && data != nullptr);
  设置单选序号();
  eng::Image* bg = 卡片背景图.Get(this);
  eng::GameObject* element = 部件("属性框");
  // An empty slot: all that describes a weapon is hidden or reset, and 可升级 is cleared so the
  // screen doesn't count the card. cur模版 keeps the previous weapon's quality, which is why the
  // glow coroutine tests 单独Data as well.
  if (!data) {
    curData = nullptr;
    nextData = nullptr;
    可升级 = false;
    显示(部件("法宝图标"), false);
    显示(部件("碎片Obj"), false);
    显示(部件("加载红色"), false);
    显示(element, false);
    if (auto* t = 名称.Get(this)) t->Text("");
    升级效果(true);
    return false;
  }
  if (auto* t = 名称.Get(this)) {
    t->Set词条ID(data->显示名称);
    t->刷新();
  }
  const 武器品质枚举 q = data->Get品质().value_or(武器品质枚举::绿色);
  cur模版 = q;
  UserHelp& help = UserHelp::Instance();
  const int level = help.Get武器等级(data->武器ID);
  const 武器配置* table = 武器配置::Instance();
  std::tie(curData, nextData) = table ? table->get武器Data(data->武器ID, level) : std::pair<武器配置::行, 武器配置::行>{};
  if (!curData) {
    eng::Log::Info("没有等级数据:" + std::to_string(data->武器ID));
    显示(部件("碎片Obj"), false);
    return false;
  }
  if (Comp品质勾玉* marks = 组件<Comp品质勾玉>(部件("勾玉")); marks && 解锁) marks->SetUp(curData->突破等级, q);
  if (eng::Image* icon = 图标.Get(this)) {
    if (data->GetIcon.get()) icon->set_sprite(data->GetIcon.get());
    eng::Transform& t = icon->gameObject()->transform();
    t.set_localScale({data->界面大小, data->界面大小});
    t.set_localRotation(data->界面角度);
    if (data->界面偏移.size() >= 2)
      if (auto* r = icon->gameObject()->GetComponent<eng::RectTransform>())
        r->set_anchoredPosition({data->界面偏移[0], data->界面偏移[1]});
  }
  if (auto* t = 组件<ZanvLocalization::本地化组件txt>(部件("等级"))) {
    t->Set词条ID("{0}级");
    // The parameters are cleared before the new one is added, so the level of an earlier set-up
    // can't fill {0}; 刷新 comes last to show the result.
    t->Clear参数();
    t->Add参数(curData->显示等级);
    t->刷新();
  }
  auto* bar = 组件<进度条>(部件("碎片进度"));
  auto* barText = 组件<eng::Text>(部件("碎片进度数值"));
  auto* switcher = 组件<Comp切换状态>(部件("进度条状态切换"));
  auto state = [&](const std::string& s) {
    进度条状态 = s;
    if (switcher) switcher->SetUp("升级图标", s);
  };
  const int f = help.Get拥有碎片(curData->武器ID);
  // A weapon unlocked by fragments measures them against its unlock condition, not an upgrade
  // cost: 12 owned with 获得条件 30 reads "12/30".
  if (!解锁 && data->激活 == 激活类型::碎片获得) {
    if (bar) bar->Set进度(f, data->获得条件);
    if (barText) barText->set_text(std::to_string(f) + "/" + std::to_string(data->获得条件));
    显示(部件("碎片图标"), true);
    可升级 = false;
    state("无");
  } else {
    // Top level is recognised by a next row that is the current row or has the same level; the bar
    // is then full and reads "Max".
    const bool last = nextData == curData || nextData->等级 == curData->等级;
    // 资源足够 decides whether the card counts as upgradable, while the bar's look below compares
    // fragments alone. With 25 of 20 fragments the bar is in state "升级", yet 可升级 stays false if
    // 资源足够 refuses.
    const bool canUp = 解锁 && !last && curData->资源足够(false);
    显示(部件("碎片图标"), !canUp);
    可升级 = canUp;
    if (last) {
      if (bar) bar->Set进度(1, 1);
      if (barText) barText->set_text("Max");
      state("升级");
    } else {
      if (bar) bar->Set进度(f, curData->所需碎片);
      if (barText) barText->set_text(std::to_string(f) + "/" + std::to_string(curData->所需碎片));
      state(f < curData->所需碎片 ? "无" : "升级");
    }
  }
  升级效果(true);
  const auto treasure = help.武器Get法宝的具体加成(*data);
  if (解锁 && treasure.first && treasure.second) {
    法宝慢加载(*treasure.second);
  } else {
    显示(部件("法宝图标"), false);
  }
  if (!解锁)
    if (auto* t = 组件<ZanvLocalization::本地化组件txt>(部件("解锁条件"))) {
      const 多语言文本 text = data->解锁条件多语言();
      t->Set词条ID(text.first);
      t->Clear参数();
      for (const auto& p : text.second) t->Add参数(p, !是数字(p));
      t->刷新();
    }
  const Icon数据* icons = Icon数据::Instance();
  if (bg && icons)
    if (const eng::Sprite* s = icons->Get装备背景(q)) bg->set_sprite(s);
  const size_t qi = static_cast<size_t>(q);
  if (eng::GameObject* names = 部件("描边"); names && qi < 描边色.size())
    for (auto* t : names->GetComponentsInChildren<eng::Text>(true)) {
      t->outline = true;
      t->outlineColor = 描边色[qi];
    }
  if (eng::GameObject* frames = 部件("变色框"); frames && qi < 变框色.size())
    for (auto* img : frames->GetComponentsInChildren<eng::Image>(true)) {
      eng::Color c = 变框色[qi];
      // Only the tint follows the quality; each frame image keeps its own alpha.
      c.a = img->color().a;
      img->set_color(c);
    }
  显示(扫光.Get(this), q == 武器品质枚举::金色 || q == 武器品质枚举::红色);
  if (q == 武器品质枚举::红色) {
    auto* glow = 组件<AssetBundle隐藏动效慢慢加载>(部件("加载红色"));
    if (glow && glow->有资源) {
      显示(部件("加载红色"), true);
      // The loaded glow takes the background's place. The branch for other qualities turns the
      // background on again, because the card may have been red before.
      if (bg) bg->set_enabled(false);
    } else {
      慢慢加载红色光效();
    }
  } else {
    显示(部件("加载红色"), false);
    if (bg) bg->set_enabled(true);
  }
  // The element badge, once level 50 is cleared, for the five elements.
  const int e = static_cast<int>(data->属性);
  // The icon key is the element's enum name with "字" appended; if no such key parses, the badge
  // stays hidden.
  const auto key = cfg::ParseEnum<Icon枚举>(std::string(cfg::EnumName(data->属性)) + "字");
  const bool showElement = e >= 1 && e <= 5 && key && help.完成该关卡(50);
  显示(element, showElement);
  if (showElement && icons)
    if (auto* img = 组件<eng::Image>(部件("属性")))
      if (const eng::Sprite* s = icons->GetIcon(*key)) img->set_sprite(s);
  return true;
}

void Comp武器::慢慢加载红色光效() {
  显示(部件("加载红色"), false);
  if (eng::Image* bg = 卡片背景图.Get(this)) {
    bg->set_enabled(true);
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->Get装备背景(武器品质枚举::金色)) bg->set_sprite(s);
  }
  // One load at a time: a second set-up during the load starts nothing, since the running
  // coroutine checks the card's latest state when it ends.
  if (红色加载中) return;
  红色加载中 = true;
  红色光效过程(eng::Ref<Comp武器>(this)).Forget();
}

// Static and given a reference, because the card may be destroyed during the wait; after the
// co_await nothing is touched before self is tested.
eng::Task<> Comp武器::红色光效过程(eng::Ref<Comp武器> self) {
  auto* glow = 组件<AssetBundle隐藏动效慢慢加载>(self->部件("加载红色"));
  if (!glow) {
    self->红色加载中 = false;
    co_return;
  }
  eng::Task<bool> load = 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(glow));
  const bool loaded = co_await load;
  if (!self) co_return;
  // Cleared before the result is examined, so a failed load can be tried again by the next set-up.
  self->红色加载中 = false;
  if (!loaded) {
    eng::Log::Info("红色光效没有加载到");
    co_return;
  }
  // A pooled card may show another weapon by now: the glow is only for red.
  if (self->cur模版 != 武器品质枚举::红色 || !self->单独Data) co_return;
  if (eng::Image* bg = self->卡片背景图.Get(self.Get())) bg->set_enabled(false);
  显示(self->部件("加载红色"), true);
  显示(self->扫光.Get(self.Get()), true);
}

void Comp武器::法宝慢加载(const 装备配置Data& data) {
  显示(部件("法宝图标"), false);
  // The load outlasts the caller's reference, so the table's shared row with the same Id is handed
  // to the coroutine, which keeps it alive.
  std::shared_ptr<装备配置Data> row;
  if (const 装备配置* table = 装备配置::Instance())
    for (const auto& r : table->GetData())
      if (r->Id == data.Id) row = r;
  if (!row) return;
  法宝图标过程(eng::Ref<Comp武器>(this), std::move(row)).Forget();
}

eng::Task<> Comp武器::法宝图标过程(eng::Ref<Comp武器> self, std::shared_ptr<装备配置Data> data) {
  eng::Task<> load = data->等待加载装备();
  co_await load;
  if (!self || !self->单独Data) co_return;
  // The card may have been set up again meanwhile: only its own treasure.
  const auto now = UserHelp::Instance().武器Get法宝的具体加成(*self->单独Data);
  // If the card moved from treasure 7 to treasure 9 while 7 was loading, the Ids differ here and
  // the old coroutine leaves the badge alone.
  if (!self->已解锁 || !now.second || now.second->Id != data->Id) co_return;
  eng::GameObject* badge = self->部件("法宝图标");
  if (!badge) co_return;
  if (eng::GameObject* icon = badge->FindChild("icon"))
    if (auto* img = icon->GetComponent<eng::Image>(); img && data->icon) img->set_sprite(data->icon);
  badge->SetActive(true);
}

void Comp武器::锁住直接看详情() {
  if (!单独Data) return;
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (武器升级* w = wm ? wm->OpenWindow<武器升级>() : nullptr) {
    w->SetUp(单独Data, -1);
    w->使用或下架(false, false);
  }
  if (上阵武器界面* screen = 界面()) screen->b武器详情 = true;
}

void Comp武器::打开信息面板OnClick() {
  if (!单独Data) return;
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (武器升级* w = wm ? wm->OpenWindow<武器升级>() : nullptr) {
    w->SetUp(单独Data, Index);
    w->使用或下架(false, false);
  }
}

void Comp武器::切换状态() {
  上阵武器界面* screen = 界面();
  eng::Log::Info(std::to_string(单独Data ? 单独Data->武器ID : 0) + "点击" + (screen ? "True" : "False"));
  if (!单独Data) return;
  // With the screen present the tap goes through it, so the upgrade window also receives the
  // number of held cards in OpPos; otherwise the card opens the window itself.
  if (screen) {
    screen->结算申请上阵(单独Data, Index);
    return;
  }
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (武器升级* w = wm ? wm->OpenWindow<武器升级>() : nullptr) {
    w->SetUp(单独Data, Index);
    w->使用或下架(Index > 7, true);
  }
}

int Comp武器::装备武器OnClick() {
  if (!curData) return -1;
  User& u = User::Instance();
  // The first slot whose id is 0 or less is taken: with 1000, 5, 0, 9 in the list, free becomes 2.
  // The size test guards a list shorter than 8.
  int free = -1;
  for (int k = 0; k < 8 && k < static_cast<int>(u.L.size()); ++k)
    if (u.L[static_cast<size_t>(k)] <= 0) {
      free = k;
      break;
    }
  if (free < 0) {
    // Nothing is deployed yet: the slot cards get their replace buttons, and the tap on one of
    // them makes the change in 替换武器.
    if (上阵武器界面* screen = 界面()) screen->全体起立点击替换(0, *curData);
    return 1;
  }
  // Combat power must be noted before the deployment changes and compared after it, or there would
  // be no difference to find; removing and replacing keep the same order.
  auto& power = eng::Seam<战斗力变化接口>::Get();
  power.记下战斗力();
  u.装备武器(free, curData->武器ID);
  power.比较战斗力();
  return 0;
}

void Comp武器::卸载武器OnClick() {
  if (Index < 0 || Index > 7) return;
  if (单独Data && 是主角武器(单独Data->武器ID)) return;
  auto& power = eng::Seam<战斗力变化接口>::Get();
  power.记下战斗力();
  const int slot = Index;
  SetUp(nullptr, slot, true);
  User::Instance().卸载武器(slot, 0);
  // The rebuild returns this very card to the pool, where it may be given another weapon, so
  // nothing after this call reads the card's fields.
  if (上阵武器界面* screen = 界面()) screen->更新界面();
  power.比较战斗力();
}

void Comp武器::SetUp替换(const 武器Data& 武器) {
  // Ends an earlier pulse and restores the scale first, so repeated calls don't stack tweens or
  // start from an enlarged card.
  回收前处理();
  准备替换的武器 = 武器.武器ID;
  显示(部件("替换武器的Btn"), true);
  // The hero's card shows the button but doesn't pulse, because 替换武器 answers its tap with a notice
  // only.
  if (!(单独Data && 是主角武器(单独Data->武器ID))) 提示Ani = Common::补间放大缩小提示(gameObject()->transform(), 1.f, 1.15f, 0.5f);
}

void Comp武器::替换武器() {
  // 0 means that no weapon is waiting to be placed.
  if (准备替换的武器 == 0) return;
  if (单独Data && 是主角武器(单独Data->武器ID)) {
    通用提示::Play("切换角色替换", 提示类型::锁);
    return;
  }
  auto& power = eng::Seam<战斗力变化接口>::Get();
  power.记下战斗力();
  User::Instance().装备武器(Index, 准备替换的武器);
  if (上阵武器界面* screen = 界面()) screen->更新界面();
  power.比较战斗力();
}

void Comp武器::申请上阵() {
  eng::Log::Info(std::to_string(单独Data ? 单独Data->武器ID : 0) + "申请上阵");
  if (上阵武器界面* screen = 界面()) screen->申请上阵(this, true);
}

void Comp武器::取消申请上阵() {
  eng::Log::Info(std::to_string(单独Data ? 单独Data->武器ID : 0) + "取消申请上阵");
  if (上阵武器界面* screen = 界面()) screen->申请上阵(this, false);
}

void Comp武器::回收前处理() {
  提示Ani.Kill();
  // Killing the tween midway would leave the card somewhere between 1 and 1.15 times its size, so
  // the scale is set back by hand.
  gameObject()->transform().set_localScale({1, 1});
}
