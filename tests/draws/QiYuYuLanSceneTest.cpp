// The pool preview: its sections, the two-column rows, the scroll limit and
// the taps that open a hero's preview or lead back.
#include "src/draws/QiYuYuLanScene.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Navigation.h"
#include "src/draws/QiYuScene.h"
#include "src/heroes/XiaKeDetailLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touches.h"

namespace {

class QiYuYuLanSceneTest : public support::GameTest {
 protected:
  void usePools(const char* fixture) {
    eng::FileUtils::getInstance()->setSearchPaths({std::string(WUXIA_FIXTURES_DIR) + "/" + fixture});
  }
  eng::Node* list() { return host->find("qiyuyulanlist"); }
  // Drags the list by `by` from an empty spot and lets the spring finish.
  float releasedAt(float startY, float by) {
    list()->setPositionY(startY);
    host->drag({320, 300}, {320, 300 + by});
    host->stepSeconds(0.3f);
    return list()->getPositionY();
  }
};

TEST_F(QiYuYuLanSceneTest, TheShippedPoolsShowUnderTheirHeaders) {
  open([] { go::qiYuYuLanScene(); });
  EXPECT_EQ(textOf("yulanheader1"), "元宝十次");
  EXPECT_EQ(textOf("yulanheader2"), "元宝一次");
  EXPECT_EQ(textOf("yulanheader3"), "免费奇遇");
  size_t cards = 0;
  for (int kind : {DrawKind::TenFold, DrawKind::Single, DrawKind::Free})
    cards += GameDataHelper::getDrawPool(kind).size();
  EXPECT_EQ(host->findAll("xiakehead").size(), cards);
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(QiYuYuLanSceneTest, RowsOfTwoAndTheScrollLimitFollowThePools) {
  // Pools of 5, 6 and 4 heroes: 3, 3 and 2 rows.
  usePools("smallpools");
  open([] { go::qiYuYuLanScene(); });
  auto* preview = screen<QiYuYuLanScene>();
  ASSERT_NE(preview, nullptr);
  EXPECT_FLOAT_EQ(preview->scrollLimit(), 170 * 8 - 600);
  // The fifth hero of the first pool stands alone on its row, on the left.
  eng::Node* fifth = host->find("xiakehead", 21);
  ASSERT_NE(fifth, nullptr);
  EXPECT_FLOAT_EQ(fifth->getPositionX(), 640 / 4.f);
  EXPECT_FLOAT_EQ(fifth->getPositionY(), 1136 - 180 - 120 - 340);
  // The next header sits three rows and a gap lower.
  EXPECT_FLOAT_EQ(host->find("yulanheader2")->getParent()->getPositionY(), 1136 - 180 - 170 * 3 - 100);
  struct Case {
    float from, by, restsAt;
  } cases[] = {{0, 900, 760}, {0, -50, 0}, {0, 500, 500}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(releasedAt(c.from, c.by), c.restsAt) << c.by;
}

TEST_F(QiYuYuLanSceneTest, AShortListComesToRestAtItsNegativeLimit) {
  usePools("tinypools");
  open([] { go::qiYuYuLanScene(); });
  EXPECT_FLOAT_EQ(screen<QiYuYuLanScene>()->scrollLimit(), 170 * 3 - 600);
  EXPECT_FLOAT_EQ(releasedAt(0, 40), -90);
  EXPECT_FLOAT_EQ(releasedAt(0, -40), 0);
}

TEST_F(QiYuYuLanSceneTest, ACardShowsLevelOneAndTheStoredPowerAndATapOpensItsPreview) {
  usePools("tinypools");
  DataBaseHelper::updateCellDataByCondistionString("TBbbB", "zhanli", "15000", "cardid=3");
  open([] { go::qiYuYuLanScene(); });
  EXPECT_EQ(textOf("power"), "1.5万");
  EXPECT_EQ(textOf("level"), "1");
  // A moved touch opens nothing.
  eng::Node* card = host->find("xiakehead", 3);
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(card);
  host->drag(at, {at.x, at.y + 30});
  EXPECT_EQ(screen<XiaKeDetailLayer>(), nullptr);
  host->stepSeconds(0.3f);
  ASSERT_TRUE(host->tapNode(host->find("xiakehead", 3)));
  ASSERT_NE(screen<XiaKeDetailLayer>(), nullptr);
  EXPECT_EQ(currentlayercardid, 3);
}

// A finger anywhere on a card opens its preview, and so does one that lands
// while the list is still springing back from a pull past its top.
TEST_F(QiYuYuLanSceneTest, EveryPointOfACardOpensItsPreviewAsDoesATouchInTheGlide) {
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i < 5 ? support::pointName(i) : "in the glide");
    freshState();
    usePools("smallpools");  // eight rows: more than a screen
    open([] { go::qiYuYuLanScene(); });
    if (i == 5) {
      host->drag({320, 300}, {320, 150});  // pulled 150 below its top
      host->stepSeconds(0.05f);
      ASSERT_LT(list()->getPositionY(), -20) << "still on its way back";
    }
    eng::Node* card = host->find("xiakehead", 21);
    ASSERT_NE(card, nullptr);
    host->tapPoint(i < 5 ? support::pointsOn(card)[i] : eng::headless::HeadlessHost::worldCentre(card));
    ASSERT_NE(screen<XiaKeDetailLayer>(), nullptr);
    EXPECT_EQ(currentlayercardid, 21);
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(list()->getPositionY(), 0) << "the list rests inside its range";
  }
}

TEST_F(QiYuYuLanSceneTest, TheBackButtonOpensTheDrawTab) {
  currentqytab = QiYuTab::Points;
  open([] { go::qiYuYuLanScene(); });
  tap("fanhuibutton");
  host->step();
  EXPECT_NE(screen<QiYuScene>(), nullptr);
  EXPECT_EQ(currentqytab, QiYuTab::HeroDraw);
}

}  // namespace
