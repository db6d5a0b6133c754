// What the shipped texts tell the player: a skill or manual says what its
// effects do, its name fits them, its numbers read as "1.4倍" and "14%", and
// every hero a fixed text names is the card of that name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ShippedTables.h"
#include "src/battle/BattleSetup.h"
#include "src/battle/BattleTypes.h"
#include "src/core/CSVHelper.h"
#include "src/draws/DrawRules.h"
#include "src/home/GuideScript.h"

namespace {

using datacheck::ShippedTables;
using datacheck::Table;
namespace Effect = battle::Effect;
using GameDataHelper::kGuidedDrawCard;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The effect kinds of a skill or manual row (its two effect columns, empty ones left out).
std::set<int> effectsOf(const Table& t, int id) {
  std::set<int> out;
  for (const char* title : {"XiaoGuoType1", "XiaoGuoType2"}) {
    const int kind = t.integer(id, title);
    if (kind != 0 && kind != Effect::None) out.insert(kind);
  }
  return out;
}

struct Described {
  std::string where, name, text;
  std::set<int> effects;
  bool hasAny(const std::vector<int>& kinds) const {
    for (int kind : kinds)
      if (effects.count(kind)) return true;
    return false;
  }
};

// Every skill and manual with its name, description and effect kinds.
std::vector<Described> skillsAndManuals() {
  std::vector<Described> out;
  const Table& skills = ShippedTables::instance()["SkillConfig.csv"];
  for (int id = 1; id <= skills.records(); ++id) {
    out.push_back({"skill " + std::to_string(id), skills.text(id, "SkillName"), skills.text(id, "SkillDes0"),
                   effectsOf(skills, id)});
  }
  const Table& manuals = ShippedTables::instance()["MiJiConfig.csv"];
  for (int id = 1; id <= manuals.records(); ++id) {
    out.push_back({"manual " + std::to_string(id), manuals.text(id, "Name"), manuals.text(id, "SkillDes0"),
                   effectsOf(manuals, id)});
  }
  return out;
}

std::string cardName(int card) { return ShippedTables::instance()["CardFactorConfig.csv"].text(card, "CardName"); }

TEST(ShippedTexts, EveryEffectIsToldAndNoTextPromisesAnEffectTheRowLacks) {
  struct Case {
    std::vector<int> kinds;  // any of these
    const char* words;       // what the text says of it
    bool onlyWithEffect;     // the words appear in no text without one of the kinds
  } cases[] = {
      {{Effect::Heal, Effect::HealShare}, "恢复", true},
      {{Effect::ExtraDamage, Effect::PercentDamage, Effect::Poison}, "伤害", false},
      {{Effect::RageGain}, "怒气增加", true},
      {{Effect::RageLoss}, "怒气减少", true},
      {{Effect::AttackUp}, "攻击提升", true},
      {{Effect::AttackDown}, "攻击降低", true},
      {{Effect::DefenceUp}, "防御提升", true},
      {{Effect::DefenceDown}, "防御降低", true},
      {{Effect::ReductionUp}, "免伤提升", true},
      {{Effect::CritChanceUp}, "暴击率提升", true},
      {{Effect::CritMultiplierUp}, "暴击伤害提升", true},
      {{Effect::Stun}, "眩晕", true},
      {{Effect::Poison}, "中毒", true},
  };
  for (const Described& d : skillsAndManuals()) {
    for (const Case& c : cases) {
      if (d.hasAny(c.kinds)) {
        EXPECT_TRUE(has(d.text, c.words)) << d.where << " " << d.name << " does not say " << c.words << ": " << d.text;
      } else if (c.onlyWithEffect) {
        EXPECT_FALSE(has(d.text, c.words)) << d.where << " " << d.name << " says " << c.words
                                           << " without that effect: " << d.text;
      }
    }
  }
}

TEST(ShippedTexts, NamesFitTheirEffects) {
  struct Case {
    const char* inName;
    std::vector<int> kinds;  // the name promises one of these
  } cases[] = {
      {"穴", {Effect::Stun}},
      {"定", {Effect::Stun}},
      {"摄心", {Effect::Stun}},
      {"铁布衫", {Effect::DefenceUp}},
      {"金钟罩", {Effect::DefenceUp}},
      {"硬气功", {Effect::DefenceUp}},
      {"回春", {Effect::Heal, Effect::HealShare}},
      {"金创", {Effect::Heal, Effect::HealShare}},
      {"吐纳", {Effect::Heal, Effect::HealShare}},
      {"心经", {Effect::Heal, Effect::HealShare}},
      {"毒", {Effect::Poison, Effect::ExtraDamage, Effect::PercentDamage}},
  };
  for (const Described& d : skillsAndManuals()) {
    for (const Case& c : cases) {
      if (!has(d.name, c.inName)) continue;
      EXPECT_TRUE(d.hasAny(c.kinds)) << d.where << " " << d.name << ": " << d.text;
    }
  }
}

// A rage skill's text names the move its name does, never another weapon's.
TEST(ShippedTexts, ARageSkillMentionsOnlyTheWeaponItsNameHolds) {
  const char* weapons[] = {"拳", "掌", "锤", "剑", "指", "刺", "刃", "镖"};
  const Table& skills = ShippedTables::instance()["SkillConfig.csv"];
  const Table& cards = ShippedTables::instance()["CardFactorConfig.csv"];
  for (int card = 1; card <= cards.records(); ++card) {
    const int id = cards.integer(card, "SkillID1");
    const std::string name = skills.text(id, "SkillName"), text = skills.text(id, "SkillDes0");
    for (const char* w : weapons) {
      if (has(text, w)) {
        EXPECT_TRUE(has(name, w)) << "card " << card << ": " << name << " speaks of " << w << ": " << text;
      }
    }
  }
}

// Heroes a player owns carry no word of the cult fighters they face, and no
// two heroes of a class read one rage text.
TEST(ShippedTexts, HeroSkillsSoundLikeHeroesAndReadApart) {
  const char* darkWords[] = {"魔", "煞", "冥", "魂", "骨", "血", "幽", "鬼", "蛛", "蝎", "蝠", "黄泉", "阴", "灭世"};
  const Table& skills = ShippedTables::instance()["SkillConfig.csv"];
  const Table& cards = ShippedTables::instance()["CardFactorConfig.csv"];
  std::set<std::pair<int, std::string>> rageTexts;
  for (int card = 1; card <= cards.records(); ++card) {
    if (!datacheck::onRoster(card)) continue;
    for (const char* column : {"SkillID1", "SkillID2"}) {
      const std::string name = skills.text(cards.integer(card, column), "SkillName");
      for (const char* w : darkWords) EXPECT_FALSE(has(name, w)) << "hero " << card << " has " << name;
    }
    const std::string text = skills.text(cards.integer(card, "SkillID1"), "SkillDes0");
    EXPECT_TRUE(rageTexts.insert({cards.integer(card, "ZhiYe"), text}).second)
        << "hero " << card << " shares its rage text with another of its class: " << text;
  }
}

// Numbers read as the genre's players read them: "1.4倍", "14%", "2回合".
TEST(ShippedTexts, NumbersAreWrittenInDigits) {
  std::vector<std::string> spelled = {"百分之", "分之一"};
  for (const char* digit : {"一", "二", "两", "三", "四", "五", "六", "七", "八", "九", "十"}) {
    for (const char* unit : {"成", "倍", "回合", "点一", "点二", "点三", "点四", "点五", "点六", "点八"}) {
      spelled.push_back(std::string(digit) + unit);
    }
  }
  for (const Described& d : skillsAndManuals()) {
    for (const std::string& s : spelled) EXPECT_FALSE(has(d.text, s)) << d.where << " " << d.name << ": " << d.text;
  }
}

// Every hero a fixed text names is the card it grants, shows or points at.
TEST(ShippedTexts, FixedTextsNameTheCardsTheyShow) {
  struct Case {
    const char* where;
    int card;
    std::string text;  // the fixed text, or the speaker of a dialogue row
  };
  const Table& dialog = ShippedTables::instance()["DialogConfig.csv"];
  const auto hint = [](int guideNumber, int step) { return std::string(guide::stepOf(guideNumber, step)->hint); };
  const auto speaker = [&](int row) { return dialog.text(row, "Name"); };
  const Case cases[] = {
      {"guide 1 benches its two gifts", 17, hint(1, 2)},
      {"guide 1 benches its two gifts", 2, hint(1, 2)},
      {"guide 1 puts the assassin up", 2, hint(1, 3)},
      {"guide 1 puts the caster up", 17, hint(1, 4)},
      {"the first gift introduces itself", 17, dialog.text(10, "Content")},
      {"the first draw's hero greets the player", kGuidedDrawCard, speaker(21)},
      {"the first draw's hero takes the front", kGuidedDrawCard, speaker(25)},
      {"guide 7's pieces belong to its gift", 1, dialog.text(60, "Content")},
      {"guide 7's second gift speaks", 3, speaker(59)},
      {"guide 6 is taught by the healer", 18, speaker(52)},
      {"the cult leader opens the story", 49, speaker(1)},
  };
  for (const Case& c : cases) EXPECT_TRUE(has(c.text, cardName(c.card))) << c.where << ": " << c.text;

  // Every gift and bench of a guide is a card whose name its hints use, and
  // every dialogue row's speaker is the card on its speaking side.
  for (int row = 1; row <= dialog.records(); ++row) {
    const int card = dialog.integer(row, dialog.text(row, "LorR") == "L" ? "LID" : "RID");
    if (card == 0) continue;
    EXPECT_EQ(speaker(row), cardName(card)) << "dialogue row " << row << ": " << dialog.text(row, "Content");
  }
  const Table& cards = ShippedTables::instance()["CardFactorConfig.csv"];
  for (int g = 1; g <= 20; ++g) {
    std::set<int> shown;
    for (int s = 0; guide::stepOf(g, s); ++s) {
      const guide::GuideStep step = *guide::stepOf(g, s);
      for (const auto& [card, stars] : step.giftCards) shown.insert(card);
      shown.insert(step.benchHeroes.begin(), step.benchHeroes.end());
      if (step.hero) shown.insert(step.hero);
    }
    for (int s = 0; guide::stepOf(g, s); ++s) {
      const std::string text = guide::stepOf(g, s)->hint;
      for (int card = 1; card <= cards.records(); ++card) {
        if (has(text, cardName(card))) {
          EXPECT_TRUE(shown.count(card)) << "guide " << g << " step " << s << " names card " << card << ": " << text;
        }
      }
    }
  }
}

// The opening story names the three sworn brothers who then fight its battle.
TEST(ShippedTexts, TheStorysHeroesFightTheOpeningBattle) {
  ShippedTables::instance();  // points the search paths at the shipped tables
  ASSERT_EQ(loadLongLivedTables(), static_cast<int>(longLivedTables().size()));
  std::set<std::string> fighting;
  for (const auto& unit : battle::storySide(true).units) {
    if (unit) fighting.insert(cardName(static_cast<int>(unit->record[battle::UnitKey::cardid])));
  }
  resetLongLivedTables();
  for (const char* named : {"段公子", "乔帮主", "虚宫主"}) EXPECT_TRUE(fighting.count(named)) << named;
}

}  // namespace
