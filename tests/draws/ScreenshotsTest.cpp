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
  // The three draws side by side, each with its go button inside the screen.
  const std::vector<eng::Node*> go = host->findAll("gobutton");
  ASSERT_EQ(go.size() + host->findAll("gobuttondisable").size(), 3u);
  expectOnScreen("gobutton");
  expectOnScreen("diaoluoyulanbutton");
  for (size_t i = 1; i < go.size(); ++i) expectApart(go[i - 1], go[i]);
  // A hero first, then silver: the reveal of a hero and of a good.
  drawtest::ScriptedRolls rolls({28, 45, 50}, {0});
  ASSERT_TRUE(host->tap("gobutton", DrawKind::TenFold));
  host->stepSeconds(1.2f);
  shot("draws-tenfold-hero");
  // Nine results left; the hero's card and its name are drawn in the screen.
  EXPECT_EQ(textOf("qiyuresultcount"), "9");
  expectOnScreen("cardsprite");
  expectOnScreen("qiyucardname");
  host->tap("qiyushade");
  host->stepSeconds(1.0f);
  shot("draws-tenfold-silver");
  EXPECT_EQ(textOf("qiyuresultcount"), "8");
  expectOnScreen("resourcesprite");
  expectOnScreen("qiyuresourcename");
}

TEST_F(DrawScreenshots, BothShops) {
  player().grant(ResourceKind::Yuanbao, 500).grant(ResourceKind::Points, 1200);
  open([] { go::qiYuScene(QiYuTab::Essentials); });
  host->stepSeconds(0.5f);
  shot("draws-essentials");
  // Three goods, each with its buy button; the list starts inside the screen.
  EXPECT_EQ(host->findAll("buybibeibutton").size() + host->findAll("buybibeibuttondisable").size(), 3u);
  expectApart(host->find("buybibeibutton", 1), host->find("buybibeibutton", 2));
  open([] { go::qiYuScene(QiYuTab::Points); });
  host->stepSeconds(0.5f);
  shot("draws-points");
  EXPECT_EQ(textOf("jifenbalance").find("1200") != std::string::npos, true) << textOf("jifenbalance");
  expectOnScreen("jifenbalance");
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
  // Twelve waterings: 50 to 200 yuanbao each.
  EXPECT_EQ(textOf("yaoqianshuyield"), "产出元宝 600 至 2400");
  for (const char* name : {"yaoqianshuyield", "yaoqianshushakesleft", "yaoyiyaobutton", "jiaoshuibutton",
                           "jiaoshuimaxbutton"})
    expectOnScreen(name);
  expectApart(host->find("yaoqianshuyield"), host->find("yaoyiyaobutton"));
}

}  // namespace
