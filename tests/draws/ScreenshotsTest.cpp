// What a player sees of the draw screen, a ten-fold reveal, both shops and
// the pool preview, drawn to build/tests/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "DrawTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "tests/support/GameTest.h"

namespace {

class DrawScreenshots : public support::GameTest {
 protected:
  void shot(const std::string& name) { EXPECT_GT(std::filesystem::file_size(snapshot(name)), 1000u) << name; }
};

TEST_F(DrawScreenshots, DrawScreenAndATenFoldReveal) {
  player().grant(ResourceKind::Yuanbao, 6000).card(2, 1);
  open([] { go::qiYuScene(QiYuTab::HeroDraw); });
  host->stepSeconds(0.5f);
  shot("draws-tab");
  // A hero first, then silver: the reveal of a hero and of a good.
  drawtest::ScriptedRolls rolls({28, 45, 50}, {0});
  ASSERT_TRUE(host->tap("gobutton", DrawKind::TenFold));
  host->stepSeconds(1.2f);
  shot("draws-tenfold-hero");
  host->tap("qiyushade");
  host->stepSeconds(1.0f);
  shot("draws-tenfold-silver");
}

TEST_F(DrawScreenshots, BothShops) {
  player().grant(ResourceKind::Yuanbao, 500).grant(ResourceKind::Points, 1200);
  open([] { go::qiYuScene(QiYuTab::Essentials); });
  host->stepSeconds(0.5f);
  shot("draws-essentials");
  open([] { go::qiYuScene(QiYuTab::Points); });
  host->stepSeconds(0.5f);
  shot("draws-points");
}

TEST_F(DrawScreenshots, PoolPreview) {
  open([] { go::qiYuYuLanScene(); });
  host->stepSeconds(0.3f);
  shot("draws-preview");
}

TEST_F(DrawScreenshots, MoneyTree) {
  player().set("jiaoshuitimes", "12");
  open([] { go::yaoQianShuScene(); });
  host->stepSeconds(0.5f);
  shot("draws-money-tree");
}

}  // namespace
