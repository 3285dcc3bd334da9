/*
 * Drives the battle screen: 开始游戏 resets it for a level, plays or skips the intro, and
 * 妖兽来袭动画CallBack then lets the battlefield run. From there the battle pushes weapon data into
 * pooled rows that are ranked by damage, while Update advances the talent cooldown, the lag check
 * and the sword's halo. In the second dungeon a turn goes from the wheel to a shot, then the
 * dragon heads' attack and the move. Callbacks that may come late hold a Ref to the window and
 * fetch the battlefield again, since either can be gone by then.
 */
#include "battle_ui/hud/战场Ui.h"
#include "battle_ui/chaos_affix/永久云霄飞剑.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/dragon/龙头像和属性.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle/战场类型.h"
#include "battle/战斗日志.h"
#include "battle_ui/battle_popups/妖兽来袭动画.h"
#include "battle_ui/hud/Comp属性和结算.h"
#include "battle_ui/hud/主动技能.h"
#include "battle_ui/battle_popups/倍数加速提示.h"
#include "battle_ui/battle_popups/五行克制.h"
#include "battle_ui/battle_popups/Comp法宝介绍.h"
#include "battle_ui/hud/系统技能界面.h"
#include "battle/weapon/保安武器.h"
#include "config/misc_tables/系统等级配置.h"
#include "config/growth_tables/角色主角技能.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/common/Common.h"
#include "engine/ui/Image.h"
#include "battle_ui/merge_tokens/合成子弹.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "ui/widgets/wheel.h"
#include "startup/ads/广告Help.h"
#include "weapons/families1/副本2手枪.h"
#include "battle_ui/neighbours/战场界面跳转接口.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/果实配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/dialogs/通用提示.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/core/Transform.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/User.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(战场Ui)

namespace {

using 物体引用 = 场景引用<eng::GameObject>;

// An unresolved reference is skipped silently, so callers can switch optional nodes without
// testing them.
void 显示(const 物体引用& r, const eng::Component* owner, bool on) {
  if (auto* g = r.Get(owner)) g->SetActive(on);
}

// A missing store reads as 0, the same as a key never written; for the lag hint that means not
// shown yet.
int 读设置(const std::string& key) {
  eng::SettingsStore* s = eng::Context::Current().settings();
  return s ? s->GetInt(key, 0) : 0;
}

void 写设置(const std::string& key, int v) {
  if (eng::SettingsStore* s = eng::Context::Current().settings()) s->SetInt(key, v);
}

std::shared_ptr<龙Data> 龙行(int id) {
  if (auto* t = 龙配置::Instance())
    for (const auto& r : t->GetData())
      if (r && r->Id == id) return r;
  return nullptr;
}

}  // namespace

战场Ui::战场Ui(const 战场Ui& o)
    : BaseWindow(o),
      关卡名(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.关卡名, o)),
      难度表(eng::CopyRefs(o.难度表, o)),
      标题与难度栏(物体引用::ForCopy(o.标题与难度栏, o)),
      龙头像和属性预制体(场景引用<龙头像和属性>::ForCopy(o.龙头像和属性预制体, o)),
      龙头像和属性生成面板(物体引用::ForCopy(o.龙头像和属性生成面板, o)),
      baseComp(场景引用<Comp属性和结算>::ForCopy(o.baseComp, o)),
      baseComp灰色(场景引用<Comp属性和结算>::ForCopy(o.baseComp灰色, o)),
      武器结算节点(物体引用::ForCopy(o.武器结算节点, o)),
      武器节点(物体引用::ForCopy(o.武器节点, o)),
      buff界面(物体引用::ForCopy(o.buff界面, o)),
      buff显示列表(eng::CopyRefs(o.buff显示列表, o)),
      提示卡顿Obj(物体引用::ForCopy(o.提示卡顿Obj, o)),
      引导轩辕飞剑OBJ(物体引用::ForCopy(o.引导轩辕飞剑OBJ, o)),
      引导轩辕飞剑显示态无动画(物体引用::ForCopy(o.引导轩辕飞剑显示态无动画, o)),
      引导轩辕飞剑显示态(物体引用::ForCopy(o.引导轩辕飞剑显示态, o)),
      引导轩辕飞剑锁定态(物体引用::ForCopy(o.引导轩辕飞剑锁定态, o)),
      轩辕飞剑光圈(物体引用::ForCopy(o.轩辕飞剑光圈, o)),
      倍数2表现(物体引用::ForCopy(o.倍数2表现, o)),
      倍数节点(物体引用::ForCopy(o.倍数节点, o)),
      副本2Obj(物体引用::ForCopy(o.副本2Obj, o)),
      副本2掩码(物体引用::ForCopy(o.副本2掩码, o)),
      轮盘(场景引用<wheel>::ForCopy(o.轮盘, o)),
      轮空概率(o.轮空概率),
      高级子弹(o.高级子弹),
      all副本子弹(eng::CopyRefs(o.all副本子弹, o)),
      子弹位置s(eng::CopyRefs(o.子弹位置s, o)),
      合成子弹层级(物体引用::ForCopy(o.合成子弹层级, o)),
      baseComp合成子弹(场景引用<合成子弹>::ForCopy(o.baseComp合成子弹, o)),
      开枪按钮(物体引用::ForCopy(o.开枪按钮, o)),
      加子弹按钮(物体引用::ForCopy(o.加子弹按钮, o)),
      倍数2次数(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.倍数2次数, o)),
      倍数按钮(物体引用::ForCopy(o.倍数按钮, o)),
      List系统技能(eng::CopyRefs(o.List系统技能, o)),
      换形按钮(物体引用::ForCopy(o.换形按钮, o)),
      换形天赋朴所(场景引用<eng::Image>::ForCopy(o.换形天赋朴所, o)),
      换形倒计时(场景引用<eng::Text>::ForCopy(o.换形倒计时, o)),
      换形天赋技能(场景引用<Comp换形技能>::ForCopy(o.换形天赋技能, o)),
      免费使用天赋次数(o.免费使用天赋次数),
      广告使用天赋次数(o.广告使用天赋次数),
      天赋技能使用冷却(o.天赋技能使用冷却),
      妖兽来袭(场景引用<妖兽来袭动画>::ForCopy(o.妖兽来袭, o)),
      设置按钮(物体引用::ForCopy(o.设置按钮, o)),
      暂停按钮Obj(物体引用::ForCopy(o.暂停按钮Obj, o)),
      作弊按钮(物体引用::ForCopy(o.作弊按钮, o)),
      buff显示按钮(物体引用::ForCopy(o.buff显示按钮, o)),
      五行按钮(物体引用::ForCopy(o.五行按钮, o)),
      轩辕飞剑按钮(物体引用::ForCopy(o.轩辕飞剑按钮, o)),
      系统技能按钮(物体引用::ForCopy(o.系统技能按钮, o)),
      comp(场景引用<Comp法宝介绍>::ForCopy(o.comp, o)) {}

void 战场Ui::Awake() {
  // Listeners are never copied with a template: every copy wires its own.
  eng::Ref<战场Ui> self(this);
  // Connects one button node to a member function. GameButton is preferred and Button is the
  // fallback, so one press runs the handler once; a node with neither stays unwired.
  auto wire = [&](const 物体引用& r, void (战场Ui::*fn)()) {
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
  wire(设置按钮, &战场Ui::返回主页面);
  wire(暂停按钮Obj, &战场Ui::暂停按钮);
  wire(作弊按钮, &战场Ui::作弊开启);
  wire(buff显示按钮, &战场Ui::控制buff界面显示);
  wire(五行按钮, &战场Ui::看五行克制);
  wire(轩辕飞剑按钮, &战场Ui::点击引导轩辕飞剑按钮事件);
  wire(开枪按钮, &战场Ui::副本2开枪);
  wire(倍数按钮, &战场Ui::Set2倍数OnClick);
  wire(换形按钮, &战场Ui::使用换形天赋);
  wire(加子弹按钮, &战场Ui::高级子弹换子弹);
  wire(系统技能按钮, &战场Ui::打开系统技能界面);
}

void 战场Ui::OpenWindow() {
  BaseWindow::OpenWindow();
  b提示卡顿 = 读设置(卡顿键);
  刷新buff显示列表();
}

// Either test is enough: a type at or past 副本1 counts whatever its id, and so does any id from
// 10000 up.
bool 战场Ui::is副本(int type, int id) { return type >= static_cast<int>(战场类型::副本1) || id > 9999; }

// ---- level set-up ----

void 战场Ui::开始游戏(关卡Data& data) {
  战场管理* b = 战场管理::GetInstance();
  // 1. Speed and rows.
  显示(倍数2表现, this, false);
  倍数2 = false;
  for (auto& [id, row] : Cur统计)
    if (row) {
      // Hide and reset before handing the row back, because the pool may give it out again. The
      // map is cleared afterwards so that no entry points at a returned row.
      row->Reset();
      row->主动回收(false);
    }
  Cur统计.clear();

  // 2. Header.
  if (auto* t = 关卡名.Get(this)) {
    t->Set词条ID(data.关卡名字);
    t->刷新();
  }
  for (const auto& r : 难度表) 显示(r, this, false);
  // The number is an index into 难度表. An unknown difficulty gives -1, and all the badges stay
  // hidden.
  const int diff = data.难度 == "普通" ? 0 : data.难度 == "困难" ? 1 : data.难度 == "噩梦" ? 2 : -1;
  if (diff >= 0 && diff < static_cast<int>(难度表.size())) 显示(难度表[static_cast<size_t>(diff)], this, true);
  显示(标题与难度栏, this, true);

  // 3. The intro, or none.
  const 战场类型 type = b ? b->Type : 战场类型::以下克上;
  显示(副本2Obj, this, type == 战场类型::副本2);
  if (type == 战场类型::副本2) {
    for (const auto& r : all副本子弹)
      if (合成子弹* t = r.Get(this)) {
        // The slots start empty, and level 0 is what 轮盘权重 and 轮盘结果 read as empty.
        t->Level = 0;
        t->修改形象();
      }
    // The cover stays up until 继续副本2游戏 removes it and deals the first tokens.
    显示(副本2掩码, this, true);
    妖兽来袭动画CallBack(false);
  } else {
    显示(副本2掩码, this, false);
    妖兽来袭动画* intro = 妖兽来袭.Get(this);
    // Level 0, or a screen without the intro node, starts the battle at once; otherwise the start
    // waits for the animation's callback.
    if (data.Id != 0 && intro) {
      intro->切换形象(data);
      eng::Ref<战场Ui> self(this);
      intro->SetUp(data, [self] {
        if (self) self->妖兽来袭动画CallBack(true);
      });
    } else {
      妖兽来袭动画CallBack(false);
    }
  }
  // The battlefield may be gone after the start (a test's teardown).
  b = 战场管理::GetInstance();
  // Read after the start, and the battlefield's current level takes precedence over the argument.
  // The id-based choices below use this value.
  const int levelId = b && b->Cur关卡Data ? b->Cur关卡Data->Id : data.Id;

  // 4. Speed button, lag level, weapon rows.
  显示(倍数节点, this, levelId != 30000);
  战场关卡序号 = b && b->Cur关卡Data ? b->Cur关卡Data->关卡序号 : data.关卡序号;
  const bool ordinary = type == 战场类型::以下克上 || type == 战场类型::环形;
  显示(武器节点, this, ordinary && levelId < 10000);

  // 5. Dragon portraits once the player is past the first chapters.
  if (User::Instance().Level进度1 > 4) {
    if (eng::GameObject* panel = 龙头像和属性生成面板.Get(this)) {
      panel->SetActive(true);
      // Backwards, so removing a child cannot shift the indices still to be visited.
      for (int k = panel->childCount() - 1; k >= 0; --k) eng::Destroy(panel->GetChild(k));
      // The list holds plain pointers to the portraits just destroyed, and 动画改属性 walks it, so it
      // must be emptied with them.
      龙属性列表.clear();
      if (龙头像和属性* tmpl = 龙头像和属性预制体.Get(this))
        for (int id : data.龙Ids) {
          auto row = 龙行(id);
          // An id without a row in the dragon table gets no portrait, and the rest still appear.
          if (!row) continue;
          eng::GameObject* g = eng::GameObject::Instantiate(*tmpl->gameObject(), panel);
          g->SetActive(true);
          auto* p = g->GetComponent<龙头像和属性>();
          if (!p) continue;
          p->asyncSetUp(row).Forget();
          龙属性列表.push_back(p);
        }
    }
  } else {
    显示(龙头像和属性生成面板, this, false);
  }

  // 6. The treasure and fruit panel.
  if (Comp法宝介绍* c = comp.Get(this)) c->SetUp().Forget();

  // 7. Flying-sword icon.
  if (levelId <= 9999 && ordinary) {
    // 1 shows the sword as owned for this battle, 0 shows it locked and -1 hides it. The hidden
    // case covers the guided first level and a player who already has weapon 2000.
    int n = 0;
    if (b && b->整局轩辕剑) {
      n = 1;
    } else if ((b && b->引导第一关 && levelId == 0) || UserHelp::Instance().Get拥有武器(2000)) {
      n = -1;
    }
    显示轩辕剑图标(n);
  }
  // 8. The 2x button's count.
  更新2倍数速度();
  // 9. The shapeshift talent: the hero's active skill, or the first
  // skill row shown locked.
  已学习主动的词条 = nullptr;
  float fill = 1;
  const int hero = User::Instance().CurUser;
  角色主角技能::行 skillRow;
  if (auto* skills = 角色主角技能::Instance()) {
    skillRow = skills->学习的主动技能(hero);
    if (skillRow) {
      if (auto* affixes = 武器词条配置::Instance()) 已学习主动的词条 = affixes->Get词条行(skillRow->词条Id);
      fill = 0;
    } else {
      // Nothing is learnt, so the card borrows the hero's level 1 active-skill row. 已学习主动的词条 stays
      // null and the cover stays full.
      for (const auto& r : skills->GetData())
        if (r && r->角色 == hero && r->解锁标识 == 角色主角技能Data::主动技能标识 && r->技能等级 == 1) {
          skillRow = r;
          break;
        }
    }
  }
  // The card shows the skill as the hero has it: locked only while the
  // hero is below the row's level.
  if (Comp换形技能* card = 换形天赋技能.Get(this)) card->SetUp(skillRow.get(), UserHelp::Instance().Get主角等级(hero));
  if (auto* img = 换形天赋朴所.Get(this)) {
    img->gameObject()->SetActive(true);
    img->set_fillAmount(fill);
  }
  // The talent begins each level on cooldown, so it cannot be used at the opening.
  天赋设冷却(天赋技能使用冷却);
  // -1 means no use is running, 1 means the affix is active, and 0 means it has been taken back
  // while the cooldown goes on.
  开始使用天赋技能 = -1;
  // 10. Lag hint state; no skill buttons until the hero is ready.
  b提示卡顿 = 读设置(卡顿键);
  SetUp系统技能(false);
}

// ---- guard skills, shapeshift, 2x ----

void 战场Ui::SetUp系统技能(bool set) {
  // Every path through this method hides the buttons first, so one left over from an earlier call
  // cannot stay visible.
  auto hideAll = [this] {
    for (const auto& r : List系统技能)
      if (auto* s = r.Get(this)) s->gameObject()->SetActive(false);
  };
  if (!set) {
    hideAll();
    显示(换形按钮, this, false);
    return;
  }
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  if (UserHelp::Instance().解锁系统技能() && b && b->副本Id != 40000 && hero) {
    hideAll();
    for (size_t i = 0; i < hero->主动技能.size(); ++i) {
      保安武器* w = hero->主动技能[i];
      // Button and skill share the index. An inactive skill leaves a gap instead of moving later
      // ones up, which matters because the free-use marker is derived from the position.
      if (i >= List系统技能.size() || !w || !w->有效) continue;
      if (主动技能* button = List系统技能[i].Get(this)) {
        button->gameObject()->SetActive(true);
        button->SetUp(static_cast<int>(i), w);
      }
    }
  } else {
    hideAll();
  }
  更新换形天赋();
}

void 战场Ui::打开系统技能界面() {
  if (auto* w = M1::Window管理器::Instance()->OpenWindow<系统技能界面>()) w->SetUp();
}

void 战场Ui::打开指定系统技能(int index) {
  if (auto* w = M1::Window管理器::Instance()->OpenWindow<系统技能界面>()) {
    w->SetUp();
    w->只显示某技能(index);
  }
}

void 战场Ui::检查系统技能次数() {
  for (const auto& r : List系统技能) {
    主动技能* s = r.Get(this);
    if (!s || !s->gameObject()->activeSelf()) continue;
    // The count is kept per skill name and per battle, so one recorded use takes the button away
    // for the rest of it.
    if (UserHelp::Instance().Get每局限次("保安技能" + s->GetCur武器Type()) > 0) s->gameObject()->SetActive(false);
  }
}

// True while some guard skill still has its first free use. The markers are those 主动技能 writes:
// with three positions and -1 and -3 stored, -2 is missing and the dot shows.
bool 战场Ui::系统技能红点判断() const {
  auto* t = 系统等级配置::Instance();
  if (!t) return false;
  const auto& marks = User::Instance().Reward序号;
  const size_t n = t->培养所得(100).size();
  for (size_t i = 0; i < n; ++i)
    if (std::find(marks.begin(), marks.end(), -static_cast<int>(i + 1)) == marks.end()) return true;
  return false;
}

void 战场Ui::更新换形天赋() {
  战场管理* b = 战场管理::GetInstance();
  UserHelp& help = UserHelp::Instance();
  // The button stays while either allowance has uses left. Without a battlefield only the level
  // exclusion is waived, not the unlock.
  const bool show = help.解锁主角天赋技能() && (!b || b->副本Id != 40000) &&
                    (help.Get每局限次("免费天赋技能") < 免费使用天赋次数 ||
                     User::Instance().Get一局广告已播放次数("换形天赋") < 广告使用天赋次数);
  显示(换形按钮, this, show);
}

// Sets remaining and total together, so the cover's ratio starts at 1 and the elapsed time is the
// difference between the two.
void 战场Ui::天赋设冷却(float f) {
  fcur天赋技能冷却 = f;
  fcur天赋技能总冷却 = f;
}

void 战场Ui::使用换形天赋() {
  if (开始使用天赋技能 >= 0 || fcur天赋技能冷却 > 0) {
    // Whole seconds, cut and not rounded: 7.9 left is announced as 7.
    通用提示::Play("技能还有{0}秒后激活完成", {static_cast<int>(fcur天赋技能冷却)}, 提示类型::感叹号);
    return;
  }
  if (!已学习主动的词条) {
    通用提示::Play("升星角色解锁", 提示类型::锁);
    return;
  }
  eng::Ref<战场Ui> self(this);
  // Shared by the free use and the ad, so both teach the affix and start the same timer. The affix
  // is tested again because the ad may finish after a new level has cleared it.
  auto activate = [self] {
    if (!self || !self->已学习主动的词条) return;
    if (战场管理* b = 战场管理::GetInstance())
      if (Player* hero = b->主角.Get(b)) hero->学习词条(self->已学习主动的词条);
    self->开始使用天赋技能 = 1;
    // 参数2 is in hundredths of a second. With a cooldown of 60 and 参数2 of 500 the timer is 65 s: 5
    // s of effect, then the 60 s wait.
    self->天赋设冷却(self->天赋技能使用冷却 + static_cast<float>(self->已学习主动的词条->参数2) / 100.f);
  };
  UserHelp& help = UserHelp::Instance();
  // Free uses are spent before an ad is offered.
  if (help.Get每局限次("免费天赋技能") < 免费使用天赋次数) {
    activate();
    help.每局保存限次("免费天赋技能");
  } else if (User::Instance().Get一局广告已播放次数("换形天赋") < 广告使用天赋次数) {
    startup::广告Help::Instance().播放广告(广告目的::换形天赋, activate, nullptr, 广告时效::一局游戏);
  } else {
    通用提示::Play("本局次数已满", 提示类型::蝴蝶);
  }
}

void 战场Ui::天赋冷却(float dt) {
  // Nothing to do once the timer has run out. Testing the total as well keeps the division below
  // away from zero.
  if (fcur天赋技能冷却 <= 0 || fcur天赋技能总冷却 <= 0) return;
  fcur天赋技能冷却 -= dt;
  if (开始使用天赋技能 > 0 && 已学习主动的词条 &&
      fcur天赋技能总冷却 - fcur天赋技能冷却 > static_cast<float>(已学习主动的词条->参数2) / 100.f) {
    // Leaving state 1 makes sure the affix is forgotten once and not again on each later frame.
    开始使用天赋技能 = 0;
    if (战场管理* b = 战场管理::GetInstance())
      if (Player* hero = b->主角.Get(b)) hero->忘记词条(已学习主动的词条);
  }
  // The last step can take the timer below zero, so the fill is clamped.
  if (auto* img = 换形天赋朴所.Get(this)) img->set_fillAmount(std::max(0.f, fcur天赋技能冷却 / fcur天赋技能总冷却));
  eng::Text* t = 换形倒计时.Get(this);
  if (fcur天赋技能冷却 <= 0) {
    // Back to idle, which 使用换形天赋 requires before it accepts another press.
    开始使用天赋技能 = -1;
    if (t) t->set_text("");
  } else if (t) {
    t->set_text(std::to_string(static_cast<int>(fcur天赋技能冷却)));
  }
}

void 战场Ui::更新2倍数速度() {
  auto* label = 倍数2次数.Get(this);
  if (!label) return;
  eng::GameObject* node = 倍数节点.Get(this);
  auto* lock = node ? node->GetComponent<M0::GameButtonUnLock>() : nullptr;
  label->gameObject()->SetActive(!lock || lock->isUnLock());
  const int c = User::Instance().Get当日广告已播放次数("倍数2");
  label->Clear参数();
  // Two ads in a day lift the limit and the label needs no number.
  if (c > 1) {
    label->Set词条ID("今日免费");
  } else {
    label->Set词条ID("剩余:{0}次");
    // Allowance less the free uses taken today: 3 before any ad, 6 after one. One ad and four uses
    // leave 2.
    label->Add参数((c == 1 ? 6 : 3) - UserHelp::Instance().Get当日限次(倍数加速提示::免费键));
  }
  label->刷新();
}

void 战场Ui::Set2倍数OnClick() {
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  // The multiplier on the battlefield, the time scale, the mark on screen and 倍数2 change together;
  // 倍数2 alone decides which way the next press goes.
  auto on = [this, b] {
    b->游戏倍数 = 2;
    Common::控制时间倍数(2);
    显示(倍数2表现, this, true);
    倍数2 = true;
  };
  if (倍数2) {
    b->游戏倍数 = 1;
    Common::控制时间倍数(1);
    显示(倍数2表现, this, false);
    倍数2 = false;
  } else if (b->这局加速) {
    on();
  } else if (auto* popup = M1::Window管理器::Instance()->GetWindow<倍数加速提示>()) {
    eng::Ref<战场Ui> self(this);
    popup->SetUp([self] {
      // The popup answers later, so the battlefield is fetched again instead of using the pointer
      // from the press.
      战场管理* bf = 战场管理::GetInstance();
      if (!self || !bf) return;
      bf->游戏倍数 = 2;
      Common::控制时间倍数(2);
      显示(self->倍数2表现, self.Get(), true);
      self->倍数2 = true;
      // Remembered on the battlefield, so switching 2x off and on again in this battle does not
      // reopen the popup.
      bf->这局加速 = true;
      self->更新2倍数速度();
    });
  }
  更新2倍数速度();
}

void 战场Ui::妖兽来袭动画CallBack(bool played) {
  if (auto* log = 战斗日志::当前()) log->记录("panel", {{"what", "intro"}, {"played", played}});
  // Releases the battlefield whether or not an intro was played. The hook comes after it, so its
  // owner sees a battle already told to go on.
  if (战场管理* b = 战场管理::GetInstance()) b->动画播放完成();
  if (开场结束后) 开场结束后();
}

// ---- the second dungeon ----

void 战场Ui::继续副本2游戏() {
  显示(副本2掩码, this, false);
  更新子弹(false);
}

void 战场Ui::副本2开枪() {
  // Covered for the whole turn, so the gun cannot be fired again before 继续副本2游戏 opens the next
  // one.
  显示(副本2掩码, this, true);
  eng::Ref<战场Ui> self(this);
  转动轮盘([self](int i) {
    if (self) self->轮盘结果(i);
  });
}

// One weight per slot, in slot order. With 轮空概率 40, four empty slots and two filled ones, each
// empty slot gets 40 / 4 = 10 and each filled one 60 / 2 = 30. Integer division may leave the sum
// a little under 100.
std::vector<int> 战场Ui::轮盘权重() const {
  int empty = 0, filled = 0;
  for (const auto& r : all副本子弹)
    if (const 合成子弹* t = r.Get(this)) (t->Level > 0 ? filled : empty) += 1;
  std::vector<int> weights;
  // No empty slot to share 轮空概率, and dividing by zero must be avoided; the empty result tells 转动轮盘
  // to spin without weights.
  if (empty == 0) return weights;
  for (const auto& r : all副本子弹) {
    const 合成子弹* t = r.Get(this);
    if (t && t->Level > 0) {
      weights.push_back(filled > 0 ? (100 - 轮空概率) / filled : 0);
    } else {
      weights.push_back(轮空概率 / empty);
    }
  }
  return weights;
}

void 战场Ui::转动轮盘(std::function<void(int)> call) {
  wheel* w = 轮盘.Get(this);
  if (!w) {
    // No wheel to spin: the first slot.
    if (call) call(0);
    return;
  }
  const std::vector<int> weights = 轮盘权重();
  if (weights.empty()) {
    eng::Log::Info("全员子弹，全随机");
    w->SetUp(std::move(call));
    return;
  }
  eng::Json j = eng::Json::array();
  for (int v : weights) j.push_back(v);
  eng::Log::Info("控制权重" + eng::DumpJson(j));
  w->SetUpRandom(weights, std::move(call));
}

void 战场Ui::轮盘结果(int i) {
  // An index outside the slots becomes a null slot and is treated like an empty one: no shot,
  // straight to the move.
  合成子弹* slot = i >= 0 && i < static_cast<int>(all副本子弹.size()) ? all副本子弹[static_cast<size_t>(i)].Get(this) : nullptr;
  if (!slot || slot->Level <= 0) {
    手动控制移动();
    return;
  }
  战场管理* b = 战场管理::GetInstance();
  // Looked up at the first shot and kept in 副本2武器 for the following ones.
  if (!副本2武器 && b)
    if (Player* hero = b->主角.Get(b))
      for (Base武器* w : hero->装备的武器)
        if (auto* p = dynamic_cast<副本2手枪*>(w)) {
          副本2武器 = p;
          break;
        }
  if (!副本2武器) {
    // Nothing to fire with: the turn goes on to the move.
    if (!无手枪已记) eng::Log::Warning("副本2没有手枪，跳过射击");
    无手枪已记 = true;
    手动控制移动();
    return;
  }
  eng::Ref<战场Ui> self(this);
  auto move = [self] {
    if (self) self->手动控制移动();
  };
  // The move is handed to the shot as its callback instead of being called here.
  副本2武器->发射副本2子弹(slot->Level, move).Forget();
}

void 战场Ui::手动控制移动() {
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  eng::Ref<战场管理> bf(b);
  auto done = [bf] {
    if (bf) bf->移动一次();
  };
  // The heads attack first and the step forward is their callback, which is dropped if the
  // battlefield has gone in the meantime.
  b->副本2龙头攻击(done);
}

void 战场Ui::更新子弹(bool 高级) {
  // Tokens left from the last wave go back to the pool before new ones are taken, and the list is
  // emptied so that none is returned twice.
  for (合成子弹* t : 一波补充子弹)
    if (t) t->回收();
  一波补充子弹.clear();
  合成子弹* tmpl = baseComp合成子弹.Get(this);
  if (!tmpl) return;
  auto& rnd = eng::Context::Current().random();
  // Without levels to hand out the ad wave is an ordinary one.
  const bool 有高级 = 高级 && !高级子弹.empty();
  // Picks the place in the wave that receives the high level; the other tokens get ordinary random
  // ones.
  const int a = 有高级 ? rnd.Range(0, 3) : 0;
  for (int k = 0; k < 3; ++k) {
    合成子弹* t = ResourceHelp::Instance()->F创建<合成子弹>(合成子弹::池键, tmpl, 合成子弹层级.Get(this), false);
    if (!t) continue;
    t->gameObject()->SetActive(true);
    if (有高级 && k == a) {
      // The counter walks through the list and then stays on its last entry: with three levels and
      // a counter at 0, successive ad waves use entries 0, 1, 2 and 2 again.
      t->Level = 高级子弹[static_cast<size_t>(std::min<int>(高级子弹次数, static_cast<int>(高级子弹.size()) - 1))];
      高级子弹次数 = std::min(高级子弹次数 + 1, static_cast<int>(高级子弹.size()) - 1);
    } else {
      t->Level = rnd.Range(1, 3);
    }
    // The look depends on Level, so this comes after the level is set.
    t->修改形象();
    if (k < static_cast<int>(子弹位置s.size()))
      if (eng::GameObject* at = 子弹位置s[static_cast<size_t>(k)].Get(this))
        if (auto* rt = t->gameObject()->GetComponent<eng::RectTransform>())
          if (auto* pos = at->GetComponent<eng::RectTransform>()) rt->set_anchoredPosition(pos->anchoredPosition());
    一波补充子弹.push_back(t);
  }
}

void 战场Ui::高级子弹换子弹() {
  eng::Ref<战场Ui> self(this);
  auto granted = [self] {
    if (self) self->更新子弹(true);
  };
  startup::广告Help::Instance().播放广告(广告目的::副本2加子弹, granted, nullptr, 广告时效::一次性);
}

// ---- weapon rows ----

Comp属性和结算* 战场Ui::新行(Base武器* w, bool sealed) {
  Comp属性和结算* tmpl = sealed ? baseComp灰色.Get(this) : baseComp.Get(this);
  if (!tmpl) return nullptr;
  Comp属性和结算* row = ResourceHelp::Instance()->F创建<Comp属性和结算>(
      sealed ? Comp属性和结算::灰色池键 : Comp属性和结算::池键, tmpl, 武器结算节点.Get(this), false);
  if (!row) return nullptr;
  // Must match the pool chosen above, because 主动回收 reads it to find the way back.
  row->is封印 = sealed;
  // -1 matches no rank, so the first ranking is certain to place the row, whatever order it had in
  // its earlier life.
  row->Order = -1;
  row->SetUp(w);
  return row;
}

// Brings the rows in line with the equipped weapons: reuses, swaps or creates one for each,
// refreshes its numbers and collects the damage totals that 累计伤害排名 sorts by.
void 战场Ui::更新武器数据(const std::vector<Base武器*>& 装备的武器) {
  战场管理* b = 战场管理::GetInstance();
  if (!b || !baseComp.Get(this)) return;
  // A one-time request to start over: this call only clears the rows, and the next one builds them
  // anew.
  if (更新一次数据) {
    for (auto& [id, row] : Cur统计)
      if (row) {
        row->Reset();
        row->主动回收(false);
      }
    Cur统计.clear();
    更新一次数据 = false;
    return;
  }
  输出排名.clear();
  for (Base武器* w : 装备的武器) {
    if (!w) continue;
    bool sealed = false;
    // Sealed for any value except 0: -1 and 3 both count, while 0 or no entry is the normal look.
    if (auto it = b->封印武器.find(w); it != b->封印武器.end()) sealed = it->second <= -1 || it->second > 0;
    const int id = static_cast<int>(w->ID);
    auto it = Cur统计.find(id);
    // The two looks come from different templates and pools, so a change of state needs another
    // row. The old one is returned while its is封印 still names its own pool.
    if (it != Cur统计.end() && it->second && it->second->is封印 != sealed) {
      it->second->主动回收(false);
      Cur统计.erase(it);
      it = Cur统计.end();
    }
    Comp属性和结算* row = it != Cur统计.end() ? it->second : nullptr;
    if (!row) {
      row = 新行(w, sealed);
      if (!row) continue;
      Cur统计[id] = row;
    }
    if (!row->gameObject()->activeSelf()) row->gameObject()->SetActive(true);
    row->更新信息(w);
    // Keeps the list in descending order: 40 goes between 50 and 30, and an equal value lands
    // after those already there.
    auto pos = std::find_if(输出排名.begin(), 输出排名.end(), [&](int v) { return v < w->累计伤害; });
    输出排名.insert(pos, w->累计伤害);
  }
  累计伤害排名();
}

void 战场Ui::累计伤害排名() {
  for (auto& [id, row] : Cur统计) {
    if (!row) continue;
    // Matched by value, so equal totals share a rank: with 80, 50 and 50 both lower rows get index
    // 1.
    auto it = std::find(输出排名.begin(), 输出排名.end(), row->n累计伤害);
    const int index = it == 输出排名.end() ? -1 : static_cast<int>(it - 输出排名.begin());
    // A total absent from this round's list, as when its weapon was not passed in, sends the row
    // to the end.
    if (index < 0) {
      row->gameObject()->SetAsLastSibling();
      // Forgetting the rank forces a new placement if the row returns to the list.
      row->Order = -1;
    } else if (index != row->Order) {
      row->Order = index;
      row->gameObject()->SetSiblingIndex(index);
    }
  }
}

// ---- flying sword, elements ----

void 战场Ui::显示轩辕剑图标(int n) {
  显示(引导轩辕飞剑OBJ, this, n >= 0);
  显示(引导轩辕飞剑显示态无动画, this, n > 0);
  显示(引导轩辕飞剑锁定态, this, n == 0);
  显示(引导轩辕飞剑显示态, this, false);
  // The halo turns only in the animated state, which this method always switches off.
  光圈转动_ = false;
}

void 战场Ui::显示引导轩辕飞剑图标() {
  显示(引导轩辕飞剑OBJ, this, true);
  显示(引导轩辕飞剑显示态, this, true);
  显示(引导轩辕飞剑锁定态, this, false);
  // Update turns the halo from the next frame until 显示轩辕剑图标 stops it.
  光圈转动_ = true;
}

void 战场Ui::动画改属性(const std::string& key) {
  for (龙头像和属性* p : 龙属性列表)
    if (p) p->动画换属性(key);
}

// ---- fruit effects ----

void 战场Ui::刷新buff显示列表() {
  for (const auto& r : buff显示列表)
    if (auto* t = r.Get(this)) t->gameObject()->SetActive(false);
  const auto active = User::Instance().获取在效buff列表();
  for (size_t i = 0; i < active.size() && i < buff显示列表.size(); ++i) {
    eng::Text* t = buff显示列表[i].Get(this);
    if (!t) continue;
    const std::string& v = active[i].t2;
    int fruit = 0;
    try {
      // The fruit id is the part before the underscore: "12_3" gives 12, and text without an
      // underscore is parsed whole.
      fruit = std::stoi(v.substr(0, v.find('_')));
    } catch (...) {
      // Text that is not a number leaves its line hidden; later effects keep their own lines and
      // do not move up.
      continue;
    }
    t->gameObject()->SetActive(true);
    auto* fruits = 果实配置::Instance();
    t->set_text(fruits ? fruits->根据果实获取buff说明(fruit) : std::to_string(fruit));
  }
}

void 战场Ui::控制buff界面显示() {
  显示buff界面 = !显示buff界面;
  显示(buff界面, this, 显示buff界面);
}

// ---- lag hint ----

void 战场Ui::Update() {
  eng::Time& time = eng::Context::Current().time();
  // Real frame time, so the battle's speed setting does not distort the measurement; the time
  // scale is passed only to rule out a paused game.
  卡顿检测(time.unscaledDeltaTime(), time.timeScale());
  天赋冷却(time.deltaTime());
  if (光圈转动_)
    if (auto* g = 轩辕飞剑光圈.Get(this)) {
      // One turn every 5 s.
      auto& t = g->transform();
      t.set_localRotation(t.localRotation() + 72.f * time.unscaledDeltaTime());
    }
}

// Asks for 3 s of unbroken slow frames, each longer than 1/30 s. At 0.05 s a frame that takes
// about 60 frames, and a single frame that does not count as slow starts the wait again.
void 战场Ui::卡顿检测(float dt, float timeScale) {
  if (b提示卡顿 != 0 || 已经提示 || 战场关卡序号 >= 50) return;
  const bool slow = !UserHelp::Instance().频繁Get性能 && timeScale > 0 && dt > 0.033333335f;
  if (slow && 连续卡顿 > 0) {
    连续卡顿 -= dt;
    if (连续卡顿 <= 0) {
      提示卡顿();
      // Set even if 提示卡顿 found the hint already stored, so the check ends for this window either
      // way.
      已经提示 = true;
    }
  } else {
    连续卡顿 = 3;
  }
}

void 战场Ui::提示卡顿() {
  if (b提示卡顿 > 0) return;
  // The store is read again before showing anything, since it has the last word over the value
  // held here.
  b提示卡顿 = 读设置(卡顿键);
  if (b提示卡顿 != 0) return;
  提示卡顿强();
}

void 战场Ui::提示卡顿强() {
  // 0 is not shown, 1 is shown and waiting for the settings page, 2 is followed up. Field and
  // store are written together so they agree after a restart.
  b提示卡顿 = 1;
  写设置(卡顿键, 1);
  显示(提示卡顿Obj, this, true);
  通用提示::Play("出现卡顿?试试高性能模式!", 提示类型::爱心);
}

// ---- buttons ----

void 战场Ui::返回主页面() {
  战场管理* b = 战场管理::GetInstance();
  const bool tutorial = b && b->引导第一关 && b->Cur关卡Data && b->Cur关卡Data->Id == 0;
  auto& pages = eng::Seam<战场界面跳转接口>::Get();
  pages.打开设置界面(!tutorial);
  // Opening the settings while the hint is pending passes it on to that page, then stores 2 so
  // that it is not raised again.
  if (b提示卡顿 == 1) {
    pages.设置界面提示卡顿();
    显示(提示卡顿Obj, this, false);
    写设置(卡顿键, 2);
    b提示卡顿 = 2;
  }
}

void 战场Ui::暂停按钮() {
  // A toggle based on the current time scale: a running game is sent 0, a stopped one 1.
  M0::Boot::Instance()->SetTime0("暂停", eng::Context::Current().time().timeScale() > 0 ? 0.f : 1.f);
}

void 战场Ui::作弊开启() {
  if (!M0::Boot::Instance()->可以作弊) return;
  eng::Seam<战场界面跳转接口>::Get().开启作弊菜单();
}

void 战场Ui::看五行克制() {
  // The same progress limit as the dragon portraits in 开始游戏, so the chart opens only once those
  // are shown.
  if (User::Instance().Level进度1 <= 4) return;
  if (auto* w = M1::Window管理器::Instance()->OpenWindow<五行克制>()) w->SetUp();
}

void 战场Ui::点击引导轩辕飞剑按钮事件() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (永久云霄飞剑* w = wm ? wm->OpenWindow<永久云霄飞剑>() : nullptr) w->SetUp();
}
