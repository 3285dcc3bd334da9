/*
 * Builds interface trees from JSON and checks that they work like trees built in code. Text is
 * parsed, turned into a template, and instantiated under a canvas; the tests then use the copies
 * through their components and through UiDriver. Two further tests cover the edges of the format:
 * bad fields must be refused with an error that names them, and a component's written fields must
 * configure a new one to the same state.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::Vec2;

class UiTemplateTest : public uitest::UiTest {
 protected:
  // Parses and builds in one step, with the builder's error text shown on failure. The caller owns
  // the returned template and has to check it for null before use.
  std::unique_ptr<eng::GameObject> Build(const char* text) {
    auto j = eng::ParseJson(text);
    EXPECT_TRUE(j);
    std::string err;
    auto t = eng::Resources::BuildTemplate(*j, err);
    EXPECT_TRUE(t) << err;
    return t;
  }
};

// References such as "Fill Area/Fill" and "Mark" are paths from the object that holds the
// component. The fill, the mark and the button's label turn raycastTarget off, so a click on them
// lands on the control beneath.
constexpr const char* kWindow = R"({
  "name": "设置界面",
  "components": [{"type": "RectTransform", "fields": {"preset": "StretchAll"}}],
  "children": [
    {"name": "音量", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 40], "anchoredPosition": [0, 100]}},
        {"type": "Image", "fields": {"color": "#33333380"}},
        {"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 4, "fillRect": "Fill Area/Fill"}}],
     "children": [{"name": "Fill Area",
        "components": [{"type": "RectTransform", "fields": {"preset": "StretchAll"}}],
        "children": [{"name": "Fill", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"color": [0, 1, 0], "raycastTarget": false}}]}]}]},
    {"name": "开关", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 60], "anchoredPosition": [0, -100]}},
        {"type": "Image"},
        {"type": "Toggle", "fields": {"isOn": true, "graphic": "Mark"}}],
     "children": [{"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]}]},
    {"name": "关闭", "components": [
        {"type": "RectTransform", "fields": {"preset": "TopRight", "sizeDelta": [80, 80]}},
        {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Text", "components": [
        {"type": "RectTransform"},
        {"type": "Text", "fields": {"text": "关闭", "fontSize": 30, "alignment": "MiddleCenter", "raycastTarget": false}}]}]}
  ]
})";

TEST_F(UiTemplateTest, WindowsBuiltFromDataWorkAndTheirReferencesFollowEachCopy) {
  auto tmpl = Build(kWindow);
  ASSERT_TRUE(tmpl);
  auto* canvas = MakeCanvas();
  auto* a = eng::GameObject::Instantiate(*tmpl, canvas->gameObject());
  auto* b = eng::GameObject::Instantiate(*tmpl, canvas->gameObject());
  // Both copies stretch over the same area and hold the same controls. The second, made later,
  // would lie over the first and take its clicks if it stayed active.
  b->SetActive(false);

  auto* slider = a->FindChild("音量")->GetComponent<eng::Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->value(), 4);
  ASSERT_NE(slider->fillRect(), nullptr);
  EXPECT_EQ(slider->fillRect()->gameObject(), a->FindChild("音量/Fill Area/Fill")) << "the copy's own fill";
  // Value 4 out of a maxValue of 10 puts the fill's right anchor at 4 / 10 = 0.4.
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.4f);
  auto* otherSlider = b->FindChild("音量")->GetComponent<eng::Slider>();
  // Checked on the second copy too, since a reference shared between copies, or left on the
  // template, could pass for one of them at most.
  EXPECT_EQ(otherSlider->fillRect()->gameObject(), b->FindChild("音量/Fill Area/Fill"));

  // The path names the button, but the text component sits on its child "Text", so the helper has
  // to look below the named object.
  EXPECT_EQ(test::UiDriver::Text("设置界面/关闭"), "关闭") << "found with the copy's name";
  EXPECT_EQ(eng::UiQuery::Find("/Canvas/设置界面/关闭"), a->FindChild("关闭"));
  int closed = 0;
  a->FindChild("关闭")->GetComponent<eng::Button>()->onClick.AddListener([&] { ++closed; });
  ASSERT_TRUE(test::UiDriver::Click("设置界面/关闭"));
  EXPECT_EQ(closed, 1);
  // The top-right corner of the stretched window is the screen's.
  Vec2 centre = test::UiDriver::ScreenCenter("设置界面/关闭");
  // An 80 × 80 button in the top-right corner has its centre 40 in from both edges, at (680,
  // 1240), with y counted upwards.
  EXPECT_EQ(centre, (Vec2{720 - 40, 1280 - 40}));

  auto* toggle = a->FindChild("开关")->GetComponent<eng::Toggle>();
  EXPECT_TRUE(toggle->isOn());
  test::UiDriver::Click("设置界面/开关");
  // The flip from the template's isOn of true also proves that the click arrived.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(test::UiDriver::Alpha("设置界面/开关/Mark"), 0.f);
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(a->FindChild("音量")->GetComponent<eng::Image>()->color().a, 0x80 / 255.f, 1e-6f);
}

TEST_F(UiTemplateTest, BadFieldsAreRefusedWithTheReason) {
  // The reason is the name of the offending field, which the error text must contain. The cases
  // are an unknown enum word, a pair with one number, an unknown field, a fraction for a whole
  // number, and a colour of five digits.
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {R"({"components": [{"type": "Image", "fields": {"fillMethod": "Spiral"}}]})", "fillMethod"},
      {R"({"components": [{"type": "RectTransform", "fields": {"pivot": [1]}}]})", "pivot"},
      {R"({"components": [{"type": "Image", "fields": {"colour": [1, 1, 1]}}]})", "colour"},
      {R"({"components": [{"type": "Text", "fields": {"fontSize": 1.5}}]})", "fontSize"},
      {R"({"components": [{"type": "Image", "fields": {"color": "#12345"}}]})", "color"},
  };
  for (const Case& c : cases) {
    auto j = eng::ParseJson(c.json);
    // The text must be valid JSON, so that the refusal comes from the template builder and not
    // from the parser.
    ASSERT_TRUE(j);
    std::string err;
    EXPECT_EQ(eng::Resources::BuildTemplate(*j, err), nullptr) << c.json;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST_F(UiTemplateTest, FieldsAreWrittenBackAsTheyAreRead) {
  const auto* entry = eng::ComponentRegistry::Global().Find("Text");
  ASSERT_NE(entry, nullptr);
  auto c = entry->create();
  std::string err;
  auto fields = eng::ParseJson(R"({"text": "你好", "alignment": "LowerRight", "fontSize": 18})");
  ASSERT_TRUE(entry->configure(*c, *fields, err)) << err;
  eng::Json out = entry->write(*c);
  EXPECT_EQ(out["text"], "你好");
  EXPECT_EQ(out["alignment"], "LowerRight");
  EXPECT_EQ(out["fontSize"], 18);
  // A fresh component starts without the values read earlier, so LowerRight can only have come
  // from the written fields.
  auto again = entry->create();
  ASSERT_TRUE(entry->configure(*again, out, err)) << err;
  // The cast holds because the entry was looked up as "Text".
  EXPECT_EQ(static_cast<eng::Text&>(*again).alignment, eng::TextAlign::LowerRight);
}

}  // namespace
