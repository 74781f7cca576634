#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "pipkin/pools/pool.h"
#include "pipkin/pools/pool_manager.h"
#include "pipkin/template/ads/ads_manager.h"
#include "pipkin/template/template_sandbox.h"

namespace Pipkin {
namespace {

using test::TemplateSandbox;

/// What the last world leaves behind as it ends.
struct Left {
  const char* name;
  std::function<void(TemplateSandbox&)> leave;

  friend void PrintTo(const Left& left, std::ostream* out) { *out << left.name; }
};

class ANewTemplateWorld : public testing::TestWithParam<Left> {};

// The next world starts its modules again, without an error for a second start, and finds none of what the
// last one left: a whole screen, no condition against interstitials and no pool of that name.
TEST_P(ANewTemplateWorld, StartsAgainAndKeepsNothingOfTheLast) {
  {
    TemplateSandbox last;
    GetParam().leave(last);
  }
  TemplateSandbox next;
  EXPECT_EQ(engine::Screen::SafeArea(), engine::Rect(0, 0, 540, 960));
  EXPECT_TRUE(AdsManager::CheckExtraInterstitialCondition());
  EXPECT_FALSE(PoolManager::HasPool("Crumb"));
}

INSTANTIATE_TEST_SUITE_P(
    TemplateWorlds, ANewTemplateWorld,
    testing::Values(Left{"AsItStarted", [](TemplateSandbox&) {}},
                    Left{"WithANotch", [](TemplateSandbox&) { engine::Screen::SetSafeInsets(240, 120); }},
                    Left{"WithAConditionAgainstInterstitials",
                         [](TemplateSandbox&) {
                           *AdsManager::InterstitialConditions = {[] { return false; }};
                           ASSERT_FALSE(AdsManager::CheckExtraInterstitialCondition());
                         }},
                    Left{"WithAPool",
                         [](TemplateSandbox&) {
                           Pool::Create(engine::Assets::Load<engine::SceneObject>("parts/button"), "Crumb");
                           ASSERT_TRUE(PoolManager::HasPool("Crumb"));
                         }}),
    [](const testing::TestParamInfo<Left>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pipkin
