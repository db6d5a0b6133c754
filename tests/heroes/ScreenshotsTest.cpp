// What a player sees of the hero screen's tabs, the hero list and the
// preview, drawn to build/tests/screenshots/ for a person to look at.
#include <filesystem>

#include "src/core/CSVHelper.h"
#include "src/core/Navigation.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "tests/heroes/HeroFixture.h"

namespace {

class HeroScreenshots : public heroes_test::HeroFixture {};

TEST_F(HeroScreenshots, EveryTabTheListAndThePreview) {
  player().card(kHero, 4).card(2).card(3);
  setPlayerLevel(70);
  player().cardLevel(kHero, 40);
  setCard("levelexpsum", g_cardlevelupexpcsvhelper->getIntDataByIDandTitle(39, "SumExp") + 2000);
  setStock(3, 5, 1);
  setStock(2, 500000);
  open([] { go::xiaKeDetailScene(kHero); });
  for (int tab = 1; tab <= 6; ++tab) {
    screen<XiaKeDetailScene>()->showTab(tab);
    host->stepSeconds(1.f);
    EXPECT_GT(std::filesystem::file_size(snapshot("hero-tab-" + std::to_string(tab))), 1000u);
  }
  go::xiaKeDetailLayer(host->runningScene(), kHero);
  host->stepSeconds(1.f);
  EXPECT_GT(std::filesystem::file_size(snapshot("hero-preview")), 1000u);
  open([] { go::allXiaKeScene(1, 0); });
  host->stepSeconds(0.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("hero-list")), 1000u);
}

}  // namespace
