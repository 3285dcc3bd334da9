/*
 * Checks the numbers produced by eased time and by keyframe curves, with no engine world or frames
 * running. The ease tests sweep one shared list for end values and names, then compare single
 * points with worked values. The curve tests build curves from keys, sample them between and
 * beyond those keys, and send them through JSON and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/json/FieldTable.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

// Two tests loop over this list, so an ease missing from it goes unchecked for end values and name
// parsing. Ease::Unset is not in it, and NamesRoundTrip depends on that.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,     Ease::InOutSine,   Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,  Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,   Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,     Ease::InOutBack,   Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(std::string(eng::EaseName(e)));
    EXPECT_EQ(eng::EvaluateEase(e, 0.f), 0.f);
    EXPECT_EQ(eng::EvaluateEase(e, 1.f), 1.f);
    EXPECT_EQ(eng::EvaluateEase(e, -3.f), 0.f);
    EXPECT_EQ(eng::EvaluateEase(e, 7.f), 1.f);
    // NaN fails every ordered comparison, so a clamp made of t < 0 and t > 1 alone would let it
    // through.
    EXPECT_EQ(eng::EvaluateEase(e, NAN), 0.f);
    // No jump right after the start or before the end (tweeny's exponential
    // eases are 2^-10 off at the ends).
    EXPECT_NEAR(eng::EvaluateEase(e, 1e-6f), 0.f, 0.01f);
    EXPECT_NEAR(eng::EvaluateEase(e, 1.f - 1e-6f), 1.f, 0.01f);
  }
}

TEST(EaseTest, KnownSamplePoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.25 is 2 · 0.25² = 0.125. OutBounce at 0.2 is still on its first arc, 7.5625 ·
  // 0.04 = 0.3025. InBounce mirrors OutBounce: 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBack, 0.5f, 1.0876975f},   // overshoots the end
      {Ease::InBack, 0.5f, -0.0876975f},   // dips below the start
      {Ease::OutElastic, 0.5f, 1.015625f},  // 1 + 2^-5 · sin(…) with sin = 0.5
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(eng::EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << eng::EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackOvershootIsAdjustableAndUnsetMeansOutQuad) {
  // With overshoot s the curve is 1 + (s + 1)(t - 1)³ + s(t - 1)². At t = 0.5, s = 0 leaves 0.875,
  // the OutCubic value, and s = 3 gives 1 - 0.5 + 0.75 = 1.25.
  EXPECT_NEAR(eng::EvaluateEase(Ease::OutBack, 0.5f, 0.f), eng::EvaluateEase(Ease::OutCubic, 0.5f), 1e-6f)
      << "no overshoot leaves a cubic";
  EXPECT_GT(eng::EvaluateEase(Ease::OutBack, 0.5f, 3.f), eng::EvaluateEase(Ease::OutBack, 0.5f));
  EXPECT_EQ(eng::EvaluateEase(Ease::Unset, 0.3f), eng::EvaluateEase(Ease::OutQuad, 0.3f));
}

TEST(EaseTest, NamesRoundTrip) {
  for (Ease e : kAllEases) {
    // Starts as a value outside the list, so a parser that returns true without writing its result
    // fails the comparison.
    Ease back = Ease::Unset;
    ASSERT_TRUE(eng::ParseEase(eng::EaseName(e), back));
    EXPECT_EQ(back, e);
  }
  Ease e;
  EXPECT_TRUE(eng::ParseEase("outbounce", e));
  EXPECT_EQ(e, Ease::OutBounce);
  EXPECT_FALSE(eng::ParseEase("Wobble", e));
}

TEST(AnimationCurveTest, ZeroTangentKeysHitTheirValuesAndStayBetweenNeighbours) {
  // A window pop: overshoot then settle.
  auto curve = eng::AnimationCurve::ZeroTangents({{0.f, 0.f}, {0.3f, 1.1f}, {0.6f, 0.95f}, {0.8f, 1.02f}, {1.f, 1.f}});
  for (const auto& k : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value);
  for (size_t i = 0; i + 1 < curve.keys().size(); ++i) {
    const auto& a = curve.keys()[i];
    const auto& b = curve.keys()[i + 1];
    float prev = a.value;
    for (int s = 1; s < 50; ++s) {
      float v = curve.Evaluate(a.time + (b.time - a.time) * s / 50.f);
      EXPECT_GE(v, std::min(a.value, b.value) - 1e-6f);
      EXPECT_LE(v, std::max(a.value, b.value) + 1e-6f);
      // Monotone from one key to the next: rises when b is higher, else falls.
      if (b.value > a.value) {
        EXPECT_GE(v, prev - 1e-6f);
      } else {
        EXPECT_LE(v, prev + 1e-6f);
      }
      prev = v;
    }
  }
  EXPECT_NEAR(curve.Evaluate(0.15f), 0.55f, 1e-5f) << "zero tangents meet half-way at the middle";
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 0.f) << "holds the first value before it";
  EXPECT_FLOAT_EQ(curve.Evaluate(5.f), 1.f) << "and the last one after it";
}

TEST(AnimationCurveTest, TangentsKeysOrderAndSteps) {
  auto line = eng::AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f);
  EXPECT_NEAR(line.Evaluate(0.5f), 1.f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.5f), 3.f, 1e-5f);

  eng::AnimationCurve c{{1.f, 10.f}, {0.f, 0.f}};  // given out of order
  EXPECT_FLOAT_EQ(c.startTime(), 0.f);
  EXPECT_FLOAT_EQ(c.endTime(), 1.f);
  // AddKey returns the key's index in time order: 0.5 falls between 0 and 1, hence 1 for both
  // calls.
  EXPECT_EQ(c.AddKey(0.5f, 2.f), 1);
  EXPECT_EQ(c.AddKey(0.5f, 3.f), 1) << "a key at an existing time replaces it";
  EXPECT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3.f);

  // The fields are time, value, in tangent and out tangent, so the infinity is the slope leaving
  // the first key.
  eng::AnimationCurve step{{0.f, 1.f, 0.f, INFINITY}, {1.f, 5.f}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.f) << "an infinite tangent holds until the next key";
  EXPECT_FLOAT_EQ(eng::AnimationCurve().Evaluate(0.3f), 0.f);
}

TEST(AnimationCurveTest, JsonFormsAndBadKeys) {
  eng::AnimationCurve c;
  // Mixes the three key forms: [time, value], an object, and [time, value, in, out]. The key at
  // 0.5 is given last but sorts to the middle, so the object lands at index 2; its missing out
  // tangent reads as 0.
  eng::from_json(*eng::ParseJson(R"([[0, 0], {"time": 1, "value": 2, "inTangent": 1}, [0.5, 1, 0, 0]])"), c);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[2], eng::Keyframe(1.f, 2.f, 1.f, 0.f));
  eng::Json j;
  eng::to_json(j, c);
  eng::AnimationCurve back;
  eng::from_json(j, back);
  EXPECT_EQ(back, c);

  // These texts are valid JSON, so the dereference has a value and the throw must come from
  // reading keys: no array, no value, a time that is text, no time, a bare number.
  for (const char* bad : {R"({"time": 0})", R"([[0]])", R"([["a", 1]])", R"([{"value": 1}])", R"([3])"}) {
    eng::AnimationCurve x;
    EXPECT_ANY_THROW(eng::from_json(*eng::ParseJson(bad), x)) << bad;
  }
}

}  // namespace
