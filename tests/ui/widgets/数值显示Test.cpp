/*
 * Checks three widgets that turn a value into something visible: a currency label that shortens
 * amounts, glyph text built from pooled images, and an image whose sprite depends on a held
 * currency. Label and image are assembled on an inactive object and then switched on, so their
 * fields are filled before enabling reads them. The bus and the user data are process-wide
 * singletons, so what one test leaves there can reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/MyEvent.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "player/User.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/Text货币.h"
#include "ui/widgets/艺术字.h"
#include "ui/widgets/视频Img.h"

namespace {

class 数值显示Test : public test::UiKitTest {
 protected:
  // Key and id go in while the object is inactive, so they are set when activation makes the label
  // listen. The starting text lets a test tell "not written yet" from a written amount.
  Text货币* Currency(bool abbreviate, const std::string& key = "", int id = 0) {
    eng::RectTransform* r = Element();
    r->gameObject()->SetActive(false);
    auto* text = r->gameObject()->AddComponent<eng::Text>();
    text->set_text("起始");
    auto* c = r->gameObject()->AddComponent<Text货币>();
    c->Text.Set(text);
    c->使用缩写 = abbreviate;
    c->ListenKey = key;
    c->Id = id;
    r->gameObject()->SetActive(true);
    return c;
  }
  static std::string Shown(Text货币* c) { return c->Text.Get(c)->text(); }
};

TEST_F(数值显示Test, AmountsAreAbbreviatedByTheLargestUnitBelowThem) {
  struct Row {
    bool abbreviate;
    int v;
    std::string format, text;
  };
  // The limits are uneven: 10000 already becomes 10.00K, but exactly 1000000 still reads 1000.00K
  // and only larger amounts move on to M. Negative amounts stay whole, so -20000 is not shortened,
  // and the format applies only to shortened amounts.
  const std::vector<Row> rows = {
      {false, 123456, "0.00", "123456"}, {true, 9999, "0.00", "9999"},      {true, 10000, "0.00", "10.00K"},
      {true, 2500000, "0.00", "2.50M"},  {true, 1000000, "0.00", "1000.00K"}, {true, 2000000001, "0.0", "2.0G"},
      {true, 12345, "0", "12K"},         {true, -20000, "0.00", "-20000"},
  };
  for (const Row& r : rows) {
    Text货币* c = Currency(r.abbreviate);
    c->SetValue(r.v, r.format);
    EXPECT_EQ(Shown(c), r.text) << r.v;
    EXPECT_EQ(c->Value, r.v);
  }
}

TEST_F(数值显示Test, TheLabelFollowsItsItemOnTheBus) {
  Text货币* c = Currency(true, "更新物品", 2);
  auto& bus = M0::MyEvent::Instance();
  bus.DoEvent("更新物品", 1, 50000);
  EXPECT_EQ(Shown(c), "起始") << "another item leaves it";
  bus.DoEvent("更新物品", 2, 50000);
  EXPECT_EQ(Shown(c), "50.00K");
  // Destruction completes in the next frame, so one frame has to pass before the last event shows
  // that the label no longer listens.
  eng::Destroy(c->gameObject());
  Frames(1);
  bus.DoEvent("更新物品", 2, 7);  // nobody listens now
  SUCCEED();
}

TEST_F(数值显示Test, GlyphTextDrawsKnownCharactersFromItsPool) {
  eng::RectTransform* root = Element({0, 0}, {300, 60});
  auto* art = root->gameObject()->AddComponent<艺术字>();
  eng::RectTransform* tpl = test::MakeRect("字模", root->gameObject(), {20, 20});
  tpl->gameObject()->AddComponent<eng::Image>();
  tpl->gameObject()->AddComponent<eng::LayoutElement>();
  tpl->gameObject()->SetActive(false);
  art->base模版.Set(tpl->gameObject()->GetComponent<eng::Image>());
  // Digit d gets a glyph 10 + d wide and 30 high, so a size can be traced back to its digit: "1"
  // is 11 by 30, and size 2 makes it 22 by 60.
  for (int d = 0; d < 10; ++d) art->艺术字配置.push_back({std::to_string(d), "金币", {10.f + d, 30}});
  art->size = 2;

  art->Text("-12");
  EXPECT_EQ(art->Text(), "-12");
  ASSERT_EQ(art->模版Pool.size(), 2u) << "the sign has no glyph";
  auto* first = art->模版Pool[0]->gameObject()->GetComponent<eng::LayoutElement>();
  EXPECT_FLOAT_EQ(first->preferredWidth(), 22.f);
  EXPECT_FLOAT_EQ(first->preferredHeight(), 60.f);
  EXPECT_EQ(art->模版Pool[0]->spriteKey(), "金币");

  art->Text("5");
  int shown = 0;
  // The pool never shrinks, so its length says nothing about the text shown; the count of active
  // entries does.
  for (auto& g : art->模版Pool) shown += g->gameObject()->activeSelf();
  EXPECT_EQ(shown, 1) << "the surplus glyph is hidden";
  EXPECT_EQ(art->模版Pool.size(), 2u) << "glyphs are reused";
}

TEST_F(数值显示Test, TheVideoImageShowsWhetherTheCurrencyIsHeld) {
  // The user object outlives a single test, so earlier holdings are cleared to make "never held"
  // true.
  User::Instance().D.clear();
  eng::RectTransform* r = Element();
  r->gameObject()->SetActive(false);
  auto* img = r->gameObject()->AddComponent<视频Img>();
  img->s1 = "按钮_绿";
  img->s2 = "金币";
  img->检查货币 = 货币枚举::广告;
  r->gameObject()->SetActive(true);
  EXPECT_EQ(img->spriteKey(), "按钮_绿") << "never held";
  // The sprite is chosen on enabling, not when the holdings change, so a test must switch the
  // object off and on to see an effect. An amount of 2 under key 3 picks the second sprite; an
  // amount of 0 counts as not held.
  User::Instance().D = {{3, 2}};
  EXPECT_EQ(img->spriteKey(), "按钮_绿") << "not followed until enabled again";
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  EXPECT_EQ(img->spriteKey(), "金币");
  User::Instance().D = {{3, 0}};
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  EXPECT_EQ(img->spriteKey(), "按钮_绿");
}

}  // namespace
