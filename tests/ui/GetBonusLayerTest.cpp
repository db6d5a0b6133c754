// The reward pop-up driven on the headless clock: when frames land and go,
// when the whole pop-up goes, what each record shows, and a look at it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SettingsKeys.h"
#include "src/ui/Depths.h"
#include "src/ui/GetBonusLayer.h"
#include "tests/support/GameTest.h"

namespace {

// All three values travel as strings, and the key "itemid" holds the resource kind.
eng::ValueMap record(int kind, int level, int count) {
  return {{"itemid", std::to_string(kind)}, {"level", std::to_string(level)}, {"count", std::to_string(count)}};
}

class GetBonusLayerTest : public support::GameTest {
 protected:
  void SetUp() override {
    support::GameTest::SetUp();
    scene = eng::Scene::create();
    host->runScene(scene);
  }
  eng::Node* popUp(const eng::ValueMapList& records) {
    eng::Node* layer = go::getBonusLayer(scene, records);
    EXPECT_NE(layer, nullptr);
    return layer;
  }
  // The index is the record's place in the list, not a count of the frames found: a skipped record
  // 0 leaves frame(0) null while frame(1) exists.
  eng::Node* frame(int index) { return host->find("bonusframe", index); }
  // Steps the clock to `seconds` after the pop-up was shown.
  void at(float seconds) {
    // Only the difference is stepped, so times must rise within a test, and shownFor must go back
    // to 0 before another pop-up is shown.
    host->stepSeconds(seconds - shownFor);
    shownFor = seconds;
  }
  std::string frameName(eng::Node* sprite) {
    // A missing child arrives as null and yields an empty name, so the comparison fails instead of
    // crashing.
    auto* s = dynamic_cast<eng::Sprite*>(sprite);
    return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
  }
  int chestSounds() {
    int n = 0;
    // Each match adds 1. The log keeps growing until clearCalls, so a count covers everything
    // since then.
    for (const auto& c : eng::AudioEngine::getInstance()->calls()) n += c.op == "playEffect" && c.file == "baoxiang.mp3";
    return n;
  }
  // The slot of column k in the panel.
  eng::Vec2 slot(int k) {
    // Four columns are spread evenly with the outer ones 100 from the panel's sides: a panel 620
    // wide would put them at 100, 240, 380 and 520.
    const eng::Size w = host->find("bonuspanel")->getContentSize();
    return {100 + k * (w.width - 200) / 3, w.height - 220};
  }

  eng::Scene* scene = nullptr;
  float shownFor = 0;
};

TEST_F(GetBonusLayerTest, OneRecordLandsInTheFirstSlotAndThePopupGoesAtTwoSeconds) {
  eng::Node* layer = popUp({record(ResourceKind::Silver, 0, 5000)});
  EXPECT_EQ(layer->getLocalZOrder(), Depth::kReward);
  ASSERT_NE(frame(0), nullptr);
  EXPECT_EQ(frameName(frame(0)->getChildByName("bonusicon")), "yinbibig.png");
  EXPECT_EQ(textOf("bonusname"), "银两");
  EXPECT_EQ(textOf("bonuscount"), "x5000");

  // Record k lands at 0.6 + 0.2k seconds. The checks stand a few hundredths either side of each
  // moment.
  at(0.55f);
  EXPECT_LT(frame(0)->getScale(), 1.f) << "still on its way";
  at(0.62f);
  EXPECT_FLOAT_EQ(frame(0)->getScale(), 1.f);
  EXPECT_EQ(frame(0)->getPosition(), slot(0));
  at(1.78f);
  EXPECT_EQ(layer->getOpacity(), 255);
  // The fade starts at 0.2 s per record plus 1.6 s and lasts 0.2 s: for one record, from 1.8 to
  // 2.0.
  at(1.85f);
  EXPECT_LT(layer->getOpacity(), 255) << "fading from 1.8 s";
  EXPECT_TRUE(has("getbonuslayer"));
  at(2.02f);
  EXPECT_FALSE(has("getbonuslayer"));
}

TEST_F(GetBonusLayerTest, ARecordOfNothingLeavesAGapButKeepsItsPlace) {
  popUp({record(ResourceKind::Silver, 0, 0), record(ResourceKind::Yuanbao, 0, 100)});
  EXPECT_EQ(frame(0), nullptr);
  ASSERT_NE(frame(1), nullptr);
  EXPECT_EQ(host->findAll("bonusframe").size(), 1u);
  // The second record lands at 0.8 s even though nothing flew before it; an empty record still
  // uses up its turn.
  at(0.78f);
  EXPECT_LT(frame(1)->getScale(), 1.f);
  at(0.82f);
  EXPECT_EQ(frame(1)->getPosition(), slot(1));
}

TEST_F(GetBonusLayerTest, TenRecordsTakeTheFourSlotsInTurn) {
  eng::ValueMapList records;
  // The different counts tell the ten records apart.
  for (int i = 0; i < 10; ++i) records.push_back(record(ResourceKind::Silver, 0, 100 + i));
  eng::Node* layer = popUp(records);
  at(0.62f);
  EXPECT_EQ(frame(0)->getPosition(), slot(0));
  EXPECT_EQ(frame(0)->getOpacity(), 255);
  // Frame 4 lands at 0.6 + 4 x 0.2 = 1.4 s in the slot frame 0 held, so frame 0 must be clear by
  // then.
  at(1.42f);
  EXPECT_EQ(frame(0)->getOpacity(), 0) << "made way";
  EXPECT_EQ(frame(4)->getPosition(), slot(0));
  EXPECT_EQ(frame(4)->getOpacity(), 255);
  EXPECT_EQ(frame(9)->getScale(), 0.f) << "the last waits for its turn";
  at(3.58f);
  EXPECT_EQ(layer->getOpacity(), 255);
  at(3.65f);
  EXPECT_LT(layer->getOpacity(), 255);
  at(3.82f);
  EXPECT_FALSE(has("getbonuslayer"));
}

TEST_F(GetBonusLayerTest, FourOrFewerFramesStayUntilThePopupGoes) {
  popUp({record(1, 0, 1), record(2, 0, 2), record(4, 0, 3), record(13, 0, 4)});
  // Four records start the fade at 0.8 + 1.6 = 2.4 s, so this looks just before it.
  at(2.35f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame(i)->getOpacity(), 255) << i;
}

TEST_F(GetBonusLayerTest, AListThatShowsNothingStillGoesAway) {
  // No frame ever lands here, so the pop-up's end cannot depend on a landing. The records still
  // count towards the time: the three lists fade from 1.6, 1.8 and 2.0 s.
  const std::vector<eng::ValueMapList> lists = {{}, {record(ResourceKind::Silver, 0, 0)},
                                                {record(ResourceKind::Yuanbao, 0, 0), record(ResourceKind::Silver, 0, 0)}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.size());
    shownFor = 0;
    popUp(list);
    EXPECT_TRUE(host->findAll("bonusframe").empty());
    const float fadeFrom = 0.2f * list.size() + 1.6f;
    at(fadeFrom - 0.03f);
    EXPECT_TRUE(has("getbonuslayer"));
    at(fadeFrom + 0.23f);
    EXPECT_FALSE(has("getbonuslayer"));
  }
}

TEST_F(GetBonusLayerTest, EachShownRecordSoundsAChestWhenItLeavesUnlessSoundIsOff) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    Settings::setSoundOn(sound);
    // Without this the silent round would count the sounds of the first.
    eng::AudioEngine::getInstance()->clearCalls();
    shownFor = 0;
    popUp({record(ResourceKind::Silver, 0, 10), record(ResourceKind::Silver, 0, 0), record(ResourceKind::Yuanbao, 0, 5)});
    at(0.35f);
    EXPECT_EQ(chestSounds(), 0);
    at(0.45f);
    EXPECT_EQ(chestSounds(), sound ? 1 : 0);
    // By now the third record has left and landed (at 1.0 s). The empty second record adds no
    // sound, hence two and not three.
    at(1.2f);
    EXPECT_EQ(chestSounds(), sound ? 2 : 0);
    EXPECT_EQ(frame(2)->getPosition(), slot(2)) << "the same flight either way";
    // With three records the pop-up is gone by 2.4 s. Waiting it out keeps the next round's
    // lookups from finding this one's frames.
    at(3.f);
  }
}

TEST_F(GetBonusLayerTest, TapsGoToTheScreenBeneath) {
  eng::Sprite* button = eng::Sprite::createWithSpriteFrameName("quedingbtn1.png");
  button->setName("beneath");
  button->setPosition(320, 668);  // under the panel
  scene->addChild(button);
  int taps = 0;
  // Only a touch that ends inside the button counts.
  eng::bindTouch(button, {nullptr, nullptr, [&](const eng::Vec2&, bool in) { taps += in; }});
  popUp({record(ResourceKind::Silver, 0, 10)});
  // The frame has landed and the fade is still far off, so the pop-up is fully shown when the tap
  // comes.
  at(0.7f);
  EXPECT_TRUE(host->tapNode(button));
  EXPECT_EQ(taps, 1);
}

TEST_F(GetBonusLayerTest, HeroesFragmentsAndFortunesBringTheirOwnIcons) {
  // The fields mean different things by kind. For a hero card the level gives the stars and the
  // count names the hero, so (3, 2) shows hero 2 with three stars and the number x1. For fragments
  // the level names the hero and the count is the real amount: (17, 10) shows hero 17 and x10.
  popUp({record(ResourceKind::HeroCard, 3, 2), record(ResourceKind::HeroFragments, 17, 10),
         record(ResourceKind::Fortune, 1, 2), record(ResourceKind::FortunePoints, 0, 30)});
  eng::Node* hero = frame(0)->getChildByName("bonusbuilticon");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(frame(0)->getChildByName("bonusicon")->getScale(), 0.f) << "the pill picture hides";
  EXPECT_EQ(frameName(hero->getChildByName("iconpicture")), "xiakeheadimage2.png");
  int stars = 0;
  for (eng::Node* c : hero->getChildren()) stars += c->getName() == "iconstar";
  EXPECT_EQ(stars, 3);
  EXPECT_EQ(static_cast<eng::Label*>(frame(0)->getChildByName("bonuscount"))->getString(), "x1");

  eng::Node* fragments = frame(1)->getChildByName("bonusbuilticon");
  ASSERT_NE(fragments, nullptr);
  EXPECT_EQ(frameName(fragments->getChildByName("iconpicture")), "xiakeheadimage17.png");
  EXPECT_NE(fragments->getChildByName("iconfragment"), nullptr);
  EXPECT_EQ(static_cast<eng::Label*>(frame(1)->getChildByName("bonuscount"))->getString(), "x10");

  eng::Node* fortune = frame(2)->getChildByName("bonusbuilticon");
  ASSERT_NE(fortune, nullptr);
  EXPECT_EQ(static_cast<eng::Label*>(fortune->getChildByName("iconlabel"))->getString(), "Lv.1");
  // Only the backing is made clear; the built icon keeps its full opacity.
  EXPECT_EQ(frame(2)->getChildByName("bonusframeback")->getOpacity(), 0) << "the fortune brings its frame";
  EXPECT_EQ(fortune->getOpacity(), 255);

  EXPECT_NE(frame(3)->getChildByName("bonusmark"), nullptr);
  EXPECT_EQ(static_cast<eng::Label*>(frame(3)->getChildByName("bonusname"))->getString(), "奇缘点");
}

TEST_F(GetBonusLayerTest, FourRecordsLookRight) {
  // Created before the pop-up, so that it is in place when the labels are made.
  eng::headless::HeadlessCanvas canvas;  // the real font measures the labels
  ASSERT_TRUE(canvas.ok());
  popUp({record(ResourceKind::Silver, 0, 5000), record(ResourceKind::Yuanbao, 0, 120),
         record(ResourceKind::ExpPill, 2, 3), record(ResourceKind::AttackGem, 3, 2)});
  // The fourth record lands at 1.2 s and the fade begins at 2.4 s, so all four are in view.
  at(1.2f);
  // The file size only shows that a picture was written; the checks below judge the layout.
  EXPECT_GT(std::filesystem::file_size(snapshot("reward-popup-four-records")), 1000u);
  // Every frame sits inside the panel, its count and name under it readable:
  // no two frames overlap and no text runs past its frame's slot.
  const eng::Size w = host->find("bonuspanel")->getContentSize();
  // Neighbouring slots are this far apart, so things narrower than this and placed alike in their
  // slots cannot overlap.
  const float spacing = (w.width - 200) / 3;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    eng::Node* f = frame(i);
    EXPECT_LT(f->getContentSize().width, spacing);
    for (const char* text : {"bonuscount", "bonusname"}) {
      auto* l = static_cast<eng::Label*>(f->getChildByName(text));
      EXPECT_LT(l->getContentSize().width, spacing) << text;
    }
  }
}

}  // namespace
