#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/CastCache.h"

namespace {

struct Shape {
  virtual ~Shape() = default;
};
struct Round : Shape {};
struct Other : Shape {};

// Forty kinds, every third a Round: more kinds than the table of recent
// answers holds, so kinds share its places and push each other out.
template <int N>
struct Kind : std::conditional_t<N % 3 == 0, Round, Other> {};

template <int... N>
std::vector<std::unique_ptr<Shape>> MakeKinds(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<Shape>> out;
  (out.push_back(std::make_unique<Kind<N>>()), ...);
  return out;
}

// Asked in a scrambled order, over and over, every answer is the cast's.
TEST(CastCacheTest, AnswersMatchTheCastAcrossManyKinds) {
  const auto kinds = MakeKinds(std::make_integer_sequence<int, 40>{});
  for (int round = 0; round < 5; ++round) {
    for (size_t k = 0; k < kinds.size(); ++k) {
      const size_t at = (k * 17 + static_cast<size_t>(round) * 7) % kinds.size();
      const Shape& s = *kinds[at];
      EXPECT_EQ(eng::MayCast<Round>(s), dynamic_cast<const Round*>(&s) != nullptr) << at << " round " << round;
      EXPECT_EQ(eng::MayCast<Other>(s), dynamic_cast<const Other*>(&s) != nullptr) << at << " round " << round;
    }
  }
  // A base of the static type needs no question at all.
  EXPECT_TRUE(eng::MayCast<Shape>(*kinds[1]));
}

}  // namespace
