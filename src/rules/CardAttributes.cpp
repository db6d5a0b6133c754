/*
 * Computes a card's battle figures from its stored row, its owner's row and the factor tables.
 * getCardDataMap() collects growth terms and bonuses first, turns them into attack, defence and
 * life, and only then adds the flat amounts of equipment and meridian. It also keeps the card's
 * stored power in step with the result, so asking for the map can write to the database.
 * getCardDataMapFull() runs the same growth terms at fixed high levels, for a card considered
 * apart from any player.
 */
#include <array>

#include "src/core/CSVHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using namespace rules;
using core::textf;

namespace {

// The thirteen artifact columns; the first nine feed the card's attributes.
constexpr const char* kArtifactColumns[] = {"Act",   "Def",     "Hp",        "ActBaiFen", "DefBaiFen",
                                            "HpBaiFen", "ActLv", "DefLv",     "Hit",       "HitDouble",
                                            "CaiYun", "Qiyuan", "Jingyan"};

// The defaults stand for a card that is not in the table: level 1, star 1 and nothing worn. The
// exists flag tells that case from a real row.
struct CardRow {
  bool exists = false;
  int64_t storedPower = 0;
  int level = 1, star = 1, grade = 0;
  std::array<int, 8> starSkill{};  // index = slot number; 0 and 1..7 used
  int position[5] = {0, 0, 0, 0, 0};  // by line-up 1..4
  int shenqiid = 0, mijiid = 0;
  std::array<int, 8> fortune{};
};

CardRow readCardRow(int cardId, int playerId) {
  CardRow r;
  QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kCards, textf("playerid=%i and cardid=%i", playerId, cardId));
  if (rows.empty()) return r;
  const auto& row = rows.front();
  r.exists = true;
  r.storedPower = sql::cellInt64(row, sql::kCardZhanli);
  r.level = sql::cellInt(row, sql::kCardLevel);
  r.star = sql::cellInt(row, sql::kCardStarlevel);
  r.grade = sql::cellInt(row, sql::kCardPinjie);
  // Relies on the seven star-skill columns lying side by side: slot 5 is read four columns after
  // the first. The eight fortune columns below are read the same way.
  for (int slot = 1; slot <= 7; ++slot) r.starSkill[slot] = sql::cellInt(row, sql::kCardStar1level + slot - 1);
  for (int z = 1; z <= 4; ++z) r.position[z] = sql::cellInt(row, sql::lineupColumnIndex(z));
  r.shenqiid = sql::cellInt(row, sql::kCardShenqiid);
  r.mijiid = sql::cellInt(row, sql::kCardMijiid);
  for (int k = 0; k < 8; ++k) r.fortune[k] = sql::cellInt(row, sql::kCardQiyuan1 + k);
  return r;
}

struct PlayerRow {
  int sect = 1;
  std::array<int, 5> skill{};
  int zhenrong = 1, rebirths = 0, meridian = 0;
};

PlayerRow readPlayerRow(int playerId) {
  PlayerRow p;
  QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kPlayer, textf("id=%i", playerId));
  if (!rows.empty()) {
    const auto& row = rows.front();
    p.sect = sql::cellInt(row, sql::kPlayerMenpai);
    for (int i = 0; i < 5; ++i) p.skill[i] = sql::cellInt(row, sql::kPlayerSkill1level + i);
    p.zhenrong = sql::cellInt(row, sql::kPlayerZhenrong);
    p.rebirths = sql::cellInt(row, sql::kPlayerZhuansheng);
    p.meridian = sql::cellInt(row, sql::kPlayerJingmailevel);
  }
  // Capped on reading, so a stored level beyond the top gives no more than the top level does.
  for (int& s : p.skill) s = capSectSkill(s);
  return p;
}

// The growth terms of the four card tables for attack, defence and life.
struct BaseTerms {
  AttributeTerms act, def, hp;
};

// The last three arguments are the star-skill bonuses for attack, defence and life, in that order.
// Only the table terms and this bonus are set here; flat amounts and fractions are for the caller
// to fill in before attributeValue().
BaseTerms readBaseTerms(int cardId, int level, int star, int grade, float b2, float b3, float b4) {
  const CSVHelper& card = *g_cardfactorcsvhelper;
  const CSVHelper& lv = *g_cardlevelfactorcsvhelper;
  const CSVHelper& st = *g_cardstarfactorcsvhelper;
  const CSVHelper& gr = *g_cardcolorfactorcsvhelper;
  auto terms = [&](const char* col, const char* addCol, float bonus) {
    AttributeTerms t;
    t.cardFactor = card.getFloatDataByIDandTitle(cardId, col);
    t.levelFactor = lv.getIntDataByIDandTitle(level, col);
    t.starFactor = st.getIntDataByIDandTitle(star, col);
    t.starAdd = st.getFloatDataByIDandTitle(star, addCol);
    t.gradeFactor = gr.getIntDataByIDandTitle(grade, col);
    t.skillBonus = bonus;
    return t;
  };
  return {terms("Act", "ActAdd", b2), terms("Def", "DefAdd", b3), terms("Hp", "HpAdd", b4)};
}

float starBonus(int slot, int level, int cardId) { return GameDataHelper::getSkillLevelUpAddBuff(slot, level, 0, cardId); }

// The card's own penetration and reduction count in whole points (the cell is
// read as an integer, then widened); only the star-skill bonus brings a fraction.
int penetration(int cardId, const char* col, float bonus) {
  // The bonus is added before the cut to an int: a cell of 12 with a bonus of 3.7 is cut as 15.7.
  return truncToInt(static_cast<float>(g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, col)) + bonus);
}

// Widened before adding, so two large ints meet the clamp instead of overflowing.
int addInt(int a, int b) { return clampToInt(static_cast<int64_t>(a) + b); }
// The result is an int again, so a fraction left by one bonus is gone before the next is added.
// Summing the bonuses first could give other figures.
int addFloat(int a, float v) { return truncToInt(static_cast<float>(a) + v); }

// The fortunes in the card's eight slots: (kind row, level) by slot, read in
// one statement; an empty slot or a missing row reads (0, 0).
std::array<std::pair<int, int>, 8> readFortunes(const std::array<int, 8>& slots) {
  std::array<std::pair<int, int>, 8> out{};
  std::string ids;
  for (int row : slots) {
    // Zero or less marks an empty slot: slots 7, 0, 9 make the list "7,9".
    if (row <= 0) continue;
    if (!ids.empty()) ids += ",";
    ids += std::to_string(row);
  }
  // With every slot empty no statement is sent, as there would be no id to put in it.
  if (ids.empty()) return out;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kQiYuan, "id in (" + ids + ")");
  for (const auto& r : rows) {
    const int id = sql::cellInt(r, 0);
    // Rows are matched by id because their order need not be that of the slots. The loop goes on
    // after a match, so an id held in two slots fills both.
    for (size_t k = 0; k < slots.size(); ++k) {
      if (slots[k] == id) out[k] = {sql::cellInt(r, 2), sql::cellInt(r, 3)};
    }
  }
  return out;
}

}  // namespace

// The order matters: whatever changes the fractions or the flat terms must come before
// attributeValue(), and whatever should not be multiplied by them must come after. A card with no
// row still gets a map, built from the defaults, but nothing is stored for it.
CardDataMap GameDataHelper::getCardDataMap(int cardId, int playerId) {
  // One unit for its reads and its write: the pages are locked and read
  // once, not again for each of the statements.
  DataBaseHelper::ScopedTransaction unit;
  const CardRow card = readCardRow(cardId, playerId);
  const PlayerRow player = readPlayerRow(playerId);
  // The card's place in the line-up the player has active, or 0 when that number is outside 1 to
  // 4; the sect bonuses take it as an argument.
  const int position = (player.zhenrong >= 1 && player.zhenrong <= 4) ? card.position[player.zhenrong] : 0;

  const CSVHelper& factors = *g_cardfactorcsvhelper;
  // Star skills 2, 3 and 4 raise attack, defence and life; 6 and 7 raise the two penetration and
  // reduction figures below.
  BaseTerms base = readBaseTerms(cardId, card.level, card.star, card.grade, starBonus(2, card.starSkill[2], cardId),
                                 starBonus(3, card.starSkill[3], cardId), starBonus(4, card.starSkill[4], cardId));
  Growth g;
  g.actlv = penetration(cardId, "ActLv", starBonus(6, card.starSkill[6], cardId));
  g.deflv = penetration(cardId, "DefLv", starBonus(7, card.starSkill[7], cardId));
  int hit = factors.getIntDataByIDandTitle(cardId, "Hit");
  int hitdouble = factors.getIntDataByIDandTitle(cardId, "HitDouble");
  int caiyun = factors.getIntDataByIDandTitle(cardId, "CaiYun");
  int qiyuan = factors.getIntDataByIDandTitle(cardId, "Qiyuan");
  int jingyan = factors.getIntDataByIDandTitle(cardId, "Jingyan");

  applySectBonuses(g, player.sect, player.skill, position);

  // Each rebirth brings a tenth to all three attributes, so three rebirths bring 0.3.
  addFraction(g.fa, player.rebirths * 0.1);
  addFraction(g.fd, player.rebirths * 0.1);
  addFraction(g.fh, player.rebirths * 0.1);

  if (card.shenqiid >= 1) {
    const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kShenQiMiJi, textf("id=%i", card.shenqiid));
    // If the artifact's row is gone, item and level fall back to 0 and the tables are asked for
    // row 0.
    const int item = rows.empty() ? 0 : sql::cellInt(rows.front(), 2);
    const int level = rows.empty() ? 0 : sql::cellInt(rows.front(), 4);
    float v[13];
    // Each effect is the artifact's own value times the factor of its level, in the order of
    // kArtifactColumns. The indexes used below depend on that order.
    for (int i = 0; i < 13; ++i)
      v[i] = g_shenqicsvhelper->getFloatDataByIDandTitle(item, kArtifactColumns[i]) *
             g_shenqilevelcsvhelper->getFloatDataByIDandTitle(level, kArtifactColumns[i]);
    // The percent columns hold whole percents: 12 becomes a fraction of 0.12.
    addFraction(g.fa, v[3] * 0.01);
    addFraction(g.fd, v[4] * 0.01);
    addFraction(g.fh, v[5] * 0.01);
    g.actlv = addFloat(g.actlv, v[6]);
    g.deflv = addFloat(g.deflv, v[7]);
    hit = addFloat(hit, v[8]);
    hitdouble = addFloat(hitdouble, v[9]);
    caiyun = addFloat(caiyun, v[10]);
    qiyuan = addFloat(qiyuan, v[11]);
    jingyan = addFloat(jingyan, v[12]);
    base.act.artifactFlat = truncToInt(v[0]);
    base.def.artifactFlat = truncToInt(v[1]);
    base.hp.artifactFlat = truncToInt(v[2]);
  }

  for (const auto& [id, level] : readFortunes(card.fortune)) {
    // An empty slot has no row: kind 0, no effect.
    const int kind = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(id, "QiXiaoGuo");
    // This also guards the lookup below, where kind less one is the column: kind 4 reads
    // "ActBaiFen". The cases of the switch follow the same order, so the column list and the
    // switch must be changed together.
    if (kind < 1 || kind > 10) continue;
    const float m = g_qiyuanbasecsvhelper->getFloatDataByIDandTitle(id, "QiXiaoGuBei");
    // The level's value times the fortune's multiplier: 20 * 1.5 = 30, which kind 4 adds as 0.30
    // and kind 1 as 30 flat.
    const float v = static_cast<float>(g_qiyuanxiaoguocsvhelper->getIntDataByIDandTitle(level, kArtifactColumns[kind - 1])) * m;
    switch (kind) {
      case 1: base.act.fortuneFlat = addFloat(base.act.fortuneFlat, v); break;
      case 2: base.def.fortuneFlat = addFloat(base.def.fortuneFlat, v); break;
      case 3: base.hp.fortuneFlat = addFloat(base.hp.fortuneFlat, v); break;
      case 4: addFraction(g.fa, v * 0.01); break;
      case 5: addFraction(g.fd, v * 0.01); break;
      case 6: addFraction(g.fh, v * 0.01); break;
      case 7: g.actlv = addFloat(g.actlv, v); break;
      case 8: g.deflv = addFloat(g.deflv, v); break;
      case 9: hit = addFloat(hit, v); break;
      case 10: hitdouble = addFloat(hitdouble, v); break;
    }
  }

  // Copied only now, when sect, rebirths, artifact and fortunes have all added their part; a
  // fraction added to g after this would have no effect on the three attributes.
  base.act.fraction = g.fa;
  base.def.fraction = g.fd;
  base.hp.fraction = g.fh;
  int act = attributeValue(base.act);
  int def = attributeValue(base.def);
  int hp = attributeValue(base.hp);

  // Equipment: one read of the four pieces; the first row of each slot counts.
  int pieceLevel[5] = {0, 0, 0, 0, 0}, pieceGrade[5] = {0, 0, 0, 0, 0};
  bool seen[5] = {false, false, false, false, false};
  for (const auto& row : DataBaseHelper::getTableDataInfo(GameSchema::kEquipment, textf("playerid=%i and cardid=%i", playerId, cardId))) {
    const int type = sql::cellInt(row, 3);
    // A type outside 1 to 4 would write beyond the arrays, and a second row for a slot must not
    // replace the first.
    if (type < 1 || type > 4 || seen[type]) continue;
    seen[type] = true;
    pieceLevel[type] = sql::cellInt(row, 4);
    pieceGrade[type] = sql::cellInt(row, 5);
  }
  // A slot's level and grade each give a flat amount, and the two are added. A slot with no piece
  // asks both tables for row 0.
  auto piece = [&](int slot, const char* col) {
    return addInt(g_zhuangbeilevelupbuffcsvhelper->getIntDataByIDandTitle(pieceLevel[slot], col),
                  g_zhuangbeipinjiebuffcsvhelper->getIntDataByIDandTitle(pieceGrade[slot], col));
  };
  // Slot 1 gives attack and slot 3 defence, while slots 2 and 4 both give life. Being added after
  // attributeValue(), these amounts are not raised by the fractions.
  act = addInt(act, piece(1, "Wu"));
  hp = addInt(hp, piece(2, "Mao"));
  def = addInt(def, piece(3, "Yi"));
  hp = addInt(hp, piece(4, "Xie"));

  act = addInt(act, g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(player.meridian, "Act"));
  def = addInt(def, g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(player.meridian, "Def"));
  hp = addInt(hp, g_tianshuxiaoguocsvhelper->getIntDataByIDandTitle(player.meridian, "Hp"));

  CardDataMap map{{"act", act},
                  {"def", def},
                  {"hp", hp},
                  {"actlv", g.actlv},
                  {"deflv", g.deflv},
                  {"hit", hit},
                  {"hitdouble", hitdouble},
                  {"jineng1", factors.getIntDataByIDandTitle(cardId, "SkillID1")},
                  {"jineng2", factors.getIntDataByIDandTitle(cardId, "SkillID2")},
                  {"starlevel", card.star},
                  {"caiyun", caiyun},
                  {"qiyuan", qiyuan},
                  {"menpaijingyan", jingyan},
                  {"shenqiid", card.shenqiid},
                  {"mijiid", card.mijiid}};

  // Taken from the final figures, so equipment and meridian count towards the power as well.
  const int64_t power = cardZhanLi(act, def, hp, g.actlv, g.deflv, hit);
  // Written only when it changed: most maps are asked for again and again
  // with nothing new, and a write is the dearest part.
  if (card.exists && power != card.storedPower) {
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "zhanli", textf("%lli", static_cast<long long>(power)),
                                                     textf("playerid=%i and cardid=%i", playerId, cardId));
  }
  unit.commit();
  return map;
}

// No artifact, fortune, equipment, sect, rebirth or meridian enters here. The keys match those of
// getCardDataMap() except for "shenqiid" and "mijiid", which a caller must not expect in this map.
CardDataMap GameDataHelper::getCardDataMapFull(int cardId) {
  // All star skills are taken at the same level, 200, so the figures depend on the card id and the
  // tables, not on what a player has raised.
  constexpr int kLevel = 200, kStar = 7, kGrade = 20, kSkill = 200;
  const CSVHelper& factors = *g_cardfactorcsvhelper;
  BaseTerms base = readBaseTerms(cardId, kLevel, kStar, kGrade, starBonus(2, kSkill, cardId),
                                 starBonus(3, kSkill, cardId), starBonus(4, kSkill, cardId));
  return CardDataMap{{"act", attributeValue(base.act, false)},
                     {"def", attributeValue(base.def, false)},
                     {"hp", attributeValue(base.hp, false)},
                     {"actlv", penetration(cardId, "ActLv", starBonus(6, kSkill, cardId))},
                     {"deflv", penetration(cardId, "DefLv", starBonus(7, kSkill, cardId))},
                     {"hit", factors.getIntDataByIDandTitle(cardId, "Hit")},
                     {"hitdouble", factors.getIntDataByIDandTitle(cardId, "HitDouble")},
                     {"jineng1", factors.getIntDataByIDandTitle(cardId, "SkillID1")},
                     {"jineng2", factors.getIntDataByIDandTitle(cardId, "SkillID2")},
                     {"starlevel", kStar},
                     {"caiyun", factors.getIntDataByIDandTitle(cardId, "CaiYun")},
                     {"qiyuan", factors.getIntDataByIDandTitle(cardId, "Qiyuan")},
                     {"menpaijingyan", factors.getIntDataByIDandTitle(cardId, "Jingyan")}};
}
