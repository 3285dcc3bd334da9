/*
 * Checks which elements the rebuild list reports from frame to frame once it is watched. The
 * fixture builds one scene with an image, a vertical group holding a row, and a text with a size
 * fitter; the test then changes one thing at a time, runs a frame and compares the list with the
 * names and kinds it expects. Watching has to start before a change for that change to be seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRebuildList.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::UiRebuildList;
using Kind = eng::UiRebuildList::Kind;

class UiRebuildListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
    image_ = MakeElement<eng::Image>("图", canvas_->gameObject(), {100, 100});
    list_ = MakeRect("列表", canvas_->gameObject(), {300, 300});
    group_ = list_->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
    MakeElement<eng::Image>("行0", list_->gameObject(), {300, 40});
    text_ = MakeElement<eng::Text>("字", canvas_->gameObject(), {100, 40});
    text_->set_text("一");
    // Puts two listed things on one object, the text itself (kind 0) and its fitter (kind 2), so 字
    // can appear twice in one frame.
    fitter_ = text_->gameObject()->AddComponent<eng::ContentSizeFitter>();
    fitter_->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  }
  static UiRebuildList& List() { return eng::Context::Current().Service<UiRebuildList>(); }
  // The listed elements of the last frame, as "name:kind".
  static std::vector<std::string> Dirty() {
    std::vector<std::string> out;
    // An entry with an empty element is skipped, as it has no name to print.
    for (const auto& e : List().dirty())
      if (e.element) out.push_back(e.element->gameObject()->name() + ":" + std::to_string(static_cast<int>(e.kind)));
    // Sorted so that the expected lists need not follow the order in which the elements were
    // listed.
    std::sort(out.begin(), out.end());
    return out;
  }
  eng::Canvas* canvas_ = nullptr;
  eng::Image* image_ = nullptr;
  eng::RectTransform* list_ = nullptr;
  eng::VerticalLayoutGroup* group_ = nullptr;
  eng::Text* text_ = nullptr;
  eng::ContentSizeFitter* fitter_ = nullptr;
};

// Unwatched, nothing is compared; watched, the first pass lists everything
// shown, a pass without changes lists nothing, and each change lists the
// element it touched with its kind.
TEST_F(UiRebuildListTest, ListsWhatChangedSinceTheLastPass) {
  Frames(2);
  // Reads the raw list, because Dirty() would hide entries without an element.
  EXPECT_TRUE(List().dirty().empty());
  List().Watch();
  Frames(1);
  EXPECT_EQ(Dirty(), (std::vector<std::string>{"列表:1", "图:0", "字:0", "字:2", "行0:0"}));
  Frames(1);
  EXPECT_TRUE(Dirty().empty());

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> dirty;
  };
  // The cases run in order on one scene, and each change stays in place for the next. Going from
  // one character to six widens the text, so the fitter is listed beside it; a new row lists
  // itself and its group, but not 行0.
  const std::vector<Case> cases{
      {"a colour", [&] { image_->set_color({1, 0, 0, 1}); }, {"图:0"}},
      {"an alpha", [&] { image_->set_rendererAlpha(0.5f); }, {"图:0"}},
      {"a grey look", [&] { image_->SetGrey(true); }, {"图:0"}},
      {"a text that widens its fitter", [&] { text_->set_text("一二三四五六"); }, {"字:0", "字:2"}},
      {"a row added to the group", [&] { MakeElement<eng::Image>("行1", list_->gameObject(), {300, 40}); },
       {"列表:1", "行1:0"}},
      {"a position set by hand, not by a controller", [&] { image_->rectTransform()->set_anchoredPosition({5, 5}); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Frames(1);
    EXPECT_EQ(Dirty(), c.dirty);
    // The quiet frame also gives the next case an empty list to start from.
    Frames(1);
    EXPECT_TRUE(Dirty().empty()) << "listed in the frame of the change only";
  }

  // Hidden, it leaves the list's memory; shown again, it counts as new.
  image_->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_TRUE(Dirty().empty());
  image_->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(Dirty(), std::vector<std::string>{"图:0"});

  // A forced second pass in the same frame adds to that frame's list.
  Frames(1);
  EXPECT_TRUE(Dirty().empty());
  image_->set_color({0, 1, 0, 1});
  // Prepare runs here without a new frame, so the entry must outlast the second call, which finds
  // nothing new to add.
  eng::UiSystem::Get().Prepare(true);
  EXPECT_EQ(Dirty(), std::vector<std::string>{"图:0"});
  eng::UiSystem::Get().Prepare(true);
  EXPECT_EQ(Dirty(), std::vector<std::string>{"图:0"});

  List().Unwatch();
  // The same kind of change listed 图:0 while the list was watched.
  image_->set_color({0, 0, 1, 1});
  Frames(1);
  EXPECT_TRUE(List().dirty().empty());
}

}  // namespace
