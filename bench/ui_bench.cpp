/*
 * Measures the interface on a generated screen of 500 counted elements, once as layout and
 * collection alone and once as whole frames drawn in software. Both benchmarks call SetUpWorld,
 * choose the render mode, build the screen with BuildScreen and make one untimed pass, which keeps
 * first-time work out of the result. The returned element count is reported beside the draw-list
 * figures.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

eng::RectTransform* Rect(const std::string& name, eng::GameObject* parent, eng::Vec2 size) {
  auto* rt = eng::GameObject::Create(name, parent)->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta(size);
  return rt;
}

// Going through Rect gives the object its RectTransform and size before T is added. The component
// is returned, and callers reach the object through gameObject() to hang children or a layout
// group on it.
template <class T>
T* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 size) {
  return Rect(name, parent, size)->gameObject()->AddComponent<T>();
}

// A screen of 500 elements: ten list panels (a column of ten rows, each row
// an icon, a label and a badge in a row group) and a grid of 80 item cells
// under a 1080 × 1920 reference canvas, as the shop and task screens are.
int BuildScreen() {
  const eng::Sprite* icon = eng::Sprites::RegisterPlaceholder("图标", eng::Color::FromBytes(90, 160, 220), {64, 64});
  const eng::Sprite* frame = eng::Sprites::RegisterPlaceholder("框", eng::Color::FromBytes(60, 60, 80), {96, 96});
  auto* root = eng::GameObject::Create("Canvas");
  root->AddComponent<eng::Canvas>();
  auto* scaler = root->AddComponent<eng::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  // For the 720 × 1280 screen the width and height ratios to the reference are both 2/3, so this
  // weight does not alter the scale here; it would on a screen of another shape.
  scaler->matchWidthOrHeight = 1;
  int count = 0;
  auto* lists = Rect("Lists", root, {1000, 1100});
  lists->SetAnchorPreset(eng::AnchorPreset::TopCenter, true, true);
  auto* columns = lists->gameObject()->AddComponent<eng::GridLayoutGroup>();
  columns->cellSize = {190, 1100};
  columns->spacing = {10, 0};
  for (int p = 0; p < 10; ++p) {
    auto* panel = Element<eng::Image>("Panel" + std::to_string(p), lists->gameObject(), {190, 1100});
    panel->set_sprite(frame);
    auto* column = panel->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
    column->spacing = 4;
    column->padding = {4, 4, 4, 4};
    ++count;
    for (int r = 0; r < 10; ++r) {
      auto* row = Rect("Row" + std::to_string(r), panel->gameObject(), {180, 100});
      auto* h = row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
      h->spacing = 4;
      h->childForceExpandWidth = false;
      ++count;
      auto* img = Element<eng::Image>("Icon", row->gameObject(), {48, 48});
      img->set_sprite(icon);
      img->preserveAspect = true;
      auto* label = Element<eng::Text>("Label", row->gameObject(), {80, 40});
      label->set_text("任务 " + std::to_string(p * 10 + r));
      label->fontSize = 20;
      auto* badge = Element<eng::Image>("Badge", row->gameObject(), {20, 20});
      badge->type = eng::Image::Type::Filled;
      badge->fillMethod = eng::Image::FillMethod::Radial360;
      // Rows 0 to 9 get fills from 0 to 0.9, so the badges cover the empty case and nine different
      // partial ones.
      badge->set_fillAmount(0.1f * r);
      count += 3;
    }
  }
  auto* grid = Rect("Items", root, {1000, 700});
  grid->SetAnchorPreset(eng::AnchorPreset::BottomCenter, true, true);
  auto* g = grid->gameObject()->AddComponent<eng::GridLayoutGroup>();
  g->cellSize = {110, 80};
  g->spacing = {12, 8};
  ++count;
  // The lists come to 10 × (1 + 10 × 4) = 410 and the grid itself makes 411, so this loop adds 89
  // cells. Adding elements above lowers the number of cells and leaves the total at 500, as long
  // as the count stays below that.
  while (count < 500) {
    auto* cell = Element<eng::Image>("Cell", grid->gameObject(), {10, 10});
    cell->set_sprite(icon);
    ++count;
  }
  return count;
}

void SetUpWorld() {
  // The step is set on the context that Reset returns, so it must follow Reset. The screen size
  // equals the size both benchmarks give the render system.
  eng::Context& ctx = eng::Context::Reset();
  ctx.time().set_fixedFrameStep(1.f / 60.f);
  eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
  eng::Screen::SetSize({720, 1280});
}

// Layout of every element and collection into a draw list: the
// interface's own cost per frame, without the render system.
void BM_UiLayoutAndCollect(benchmark::State& state) {
  SetUpWorld();
  auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
  rs.UseNoDraw({720, 1280});
  int elements = BuildScreen();
  eng::DrawList list;
  eng::UiSystem::Get().Collect(list, true);
  for (auto _ : state) {
    // Without clearing, the list would grow with each iteration. It also makes the items counter
    // below the size of one pass, not a sum.
    list.Clear();
    eng::UiSystem::Get().Collect(list, true);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["elements"] = elements;
  state.counters["items"] = static_cast<double>(list.size());
  eng::Context::Shutdown();
}
BENCHMARK(BM_UiLayoutAndCollect)->Unit(benchmark::kMillisecond);

// Whole frames of the same screen drawn headless by the software renderer.
void BM_UiFrameSoftware(benchmark::State& state) {
  SetUpWorld();
  eng::Context& ctx = eng::Context::Current();
  auto& rs = ctx.Service<eng::RenderSystem>();
  rs.UseOffscreen({720, 1280});
  rs.set_drawEveryFrame(true);
  int elements = BuildScreen();
  ctx.RunFrame();
  for (auto _ : state) ctx.RunFrame();
  // The draw figures that follow come from the last frame alone.
  state.counters["elements"] = elements;
  state.counters["drawCalls"] = rs.lastFrameStats().drawCalls;
  state.counters["items"] = rs.lastFrameStats().items;
  eng::Context::Shutdown();
}
BENCHMARK(BM_UiFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
