/*
 * Shows a whole number on a row of digit strips, either at once or by rolling. Both paths turn the
 * value into text and give each character a strip by position, taking strips from the pool as the
 * text first needs them. listNumbers is the shared state: its order is the left-to-right order,
 * and strips hidden by a shorter number stay in it for reuse.
 */
#include "ui/widgets/CompNumberRun.h"

#include <cctype>

#include "core/object_pool/ResourceHelp.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(CompNumberRun)

namespace {
bool 是数字(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

// listNumbers is not copied, so the copy starts with no strips and takes its own instead of
// driving those of the source.
CompNumberRun::CompNumberRun(const CompNumberRun& o)
    : eng::Component(o), baseNum(场景引用<NumberRun>::ForCopy(o.baseNum, o)), 滚动延迟(o.滚动延迟) {}

void CompNumberRun::SetUp(int value) { 显示(std::to_string(value), false); }

void CompNumberRun::Run(int value) {
  滚动(eng::Ref<CompNumberRun>(this), std::to_string(value), false).BindOwner(this);
}

NumberRun* CompNumberRun::第几条(size_t i) { return i < listNumbers.size() ? listNumbers[i].Get() : nullptr; }

NumberRun* CompNumberRun::新条() {
  ResourceHelp* pool = ResourceHelp::Instance();
  NumberRun* n = pool ? pool->F创建<NumberRun>("NumberRun", baseNum.Get(this), gameObject(), false) : nullptr;
  if (n) listNumbers.emplace_back(n);
  return n;
}

void CompNumberRun::显示(const std::string& s, bool 其他字符) {
  for (size_t i = 0; i < s.size(); ++i) {
    const bool figure = 是数字(s[i]);
    if (!figure && !其他字符) continue;
    NumberRun* n = 第几条(i);
    if (!n) n = 新条();
    if (!n) return;
    if (figure) {
      n->SetUp(s[i] - '0');
    } else {
      n->SetUp(std::string(1, s[i]));
    }
    n->gameObject()->SetActive(true);
  }
  // After "1234", showing "56" hides strips 2 and 3.
  for (size_t i = s.size(); i < listNumbers.size(); ++i)
    if (NumberRun* n = listNumbers[i].Get()) n->gameObject()->SetActive(false);
}

// self and s are taken by value because the coroutine reads them after its wait, when a caller's
// temporary would be gone.
eng::Task<> CompNumberRun::滚动(eng::Ref<CompNumberRun> self, std::string s, bool 其他字符) {
  if (self->滚动延迟 > 0) {
    co_await eng::WaitSeconds(self->滚动延迟);
    if (!self) co_return;
  }
  size_t active = 0;
  for (const auto& r : self->listNumbers) active += r && r->gameObject()->activeSelf();
  // A shorter number keeps the strips in front, rolled to 0.
  size_t start = 0;
  // From 1234 to 56: active is 4 and start is 2, so strips 0 and 1 roll to 0 and the 5 lands on
  // strip 2.
  if (s.size() < active) {
    start = active - s.size();
    for (size_t i = 0; i < start; ++i)
      if (NumberRun* n = self->第几条(i)) n->Run(0);
  }
  for (size_t j = 0; j < s.size(); ++j) {
    NumberRun* n = self->第几条(start + j);
    if (!n) {
      n = self->新条();
      if (!n) co_return;
      // A new strip is set to 0 first, so its roll has a known starting figure.
      n->SetUp(0);
    }
    if (!n->gameObject()->activeSelf()) n->gameObject()->SetActive(true);
    if (是数字(s[j])) {
      n->Run(s[j] - '0');
    } else if (其他字符) {
      n->set特别的(std::string(1, s[j]));
    }
  }
}
