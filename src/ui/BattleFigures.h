#pragma once

// Battle figures: a unit's pedestal, breathing portrait, name, life and rage
// bars and hidden status marks.  The battle finds the parts it drives by the
// names "xiakeimage", "hpbarfront", "nuqibarfront", "zhongduicon" and
// "xuanyunicon".

namespace eng {
class Sprite;
}

class BattleFigures {
 public:
  // One of the player's heroes (name coloured by its grade, class mark).
  static eng::Sprite* getZhanDouCardImage(int cardId, int playerId);
  // An enemy or story card.
  static eng::Sprite* getZhanDouEnemyCardImage(int cardId);
  // The divine beast of a daily dungeon level.
  static eng::Sprite* getRiChangZhanDouEnemyCardImage(int dailyLevel);
};
