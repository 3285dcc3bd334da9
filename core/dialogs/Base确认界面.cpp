/*
 * Runs the confirm dialog and the ad cover on top of BaseWindow. In the dialog, Awake wires each
 * button to its index once, and SetUp later fills in texts, buttons and shown objects and stores
 * the callback. A press passes through 点击触发, which closes the window, handing the shown objects
 * back to the pool, and then runs the callback. The ad cover remembers the time scale on opening
 * so that closing can put it back.
 */
#include "core/dialogs/Base确认界面.h"

#include <cctype>

#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"

ENG_REGISTER_COMPONENT(Base确认界面)
ENG_REGISTER_COMPONENT(广告加载)

namespace {
// A price rather than a text id.
bool 整数(const std::string& s) {
  // Accepts blanks around an optional sign and one to ten digits: " 648 " and "-5" pass, "6.5" and
  // "" do not. The unsigned char casts are needed because labels may hold UTF-8 bytes, and the
  // ctype functions are undefined for negative values.
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return digits > 0 && digits <= 10 && i == s.size();
}
}  // namespace

// References are rebuilt through ForCopy with the source dialog at hand. The shown objects and the
// callback are not copied, so a copy starts with neither and cannot return the source's objects to
// the pool.
Base确认界面::Base确认界面(const Base确认界面& o)
    : BaseWindow(o),
      Title(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.Title, o)),
      说明(场景引用<eng::Text>::ForCopy(o.说明, o)),
      展示节点(场景引用<eng::GameObject>::ForCopy(o.展示节点, o)) {
  for (const auto& b : o.按钮的形象)
    按钮的形象.push_back({场景引用<eng::Image>::ForCopy(b.t1, o), 场景引用<ZanvLocalization::本地化组件txt>::ForCopy(b.t2, o),
                        场景引用<eng::GameObject>::ForCopy(b.t3, o)});
}

void Base确认界面::Awake() {
  // Each button reports its index; listeners are never copied with a
  // template, so every copy wires its own.
  eng::Ref<Base确认界面> self(this);
  for (size_t i = 0; i < 按钮的形象.size(); ++i) {
    eng::GameObject* b = 按钮的形象[i].t3.Get(this);
    if (!b) continue;
    const int index = static_cast<int>(i);
    auto press = [self, index] {
      if (self) self->点击触发(index);
    };
    // Only one of the two button kinds is wired, GameButton first, so an object carrying both
    // reports a press once.
    if (auto* gb = b->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(press);
    } else if (auto* eb = b->GetComponent<eng::Button>()) {
      eb->onClick.AddListener(press);
    }
  }
}

void Base确认界面::SetUp(const std::string& title, const std::string& 说明文本, std::function<void(int)> 执行逻辑,
                          const std::vector<eng::GameObject*>& 展示obj, const std::vector<std::string>& p) {
  if (ZanvLocalization::本地化组件txt* t = Title.Get(this)) {
    t->Set词条ID(title);
    t->刷新();
  }
  if (eng::Text* t = 说明.Get(this)) t->set_text(说明文本);
  setup格式(p);
  setup展示(展示obj);
  cur执行 = std::move(执行逻辑);
}

void Base确认界面::setup格式(const std::vector<std::string>& p) {
  // Every button is hidden first, so a dialog set up again with fewer labels does not keep buttons
  // from the previous use.
  for (auto& b : 按钮的形象)
    if (eng::GameObject* g = b.t3.Get(this)) g->SetActive(false);
  // Only complete pairs count: with three buttons and five strings, k = 0 and 1 use p[0] to p[3],
  // and k = 2 stops because p[5] does not exist.
  for (size_t k = 0; k < 按钮的形象.size() && 2 * k + 1 < p.size(); ++k) {
    const std::string& label = p[2 * k];
    const std::string& iconPath = p[2 * k + 1];
    auto& b = 按钮的形象[k];
    if (eng::Image* icon = b.t1.Get(this)) {
      if (iconPath.empty()) {
        icon->gameObject()->SetActive(false);
      } else {
        icon->set_sprite(ResourceHelp::Instance()->F加载图片(iconPath));
        icon->gameObject()->SetActive(true);
      }
    }
    if (label.empty()) continue;
    if (eng::GameObject* g = b.t3.Get(this)) g->SetActive(true);
    if (ZanvLocalization::本地化组件txt* t = b.t2.Get(this)) {
      if (整数(label)) {
        t->Text(label);
      } else {
        t->Set词条ID(label);
        t->刷新();
      }
    }
  }
}

void Base确认界面::setup展示(const std::vector<eng::GameObject*>& 展示obj) {
  eng::GameObject* node = 展示节点.Get(this);
  cur展示obj.clear();
  for (eng::GameObject* g : 展示obj) {
    if (!g) continue;
    if (node) g->SetParent(node, false);
    // A pooled object may still carry the scale of its last use.
    g->transform().set_localScale({1, 1});
    cur展示obj.emplace_back(g);
  }
}

void Base确认界面::点击触发(int i) {
  // Closing comes first so that the old shown objects are returned before the callback runs;
  // objects it puts on display are then not swept up with them.
  CloseWindow();
  if (cur执行) cur执行(i);
}

void Base确认界面::CloseWindow() {
  BaseWindow::CloseWindow();
  if (cur展示obj.empty()) return;
  // The pool names a taken object after its key, so the name is the key.
  auto shown = std::move(cur展示obj);
  // The list is emptied before anything is recycled, so a repeated close finds nothing and no
  // object is returned twice.
  cur展示obj.clear();
  for (auto& r : shown)
    if (eng::GameObject* g = r.Get()) ResourceHelp::Instance()->F回收(g->name(), g, true);
}

void 广告加载::OpenWindow() {
  BaseWindow::OpenWindow();
  // Must be read before the pause below changes it. Opened at scale 2, the cover sets the key to 0
  // and closing sets it to 2; opened at 0, both steps leave the key alone, so closing does not
  // resume a game paused by something else.
  curT = eng::Context::Current().time().timeScale();
  if (curT > 0) M0::Boot::Instance()->SetTime0("广告", 0);
}

void 广告加载::CloseWindow() {
  BaseWindow::CloseWindow();
  if (curT > 0) M0::Boot::Instance()->SetTime0("广告", curT);
}
