/*
 * Runs the difficulty picker: three characters share three spots, the chosen one in front, with
 * its speech lines and either a confirm button or the unlock condition. 打开 fills 一开始难度 and 三忍对三关
 * before SetUp, which reads the rows for the condition. Picks go through SetUp too, animated
 * instead of immediate. 我选的难度 remains a choice of this window until 确认难度 hands it to the main
 * screen; cancelling sets the main screen's radio button back to 一开始难度.
 */
#include "lobby/difficulty/难度选择界面.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Seam.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(难度选择界面)

namespace {

const char* const k难度名[] = {"普通", "困难", "噩梦"};

// An index past the end gives null, so a shorter scene list just lacks that part. A negative int
// cast to size_t becomes huge and gives null too.
template <class T>
T* 取(const std::vector<场景引用<T>>& list, size_t i, const eng::Component* owner) {
  return i < list.size() ? list[i].Get(owner) : nullptr;
}

}  // namespace

难度选择界面* 难度选择界面::打开(int 一开始, int 章节, int 第一次选择难度) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  难度选择界面* w = wm ? wm->OpenWindow<难度选择界面>() : nullptr;
  if (!w) return nullptr;
  w->一开始难度 = 一开始;
  关卡配置* levels = 关卡配置::Instance();
  w->三忍对三关 = levels ? levels->Get章节3关(章节) : std::vector<关卡配置::行>{};
  w->SetUp(第一次选择难度, true);
  return w;
}

难度选择界面* 难度选择界面::从主界面打开() {
  auto& main = eng::Seam<主界面接口>::Get();
  // A negative difficulty counts as 0, and a chapter that is not positive falls back to the
  // player's progress, at least 1. The same d is both start and first choice, so confirming it
  // unchanged switches nothing.
  const int d = std::max(0, main.当前难度());
  int chapter = main.当前章节号();
  if (chapter <= 0) chapter = std::max(1, User::Instance().Level进度1);
  return 打开(d, chapter, d);
}

void 难度选择界面::Awake() {
  // The characters change parents as they move: their parts are found
  // while the tree still stands as the template laid it out.
  for (auto& r : 普通节点) r.Get(this);
  for (auto& r : 普通节点动画) r.Get(this);
  for (auto& r : 角色按钮) r.Get(this);
  for (size_t k = 0; k < 角色按钮.size(); ++k)
    if (M0::GameButton* b = 角色按钮[k].Get(this)) b->GetEvent().AddListener([this, k] { 选择难度(static_cast<int>(k)); });
  // Adding 2 modulo 3 steps back by one without going negative: 0 goes to 2, and 2 goes to 1.
  if (M0::GameButton* b = 左箭头.Get(this)) b->GetEvent().AddListener([this] { 选择难度((我选的难度 + 2) % 3); });
  if (M0::GameButton* b = 右箭头.Get(this)) b->GetEvent().AddListener([this] { 选择难度((我选的难度 + 1) % 3); });
  if (M0::GameButton* b = 关闭按钮.Get(this)) b->GetEvent().AddListener([this] { 还原关闭界面(); });
  if (eng::GameObject* g = 确定按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener([this] { 确认难度(); });
  if (eng::GameObject* g = 不确定按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener([this] { 提示解锁(); });
}

// Answers the spot of character 0, from which the others follow in a ring. For difficulty 2 the
// characters 0, 1, 2 take spots 1, 2, 0; for difficulty 1 they take 2, 0, 1.
int 难度选择界面::该难度对应的第一个位置(int 难度) {
  if (难度 == 2) return 1;
  if (难度 == 1) return 2;
  return 0;
}

多语言文本 难度选择界面::解锁文本(int d) const {
  const std::string name = d >= 0 && d < 3 ? k难度名[d] : "普通";
  // The row's own difficulty name wins; the fixed name serves when the chapter has no such row. A
  // negative d fails the size test and ends at the first name.
  const std::string& 难度 = static_cast<size_t>(d) < 三忍对三关.size() && 三忍对三关[d] ? 三忍对三关[d]->难度 : name;
  return 关卡配置::大解锁条件多语言(难度);
}

void 难度选择界面::SetUp(int 难度, bool 立即) {
  难度 = std::clamp(难度, 0, 2);
  // 1. The chosen difficulty's character ends at position 0.
  int index = 该难度对应的第一个位置(难度);
  for (size_t k = 0; k < 普通节点.size(); ++k) {
    // The wrapped index has to be carried on. Starting at 2 the spots are 2, 0, 1; counting on
    // without it would give 2, 3, 4, and both 3 and 4 would wrap to 0.
    index = Set位置(普通节点[k].Get(this), index, 立即);
    ++index;
  }
  if (立即) {
    for (size_t k = 0; k < 普通说话者.size(); ++k)
      if (eng::CanvasGroup* g = 普通说话者[k].Get(this)) g->set_alpha(static_cast<int>(k) == 难度 ? 1.f : 0.f);
    填写说话(难度);
    if (eng::CanvasGroup* g = 一起说话一起隐藏.Get(this)) g->set_alpha(1.f);
    for (size_t k = 0; k < 普通节点动画.size(); ++k)
      if (eng::SkeletonGraphic* s = 普通节点动画[k].Get(this)) s->timeScale = static_cast<int>(k) == 难度 ? 1.f : 0.f;
  } else {
    // Each sequence has two halves: the old bubble and the lines fade out, then the new ones fade
    // in. With a 归位时间 of 0.4 s the texts change at 0.2 s, while the lines are invisible.
    const float half = 归位时间 / 2;
    eng::Sequence bubble = eng::Tweens::Sequence();
    if (eng::CanvasGroup* old = 取(普通说话者, static_cast<size_t>(我选的难度), this))
      bubble.Append(eng::DOFade(*old, 0.f, half));
    eng::Ref<难度选择界面> self(this);
    bubble.AppendCallback([self, 难度] {
      if (!self) return;
      self->填写说话(难度);
      self->切换动画(难度);
    });
    if (eng::CanvasGroup* now = 取(普通说话者, static_cast<size_t>(难度), this)) bubble.Append(eng::DOFade(*now, 1.f, half));
    bubble.SetTarget(gameObject());
    if (eng::CanvasGroup* all = 一起说话一起隐藏.Get(this)) {
      eng::Sequence lines = eng::Tweens::Sequence();
      lines.Append(eng::DOFade(*all, 0.f, half)).Append(eng::DOFade(*all, 1.f, half));
      lines.SetTarget(gameObject());
    }
  }
  // Set only now, because the fade-out above still needs the previous choice to find the old
  // bubble.
  我选的难度 = 难度;
  // 5, 6. The confirm button while the difficulty is open, else its condition.
  const 多语言文本 lock = 解锁文本(难度);
  // An empty term means the difficulty is open, so one of the two buttons shows and the other
  // hides.
  if (eng::GameObject* g = 确定按钮.Get(this)) g->SetActive(lock.first.empty());
  if (eng::GameObject* g = 不确定按钮.Get(this)) g->SetActive(!lock.first.empty());
  if (ZanvLocalization::本地化组件txt* t = 解锁条件.Get(this)) {
    t->Set词条ID(lock.first);
    // Numbers go in as numbers: only the words are translated.
    for (const std::string& a : lock.second) {
      // "12" goes in as the number 12; an empty string or "1a" goes in as words.
      const bool number = !a.empty() && std::all_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (number) {
        t->Add参数(std::stoi(a));
      } else {
        t->Add参数(a);
      }
    }
    t->刷新();
  }
}

void 难度选择界面::填写说话(int 难度) {
  const std::vector<std::string>* texts = nullptr;
  // The first entry for the difficulty supplies the lines. Lines beyond its texts are hidden: two
  // texts leave a third line off, and no entry hides them all.
  for (const auto& e : 难度描述)
    if (e.t1 == 难度) {
      texts = &e.t2;
      break;
    }
  for (size_t j = 0; j < 一起说话.size(); ++j) {
    eng::GameObject* line = 一起说话[j].Get(this);
    if (!line) continue;
    const bool shown = texts && j < texts->size();
    line->SetActive(shown);
    if (!shown) continue;
    if (eng::GameObject* t = line->FindChild("text"))
      if (auto* label = t->GetComponent<ZanvLocalization::本地化组件txt>()) {
        label->Set词条ID((*texts)[j]);
        label->刷新();
      }
    if (static_cast<size_t>(难度) < 一起说话描边.size())
      for (eng::Outline* o : line->GetComponentsInChildren<eng::Outline>(true)) o->effectColor = 一起说话描边[难度];
  }
}

void 难度选择界面::切换动画(int 难度) {
  for (size_t k = 0; k < 普通节点动画.size(); ++k) {
    eng::SkeletonGraphic* s = 普通节点动画[k].Get(this);
    if (!s) continue;
    // The other characters freeze in their current pose, so only the chosen one moves.
    if (static_cast<int>(k) != 难度) {
      s->timeScale = 0.f;
      continue;
    }
    s->timeScale = 1.f;
    const std::string idle = k < idle名s.size() ? idle名s[k] : "idle";
    const std::string enter = k < 出现名s.size() ? 出现名s[k] : "出现";
    eng::Ref<eng::SkeletonGraphic> ref(s);
    // Runs after this function has returned, hence the copied name and the Ref. The entrance plays
    // once and idle then loops.
    auto then = [ref, idle] {
      if (ref) Common::骨骼动画(*ref, idle, 0, true);
    };
    Common::骨骼动画完成回调2(*s, 0, enter, then, false).Forget();
  }
}

int 难度选择界面::Set位置(eng::RectTransform* tran, int index, bool 立即) {
  // One step past the last spot returns to the front. The wrapped value is returned even when a
  // node or spot is missing, so the remaining characters still get the right places.
  if (index >= 3) index = 0;
  eng::RectTransform* at = 取(位置1, static_cast<size_t>(index), this);
  if (!tran || !at) return index;
  // The spots and both parents share the stage's space: places are local,
  // so a stage that is still scaling in (the open preset) changes nothing.
  const eng::Vec2 target = at->transform().localPosition();
  const float scale = index == 0 ? 1.f : 旁边大小;
  if (立即) {
    tran->transform().set_localPosition(target);
    tran->transform().set_localScale({scale, scale});
    三忍归位(tran, index);
  } else {
    eng::Ref<难度选择界面> self(this);
    eng::Ref<eng::RectTransform> moved(tran);
    // The parent changes only on arrival, so the character keeps its old layer during the move;
    // the immediate branch changes it at once.
    eng::DOLocalMove(tran->transform(), target, 归位时间).OnComplete([self, moved, index] {
      if (self && moved) self->三忍归位(moved.Get(), index);
    });
    eng::DOScale(tran->transform(), scale, 归位时间);
  }
  return index;
}

// Spot 0 hangs below the front node and the other two below the back node, which keeps the chosen
// character apart from its neighbours.
void 难度选择界面::三忍归位(eng::RectTransform* tran, int index) {
  eng::RectTransform* parent = index == 0 ? 前面节点.Get(this) : 后面节点.Get(this);
  if (tran && parent) tran->gameObject()->SetParent(parent->gameObject(), false);
}

void 难度选择界面::选择难度(int index) {
  // Picking the current difficulty again is ignored; otherwise its bubble would fade and its
  // entrance would replay.
  if (index != 我选的难度) SetUp(index, false);
}

void 难度选择界面::提示解锁() {
  const size_t d = static_cast<size_t>(我选的难度);
  // Judged again at the tap from the row itself; a missing row counts as locked and brings up the
  // tip.
  const bool open = d < 三忍对三关.size() && 三忍对三关[d] && 三忍对三关[d]->bIs解锁();
  if (!open) 通用提示::Play("前方还有妖兽未降服", 提示类型::锁);
}

void 难度选择界面::确认难度() {
  const int d = 我选的难度;
  auto& main = eng::Seam<主界面接口>::Get();
  // An unchanged choice spares the main screen the chapter switch and redraw; the radio button is
  // set in both cases.
  if (d != 一开始难度) {
    main.切换难度切换章节(d);
    main.更新阶段奖励OnClick(d);
    main.延迟更新主界面形象();
  }
  main.单选按钮还原(d);
  CloseWindow();
}

void 难度选择界面::还原关闭界面() {
  eng::Seam<主界面接口>::Get().单选按钮还原(一开始难度);
  CloseWindow();
}
