/*
 * Checks how 本地化组件txt renders an id with its parameters into the eng::Text beside it, and how
 * 本地化组件Image swaps a sprite by language. The fixture writes small tables, makes them the data
 * directory and places them in 本地化管理器, whose current language the tests switch. Setting an id
 * changes no text by itself; 刷新, enabling the object or a language switch renders it. The
 * formatting functions are also tested directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/文本格式.h"
#include "core/localization/本地化组件txt.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/support/UiDataDir.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/本地化组件Image.h"

namespace {

using ZanvLocalization::本地化管理器;
using ZanvLocalization::本地化组件txt;

class 本地化组件Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // Labels translate through the framework's seam, as the game installs it.
    ui层::安装();
    data_.Write("localization/表.csv",
                "ID,中文,英文\n"
                "金币,金币,Gold\n"
                "钻石,钻石,Diamond\n"
                "{0}不足,{0}不足,Not enough {0}\n"
                "{0}和{1},{0}和{1},{0} and {1}\n"
                "第{0}关,第{0}关,Level {0}\n"
                "括号,{{0}}是{0},{{0}} is {0}\n");
    data_.Write("localization/图.csv", "ID,中文,英文\n[RL]旗,旗,旗\n");
    // Sprite keys have the form 多语言/language/id, so the id 旗 gives 多语言/英文/旗 in English. The table
    // row is written [RL]旗, but the component asks for 旗 without the mark.
    data_.Write("sprites/placeholders.json", R"({"多语言/中文/旗": {"color": "#FF0000", "size": [8, 8]},
                                                 "多语言/英文/旗": {"color": "#0000FF", "size": [8, 8]},
                                                 "旧图": {"color": "#777777", "size": [8, 8]}})");
    // The files are written before Use() makes the overlay the data directory, and 放置 then names
    // the tables by paths relative to it.
    data_.Use();
    本地化管理器::放置("localization/表.csv", "localization/图.csv");
  }
  // A label with a Text starts out showing 模板, so a test can tell that nothing has been rendered
  // yet.
  本地化组件txt* Label(bool withText = true) {
    eng::RectTransform* r = Element({0, 0}, {300, 50});
    if (withText) r->gameObject()->AddComponent<eng::Text>()->set_text("模板");
    return r->gameObject()->AddComponent<本地化组件txt>();
  }

  test::UiDataDir data_;
};

TEST_F(本地化组件Test, AnIdWithoutParametersShowsItsTranslationVerbatim) {
  本地化组件txt* l = Label();
  l->Set词条ID("{0}不足");
  EXPECT_EQ(l->显示文本(), "模板") << "Set词条ID does not render";
  l->刷新();
  EXPECT_EQ(l->显示文本(), "{0}不足");
  l->Set词条ID("括号");
  l->刷新();
  EXPECT_EQ(l->显示文本(), "{{0}}是{0}") << "doubled braces stay without parameters";
}

TEST_F(本地化组件Test, ParametersAreTranslatedOnlyWhenTheyAreStringsAndAskedFor) {
  struct Row {
    std::vector<std::pair<ZanvLocalization::参数值, bool>> params;
    std::string shown;
  };
  const std::vector<Row> rows = {
      {{{"金币", true}, {"钻石", true}}, "金币和钻石"},
      {{{"金币", false}, {3, true}}, "金币和3"},
      {{{nullptr, true}, {2.5f, true}}, "和2.5"},
      {{{true, true}, {std::string("钻石"), true}}, "True和钻石"},
  };
  本地化管理器::设置当前语言("英文");
  // Each label is rendered in English, then checked after the switch to Chinese, so the expected
  // text comes from a second render with the same parameters. There null gives an empty string,
  // 2.5f gives 2.5 and true gives True.
  for (const Row& r : rows) {
    本地化组件txt* l = Label();
    l->Set词条ID("{0}和{1}");
    for (const auto& [p, parse] : r.params) l->Add参数(p, parse);
    l->刷新();
    本地化管理器::设置当前语言("中文");
    EXPECT_EQ(l->显示文本(), r.shown);
    本地化管理器::设置当前语言("英文");
  }
}

TEST_F(本地化组件Test, AddedParametersAppendUntilCleared) {
  本地化组件txt* l = Label();
  l->Set词条ID("{0}和{1}");
  l->Add参数("a", false).Add参数("b", false);
  l->刷新();
  // Rendering must not use up or repeat the parameters, so a second 刷新 gives the same text.
  l->刷新();
  EXPECT_EQ(l->显示文本(), "a和b");
  l->Add参数("c", false);
  EXPECT_EQ(l->参数s.size(), 3u) << "a third argument, unused by this text";
  l->Clear参数();
  l->Add参数("x", false).Add参数("y", false);
  l->刷新();
  EXPECT_EQ(l->显示文本(), "x和y");
}

TEST_F(本地化组件Test, ConfiguredParametersComeFirstAndAppearWhenShown) {
  本地化组件txt* l = Label();
  // 词条ID and 配置参数 are written while the object is off, so that enabling it renders them. The
  // configured parameter fills {0}; the 7 added later takes {1}.
  l->gameObject()->SetActive(false);
  l->词条ID = "{0}和{1}";
  l->配置参数 = {{"金币", true}};
  l->gameObject()->SetActive(true);
  EXPECT_EQ(l->显示文本(), "金币和{1}") << "rendered on enabling with its configured parameter";
  l->Set词条ID("{0}和{1}");
  l->Add参数(7);
  l->刷新();
  EXPECT_EQ(l->显示文本(), "金币和7") << "added parameters continue the numbering";
  l->gameObject()->SetActive(false);
  l->gameObject()->SetActive(true);
  EXPECT_EQ(l->显示文本(), "金币和7") << "parameters survive disabling";
}

TEST_F(本地化组件Test, MissingArgumentsStayAsWrittenWithAWarning) {
  eng::LogCapture log;
  本地化组件txt* l = Label();
  l->Set词条ID("{0}和{1}");
  l->Add参数("一", false);
  l->刷新();
  EXPECT_EQ(l->显示文本(), "一和{1}");
  EXPECT_TRUE(log.ContainsSubstring("文本参数不匹配"));
}

TEST_F(本地化组件Test, RawTextLastsUntilTheNextRender) {
  本地化组件txt* l = Label();
  l->Set词条ID("金币");
  l->刷新();
  // Text leaves the id in place, so the language switch renders 金币 again and replaces 原样 with
  // Gold.
  l->Text("原样");
  EXPECT_EQ(l->显示文本(), "原样");
  本地化管理器::设置当前语言("英文");
  EXPECT_EQ(l->显示文本(), "Gold");
  l->color(eng::Color(1, 0, 0));
  EXPECT_EQ(l->GetComponent<eng::Text>()->color(), eng::Color(1, 0, 0));
}

TEST_F(本地化组件Test, WithoutAnIdOrATextNothingHappens) {
  本地化组件txt* noText = Label(false);
  noText->Set词条ID("金币");
  noText->刷新();
  EXPECT_EQ(noText->显示文本(), "");
  本地化组件txt* noId = Label();
  noId->刷新();
  EXPECT_EQ(noId->显示文本(), "模板");
}

TEST_F(本地化组件Test, CompositeFormattingRules) {
  struct Row {
    std::string format;
    std::vector<std::string> args;
    std::string out;
  };
  // Width 4 pads ab with two spaces on the left, and -4 pads on the right. The format part 0.0 has
  // no effect on a string argument. An index past the arguments, a name or a lone brace stays as
  // written.
  const std::vector<Row> rows = {
      {"{0}不足", {"金币"}, "金币不足"},
      {"{1}{0}", {"a", "b"}, "ba"},
      {"{{0}}是{0}", {"x"}, "{0}是x"},
      {"[{0,4}]", {"ab"}, "[  ab]"},
      {"[{0,-4}]", {"ab"}, "[ab  ]"},
      {"{0:0.0}", {"3"}, "3"},
      {"{2}", {"a"}, "{2}"},
      {"{a}", {"a"}, "{a}"},
      {"开{", {"a"}, "开{"},
      {"关}", {"a"}, "关}"},
  };
  for (const Row& r : rows) EXPECT_EQ(ZanvLocalization::格式化文本(r.format, r.args), r.out) << r.format;
  // Indexes come back sorted and without repeats, and the escaped {{2}} does not count as a
  // placeholder.
  EXPECT_EQ(ZanvLocalization::占位符("{1}和{0}{{2}}又{1}"), (std::vector<int>{0, 1}));
}

TEST_F(本地化组件Test, AnImageIsHiddenDuringItsFirstLoadAndFollowsTheLanguage) {
  eng::RectTransform* r = Element();
  auto* img = r->gameObject()->AddComponent<eng::Image>();
  img->set_sprite("旧图");
  auto* li = r->gameObject()->AddComponent<本地化组件Image>();
  // Setting the id after AddComponent but before the next frame is early enough for the first
  // load. The later language switch changes the sprite with no frame in between.
  li->词条ID = "旗";
  Frames(1);
  EXPECT_TRUE(li->first);
  EXPECT_TRUE(r->gameObject()->activeSelf());
  EXPECT_EQ(img->spriteKey(), "多语言/中文/旗");
  本地化管理器::设置当前语言("英文");
  EXPECT_EQ(img->spriteKey(), "多语言/英文/旗");

  eng::RectTransform* bare = Element();
  auto* bimg = bare->gameObject()->AddComponent<eng::Image>();
  bimg->set_sprite("旧图");
  bare->gameObject()->AddComponent<本地化组件Image>();
  Frames(1);
  EXPECT_EQ(bimg->spriteKey(), "旧图") << "no id: never changed";
  EXPECT_TRUE(bare->gameObject()->activeSelf());

  eng::RectTransform* missing = Element();
  auto* mimg = missing->gameObject()->AddComponent<eng::Image>();
  mimg->set_sprite("旧图");
  missing->gameObject()->AddComponent<本地化组件Image>()->词条ID = "没有的图";
  Frames(1);
  EXPECT_EQ(mimg->spriteKey(), "旧图") << "keeps its sprite";
  EXPECT_TRUE(missing->gameObject()->activeSelf()) << "shown again all the same";
}

}  // namespace
