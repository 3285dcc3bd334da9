/*
 * Tests the localisation manager from start-up to lookups, language switches, images and replaced
 * tables. SetUp writes two small tables into a test data directory, and Manager builds a component
 * that reads them when it is activated. The language in force is kept in the store under
 * LanguageSaveFile, so a test that needs an earlier choice writes it there before calling Manager.
 * Lookups go through static functions that act on one current instance, which is created on demand
 * if none exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/本地化组件txt.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tests/ui/support/UiDataDir.h"
#include "tests/ui/support/UiKitTest.h"
#include "engine/render/Sprites.h"
#include "ui/localization/本地化管理器.h"
#include "ui/neighbours/startup/语言包图片接口.h"
#include "ui/ui层.h"

namespace {

using ZanvLocalization::本地化管理器;
using ZanvLocalization::本地化组件txt;

// The rows cover the lookup rules: a parameter, an id with an escaped comma, a row without the
// later languages, and a second 金币 whose texts must not be returned.
constexpr const char* kTable =
    "ID,中文,繁体中文,英文\n"
    "金币,金币,金幣,Gold\n"
    "{0}不足,{0}不足,{0}不足,Not enough {0}\n"
    "绿葫芦数量上限{comma}请开宝箱,绿葫芦数量上限，请开宝箱,綠葫蘆數量上限，請開寶箱,Green gourds full{comma} open a chest\n"
    "只有中文,只有中文\n"
    "金币,重复,重複,Duplicate\n";

// One picture present in both languages, one bundle row, one whose file does not exist, and one
// without an English cell.
constexpr const char* kImages =
    "ID,中文,英文\n"
    "[RL]标题图,标题图,标题图\n"
    "[AB]包图,包图,包图\n"
    "[RL]缺图,没有这张,没有这张\n"
    "[RL]只有中文图,标题图\n";

class 本地化管理器Test : public test::UiKitTest {
 protected:
  // No manager is made here, so that a test can still store a language or write more files before
  // start-up.
  void SetUp() override {
    UiKitTest::SetUp();
    data_.Write("localization/表.csv", kTable);
    data_.Write("localization/图.csv", kImages);
    data_.Use();
  }
  本地化管理器* Manager(const std::string& forced = "") {
    // Labels translate through the framework's seam, as the game installs it.
    ui层::安装();
    eng::GameObject* g = eng::GameObject::Create("管理器");
    // Kept inactive while the fields are filled, since the tables and the language are taken on
    // activation. An empty forced name leaves the choice to the store.
    g->SetActive(false);
    auto* m = g->AddComponent<本地化管理器>();
    m->多语言文件 = "localization/表.csv";
    m->多语言图片 = "localization/图.csv";
    m->默认语言 = forced;
    g->SetActive(true);
    return m;
  }
  // Sets the id without rendering; callers ask for the first text with 刷新.
  本地化组件txt* Label(const std::string& id, eng::GameObject* parent = nullptr) {
    eng::RectTransform* r = Element({0, 0}, {300, 50}, parent);
    r->gameObject()->AddComponent<eng::Text>();
    auto* l = r->gameObject()->AddComponent<本地化组件txt>();
    l->Set词条ID(id);
    return l;
  }

  test::UiDataDir data_;
};

TEST_F(本地化管理器Test, TheFirstColumnIsChosenWithoutAStoredChoice) {
  本地化管理器* m = Manager();
  EXPECT_EQ(本地化管理器::Instance(), m);
  EXPECT_EQ(本地化管理器::获取当前语言(), "中文");
  EXPECT_EQ(store().GetString("LanguageSaveFile", ""), "中文") << "the choice in force is stored";
  EXPECT_EQ(本地化管理器::获取语言数量(), 3);
  EXPECT_EQ(本地化管理器::获取语言By索引(2), "英文");
  // Three languages give the indexes 0 to 2, so 3 and -1 lie just outside and yield no value.
  EXPECT_EQ(本地化管理器::获取语言By索引(3), std::nullopt);
  EXPECT_EQ(本地化管理器::获取语言By索引(-1), std::nullopt);
}

TEST_F(本地化管理器Test, TheStoredChoiceIsTakenAndAnUnknownOneFallsBack) {
  store().SetString("LanguageSaveFile", "英文");
  Manager();
  EXPECT_EQ(本地化管理器::获取文本("金币"), "Gold");
  // Plays a second start within one test. The clock step, the store and the data directory have to
  // be set up again before the next manager is made.
  eng::Context::Reset();
  ctx().time().set_fixedFrameStep(1.f / 60.f);
  OpenStore();
  data_.Use();
  store().SetString("LanguageSaveFile", "火星文");
  Manager();
  EXPECT_EQ(本地化管理器::获取当前语言(), "中文");
}

TEST_F(本地化管理器Test, AForcedDefaultOverridesTheStoredChoiceEveryStart) {
  store().SetString("LanguageSaveFile", "英文");
  Manager("繁体中文");
  EXPECT_EQ(本地化管理器::获取文本("金币"), "金幣");
  EXPECT_EQ(store().GetString("LanguageSaveFile", ""), "繁体中文");
}

TEST_F(本地化管理器Test, LookupsFollowTheIdRules) {
  Manager();
  本地化管理器::设置当前语言("英文");
  eng::LogCapture log;
  EXPECT_EQ(本地化管理器::获取文本("绿葫芦数量上限,请开宝箱"), "Green gourds full, open a chest") << "commas as {comma}";
  EXPECT_EQ(本地化管理器::获取文本("金币"), "Gold") << "the first row answers";
  EXPECT_EQ(本地化管理器::获取文本("只有中文"), "");
  EXPECT_TRUE(log.Lines().empty()) << "a missing language is silent";
  EXPECT_EQ(本地化管理器::获取文本("没有这个"), "");
  EXPECT_TRUE(log.Contains("没有这个 未找到"));
  // Unlike at start-up, an unknown name does not fall back to the first column here, so the
  // lookups after it come back empty.
  本地化管理器::设置当前语言("火星文");
  EXPECT_EQ(本地化管理器::获取当前语言(), "火星文") << "any name is accepted";
  EXPECT_EQ(store().GetString("LanguageSaveFile", ""), "火星文");
  EXPECT_EQ(本地化管理器::获取文本("金币"), "");
}

TEST_F(本地化管理器Test, AManagerMadeOnDemandHasEmptyTables) {
  eng::LogCapture log;
  // No manager has been made yet, so this lookup creates one itself, without any table files.
  EXPECT_EQ(本地化管理器::获取文本("金币"), "");
  EXPECT_TRUE(log.Contains("金币 未找到。请检查拼写或添加到设置窗口"));
  ASSERT_TRUE(本地化管理器::Instance());
  EXPECT_EQ(本地化管理器::Instance()->gameObject()->name(), "本地化管理器");
  本地化管理器* later = Manager();
  EXPECT_NE(本地化管理器::Instance(), later) << "a later manager stays inert";
  EXPECT_TRUE(later->所有词条.所有文本.empty());
}

TEST_F(本地化管理器Test, ADestroyedManagerCountsAsAbsent) {
  eng::Destroy(Manager()->gameObject());
  // The object goes away with the frame, after which the manager must no longer be found.
  Frames(1);
  本地化管理器* fresh = 本地化管理器::Instance();
  EXPECT_EQ(fresh->gameObject()->name(), "本地化管理器") << "made anew";
  EXPECT_TRUE(fresh->所有词条.所有文本.empty());
}

TEST_F(本地化管理器Test, ASwitchRendersEveryActiveLabelAtOnceAndHiddenOnesWhenShown) {
  Manager();
  本地化组件txt* a = Label("金币");
  本地化组件txt* b = Label("{0}不足");
  // The parameter is an id itself, so it turns into Gold along with the sentence around it.
  b->Add参数("金币");
  本地化组件txt* hidden = Label("金币");
  // Gives each label its Chinese text first, so that a change after the switch can be told from a
  // first rendering.
  a->刷新();
  b->刷新();
  hidden->刷新();
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(b->显示文本(), "金币不足");
  本地化管理器::设置当前语言("英文");
  EXPECT_EQ(a->显示文本(), "Gold");
  EXPECT_EQ(b->显示文本(), "Not enough Gold") << "the parameter is translated too";
  EXPECT_EQ(hidden->显示文本(), "金币") << "inactive labels are not called";
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->显示文本(), "Gold") << "renders when enabled";
}

TEST_F(本地化管理器Test, TheDesignTablesTranslateThroughTheManager) {
  EXPECT_EQ(eng::Seam<文本翻译接口>::Get().获取文本("金币"), "金币") << "before: the id itself";
  ui层::安装();
  Manager();
  本地化管理器::设置当前语言("英文");
  EXPECT_EQ(eng::Seam<文本翻译接口>::Get().获取文本("金币"), "Gold");
  EXPECT_EQ(eng::Seam<文本翻译接口>::Get().获取当前语言(), "英文");
}

TEST_F(本地化管理器Test, ImagesComeFromTheImageTable) {
  // A picture for 包图 exists here on purpose: a null result then shows that a bundle row does not
  // fall back to it.
  data_.Write("sprites/placeholders.json", R"({"多语言/中文/标题图": {"color": "#FF0000", "size": [10, 10]},
                                               "多语言/英文/标题图": {"color": "#00FF00", "size": [10, 10]},
                                               "多语言/中文/包图": {"color": "#0000FF", "size": [10, 10]}})");
  Manager();
  auto got = [](const std::string& id) {
    eng::Task<const eng::Sprite*> t = 本地化管理器::获取图片(id);
    // No frame is stepped, so the task has to be finished by the time the call returns.
    EXPECT_TRUE(t.IsDone());
    return t.Result();
  };
  eng::LogCapture log;
  const eng::Sprite* zh = got("标题图");
  ASSERT_TRUE(zh);
  EXPECT_EQ(zh->key, "多语言/中文/标题图");
  EXPECT_EQ(got("包图"), nullptr) << "a bundle row with no bundle to be had: none, not the built-in picture";
  EXPECT_EQ(got("缺图"), nullptr);
  EXPECT_TRUE(log.Contains("找不到多语言图片+多语言/中文/没有这张"));
  EXPECT_EQ(got("没有的图"), nullptr);
  EXPECT_TRUE(log.Contains("没有的图 未找到"));
  本地化管理器::设置当前语言("英文");
  EXPECT_EQ(got("标题图")->key, "多语言/英文/标题图");
  EXPECT_EQ(got("只有中文图"), nullptr) << "no entry for the language";
}

TEST_F(本地化管理器Test, BundleRowsLoadFromTheLanguageBundleThroughTheArtManager) {
  struct 语言包 : 语言包图片接口 {
    std::vector<std::string> asked;
    eng::Task<const eng::Sprite*> 加载语言包图片(std::string asset) override {
      asked.push_back(asset);
      // Answers with a sprite other than the built-in 包图, so the result reveals where it came
      // from.
      co_return eng::Sprites::Get("金币");
    }
  };
  auto bundle = std::make_unique<语言包>();
  // Ownership moves into the seam on the next line, so this plain pointer is kept for reading the
  // requests and is valid only while the seam holds the object.
  语言包* b = bundle.get();
  auto reg = eng::Seam<语言包图片接口>::Install(std::move(bundle));
  Manager();
  eng::Task<const eng::Sprite*> t = 本地化管理器::获取图片("包图");
  ASSERT_TRUE(t.IsDone());
  EXPECT_EQ(t.Result(), eng::Sprites::Get("金币"));
  EXPECT_EQ(b->asked, std::vector<std::string>{"多语言/中文/包图"});
  // Built-in rows never ask the bundle.
  本地化管理器::获取图片("标题图").Forget();
  EXPECT_EQ(b->asked.size(), 1u);
}

TEST_F(本地化管理器Test, AnOutsideTableThatDoesNotReadKeepsTheTableInUse) {
  Manager();
  本地化组件txt* a = Label("金币");
  a->刷新();
  eng::LogCapture log;
  // The row has two cells under a header of three, so the whole table is refused. The second
  // argument serves as the name in the log line, followed by the line number.
  EXPECT_FALSE(本地化管理器::Instance()->替换文本表("ID,中文,英文\n金币,黄金\n", "下载/多语言.csv"));
  EXPECT_TRUE(log.Contains("下载/多语言.csv:2: 2 cells, the header has 3"));
  EXPECT_EQ(本地化管理器::获取文本("金币"), "金币");
  EXPECT_TRUE(本地化管理器::Instance()->替换文本表("ID,中文,英文\n金币,黄金,Gold\n", "下载/多语言.csv"));
  EXPECT_EQ(a->显示文本(), "黄金") << "a taken table renders at once";
}

}  // namespace
