/*
 * Tests the value curves behind animations: the named eases, curves read from JSON keys, and
 * colour gradients. Eases are compared with values worked out by hand; curves and gradients are
 * parsed from text and sampled between, on and beyond their keys.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include "engine/animation/gradient.h"
#include "engine/types/field_json.h"

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOne) {
  for (const auto& [ease, name] : EnumMembers<Ease>()) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << name;
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6) << name;
  }
}

TEST(Ease, NamesGiveTheirFormulas) {
  // OutBack and OutElastic go past 1 on the way, and Step stays at 0 until the very end.
  const std::tuple<Ease, float, float> cases[] = {{Ease::Linear, 0.3F, 0.3F},
                                                  {Ease::OutSine, 1 / 3.0F, 0.5F},
                                                  {Ease::OutQuad, 0.5F, 0.75F},
                                                  {Ease::InOutCubic, 0.25F, 0.0625F},
                                                  {Ease::InQuint, 0.5F, 0.03125F},
                                                  {Ease::OutExpo, 0.1F, 0.5F},
                                                  {Ease::InCirc, 0.6F, 0.2F},
                                                  {Ease::OutBack, 0.58F, 1.1F},
                                                  {Ease::OutBounce, 6 / 11.0F, 0.75F},
                                                  {Ease::OutElastic, 0.15F, 1.3536F},
                                                  {Ease::Step, 0.99F, 0}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << EnumName(ease);
}

TEST(Curve, EachKeyIsReachedByItsOwnEaseAndTheEndsHold) {
  // A key's ease shapes the stretch leading to it: at 3, halfway from 20 to 0, InQuad gives 20 -
  // 20 * 0.25 = 15. Two keys at time 4 make a jump, and the later one wins.
  const auto curve = FromJson<Curve>(R"([[1, 10], [2, 20, "Linear"], [4, 0, "InQuad"], [4, 7]])");
  for (const auto& [time, value] : {std::pair{0.0F, 10}, {1.5F, 15}, {3.0F, 15}, {4.0F, 7}, {9.0F, 7}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ(FromJson<Curve>(ToJson(curve)).Evaluate(time), value) << time;
  }
  EXPECT_EQ(FromJson<Curve>("3").Evaluate(0.5F), 3);
  // A bare ease name stands for a curve from 0 to 1.
  EXPECT_EQ(FromJson<Curve>(R"("OutQuad")").Evaluate(0.5F), 0.75F);
}

TEST(Curve, FlowsThroughPlainKeysWithoutOvershooting) {
  // Keys without an ease are joined smoothly. The steep rise to 0.9 must not swing above the next
  // key, so the curve has to climb at every step up to time 1.
  const auto curve = FromJson<Curve>("[[0, 0], [0.1, 0.9], [1, 1], [2, 0]]");
  for (int step = 0; step < 100; ++step) {
    EXPECT_LT(curve.Evaluate(step / 100.0F), curve.Evaluate((step + 1) / 100.0F)) << step;
  }
  // Easing each stretch separately would flatten the curve at the key; here it must still rise
  // faster than 0.2 per second.
  EXPECT_GT(curve.Evaluate(0.101F) - curve.Evaluate(0.099F), 0.0004F) << "it must not pause at the key";
}

TEST(Curve, RefusesBadKeys) {
  // Times running backwards, a key without a value, an unknown ease and bare numbers in a list are
  // refused.
  for (const char* text : {"[[1, 0], [0, 1]]", "[[0]]", R"([[0, 0, "Wobbly"]])", "[1, 2]"}) {
    EXPECT_THROW(FromJson<Curve>(text), JsonError) << text;
  }
}

TEST(Gradient, ReadsItsThreeForms) {
  EXPECT_EQ(FromJson<Gradient>(R"("#ff0000")").Evaluate(0.5F), (Color{1, 0, 0}));
  // Plain colours are spread evenly, at 0, 0.5 and 1, so 0.75 lies halfway from red to yellow.
  EXPECT_EQ(FromJson<Gradient>(R"(["#000", "#f00", "#ff0"])").Evaluate(0.75F), (Color{1, 0.5F, 0}));
  const auto fade = FromJson<Gradient>(R"([[0.5, "#ffffff"], [1, "#ffffff00"]])");
  // Before the first key its colour holds, and past it the alpha falls to 0.5 halfway to the end.
  EXPECT_EQ(fade.Evaluate(0.2F).a, 1);
  EXPECT_EQ(fade.Evaluate(0.75F).a, 0.5F);
}

}  // namespace
}  // namespace engine
