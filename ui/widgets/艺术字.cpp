/*
 * Splits a string into UTF-8 characters and shows one pooled image for each character found in the
 * glyph table. Each call first hides the whole pool, then takes images back through Get模版, which
 * copies the template only when no idle image is left. The pool therefore grows to the longest
 * string drawn and is reused after that.
 */
#include "ui/widgets/艺术字.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(艺术字)

艺术字::艺术字(const 艺术字& o)
    : eng::Component(o), base模版(场景引用<eng::Image>::ForCopy(o.base模版, o)), 艺术字配置(o.艺术字配置), size(o.size) {}

namespace {

// The UTF-8 characters of a text, one string each.
std::vector<std::string> 字符(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xE7 >> 4 is 0xE, so three bytes. A byte that fits no
    // pattern counts as one, so the loop still advances.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off at the end of the text is shortened to the bytes that remain.
    n = std::min(n, s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

void 艺术字::Text(const std::string& value) {
  for (auto& g : 模版Pool)
    if (g) g->gameObject()->SetActive(false);
  for (const std::string& ch : 字符(value)) {
    const 组合类3<std::string, std::string, eng::Vec2>* entry = nullptr;
    for (const auto& e : 艺术字配置)
      if (e.t1 == ch) {
        // The first entry wins when a key occurs twice.
        entry = &e;
        break;
      }
    if (!entry) continue;
    eng::Image* img = Get模版();
    if (!img) break;
    img->set_sprite(entry->t2);
    // Pool order need not match text order, so each image moves to the end as it is used and the
    // siblings end up in reading order.
    img->gameObject()->SetAsLastSibling();
    if (auto* le = img->gameObject()->GetComponent<eng::LayoutElement>()) {
      // A glyph 20 wide at size 1.5 asks the layout for 30.
      le->set_preferredWidth(entry->t3.x * size);
      le->set_preferredHeight(entry->t3.y * size);
    }
  }
  text = value;
}

eng::Image* 艺术字::Get模版() {
  for (auto& g : 模版Pool)
    if (g && !g->gameObject()->activeSelf()) {
      g->gameObject()->SetActive(true);
      return g.Get();
    }
  // A template that is not set leaves the string undrawn rather than a
  // stray glyph on screen.
  eng::Image* tpl = base模版.Get(this);
  if (!tpl) return nullptr;
  eng::GameObject* copy = eng::GameObject::Instantiate(*tpl->gameObject(), gameObject());
  copy->SetActive(true);
  auto* img = copy->GetComponent<eng::Image>();
  模版Pool.emplace_back(img);
  return img;
}
