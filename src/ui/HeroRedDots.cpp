// The red dots of single heroes: level, grade, star, skills, equipment,
// artifact, manual and fortunes, and the whole hero.
#include <string>
#include <vector>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TextNumbers.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"
#include "src/ui/HeroDots.h"
#include "src/ui/RedDots.h"

using core::textf;
using rules::sql::cellInt;

namespace reddots {

namespace {

constexpr int kTopGrade = 20;
constexpr int kTopStar = 7;
constexpr int kTopItemStars = 50;
constexpr int kTopFortuneLevel = 10;

// Scroll and gem of an equipment grade-up by slot (weapon, hat, clothes, shoes).
struct SlotMaterials {
  int scroll;
  int gem;
};
// Indexed by slot - 1, so the rows must stay in slot order. Slots 2 and 4 draw on the same life
// scrolls and gems.
constexpr SlotMaterials kSlotMaterials[] = {{ResourceKind::AttackScroll, ResourceKind::AttackGem},
                                            {ResourceKind::LifeScroll, ResourceKind::LifeGem},
                                            {ResourceKind::DefenceScroll, ResourceKind::DefenceGem},
                                            {ResourceKind::LifeScroll, ResourceKind::LifeGem}};

// Columns of "select *" on the equipment and inventory tables.
enum { kEquipmentCard = 2, kEquipmentSlot = 3, kEquipmentLevel = 4, kEquipmentGrade = 5 };
enum { kStockItem = 2, kStockLevel = 3, kStockCount = 4 };

// Fills the cache on the first call and hands the same rows back afterwards, whatever table and
// condition are passed then. Each cache must therefore stay with one table and one condition.
const QueryRows& loaded(std::optional<QueryRows>& cache, const char* table, const std::string& condition) {
  if (!cache) cache = DataBaseHelper::getTableDataInfo(table, condition);
  return *cache;
}

}  // namespace

// A player without a row keeps level 0 and 0 rebirths, and the level gates are then tested against
// those.
HeroDots::HeroDots(int playerId, const std::vector<int>& cards) : _playerId(playerId) {
  const QueryRows player = DataBaseHelper::getTableDataInfo(GameSchema::kPlayer, textf("id=%i", playerId));
  if (!player.empty()) {
    _level = cellInt(player.front(), rules::sql::kPlayerLevel);
    _rebirths = cellInt(player.front(), rules::sql::kPlayerZhuansheng);
  }
  if (!cards.empty()) loadTogether(cards);
}

void HeroDots::loadTogether(const std::vector<int>& cards) {
  _together = true;
  std::string ids;  // as rows of a values list: "(1),(5)"
  for (int card : cards) {
    if (_heroes.count(card)) continue;
    // The empty entry marks the card as read, so rowsOf sends no query of its own for a card the
    // player lacks. It also drops repeats: cards 1, 5, 1 give "(1),(5)".
    _heroes[card];
    ids += textf("%s(%i)", ids.empty() ? "" : ",", card);
  }
  // Without ids the queries below would hold an empty values list, which is not valid SQL.
  if (ids.empty()) return;
  // A card's first row (by id) is its row, and a slot's first piece (of the
  // four slots) its piece: only those are read, each found by one step on
  // its index however many copies of the card the player holds.
  for (Row& row : DataBaseHelper::getTableDataInfo(
           GameSchema::kCards,
           textf("id in (select (select min(id) from %s where playerid=%i and cardid=c.column1) from (values %s) c)",
                 GameSchema::kCards, _playerId, ids.c_str())))
    _heroes[cellInt(row, rules::sql::kCardCardid)].row = std::move(row);
  // At most one row comes back for a card and slot, so equipmentRow finds the right piece although
  // this query asks for no order.
  for (Row& row : DataBaseHelper::getTableDataInfo(
           GameSchema::kEquipment,
           textf("id in (select (select min(id) from %s where playerid=%i and cardid=c.column1 and type=s.column1) "
                 "from (values %s) c, (values (1),(2),(3),(4)) s)",
                 GameSchema::kEquipment, _playerId, ids.c_str())))
    _heroes[cellInt(row, kEquipmentCard)].equipment.push_back(std::move(row));
  // The levels of what those heroes wear, each table in one pass.
  for (const bool fortune : {false, true}) {
    std::map<int, int>& levels = fortune ? _fortuneLevels : _itemLevels;
    std::string worn;
    for (const auto& [card, h] : _heroes) {
      if (!h.row) continue;
      // Worn ids are read from neighbouring columns: two from kCardShenqiid on, or eight from
      // kCardQiyuan1 on. An id of 0 or less means that nothing is worn there.
      const int first = fortune ? rules::sql::kCardQiyuan1 : rules::sql::kCardShenqiid;
      for (int c = first; c < first + (fortune ? 8 : 2); ++c)
        if (const int id = cellInt(*h.row, c); id > 0 && !levels.count(id)) {
          levels[id] = 0;  // a worn id without its row reads as level 0
          worn += textf("%s%i", worn.empty() ? "" : ",", id);
        }
    }
    // Goes on instead of returning: heroes without an artifact or manual may still wear fortunes,
    // which are the second round.
    if (worn.empty()) continue;
    for (const Row& row : DataBaseHelper::getTableColumnsInfo(fortune ? GameSchema::kQiYuan : GameSchema::kShenQiMiJi,
                                                              "id,level", textf("id in (%s)", worn.c_str())))
      levels[cellInt(row, 0)] = core::atoiLike(row.size() > 1 ? row[1] : std::string());
  }
}

// hero and equipmentRow hand out pointers into the entry returned here. A std::map does not move
// its elements when others are inserted, so those pointers stay good while further cards are
// looked up.
HeroDots::Hero& HeroDots::rowsOf(int card) {
  auto found = _heroes.find(card);
  if (found != _heroes.end()) return found->second;
  // A hero not named at construction: its own rows, in id order.
  Hero& h = _heroes[card];
  // Both queries share this condition, but the limit is added for the hero's row alone, since all
  // the equipment rows are wanted. Ascending ids make the oldest id the one that counts, as
  // min(id) does in loadTogether.
  const std::string condition = textf("playerid=%i and cardid=%i order by id asc", _playerId, card);
  QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kCards, condition + " limit 1");
  if (!rows.empty()) h.row = std::move(rows.front());
  h.equipment = DataBaseHelper::getTableDataInfo(GameSchema::kEquipment, condition);
  return h;
}

// Looks first among the levels loadTogether gathered. An id not found there, such as one worn by a
// hero asked for later, is read from the database, and that answer is not kept.
int HeroDots::wornLevel(bool fortune, int id) {
  std::map<int, int>& levels = fortune ? _fortuneLevels : _itemLevels;
  if (_together) {
    if (const auto found = levels.find(id); found != levels.end()) return found->second;
  }
  return DataBaseHelper::getCellIntDataByIDAndColName(fortune ? GameSchema::kQiYuan : GameSchema::kShenQiMiJi, id,
                                                      "level");
}

bool HeroDots::gate(int level) const { return rules::levelGateOpen(_level, _rebirths, level); }

const HeroDots::Row* HeroDots::hero(int card) {
  const Hero& h = rowsOf(card);
  return h.row ? &*h.row : nullptr;
}

const HeroDots::Row* HeroDots::equipmentRow(int card, int slot) {
  for (const Row& row : rowsOf(card).equipment)
    if (cellInt(row, kEquipmentSlot) == slot) return &row;
  return nullptr;
}

// Reads the player's whole inventory once and scans it on each call. Only the first matching row
// counts: rows of 30 and 20 of one kind give 30, not 50. A negative level matches any level, and
// no match gives 0.
int HeroDots::held(int kind, int level) {
  for (const Row& row : loaded(_stock, GameSchema::kInventory, textf("playerid=%i order by id asc", _playerId)))
    if (cellInt(row, kStockItem) == kind && (level < 0 || cellInt(row, kStockLevel) == level))
      return cellInt(row, kStockCount);
  return 0;
}

int HeroDots::freeItems(int kind) {
  // Any kind but Artifact lands in the manual cache, so callers must pass one of the two kinds and
  // nothing else.
  std::optional<int>& cache = kind == ResourceKind::Artifact ? _freeArtifacts : _freeManuals;
  if (!cache) {
    const char* worn = kind == ResourceKind::Artifact ? "shenqiid" : "mijiid";
    // The player's items that no hero wears.  (A null in the worn list would
    // make "not in" false for every row.)
    cache = DataBaseHelper::getRowCountByConditionString(
        GameSchema::kShenQiMiJi, textf("playerid=%i and type=%i and id not in (select %s from %s where %s is not null)",
                                       _playerId, kind, worn, GameSchema::kCards, worn));
  }
  return *cache;
}

// Joins the eight fortune columns into one worn list, leaving out nulls for the reason given in
// freeItems. Only the yes or no is kept, and it serves every slot and hero of this object.
bool HeroDots::spareFortune() {
  if (!_spareFortune) {
    std::string slots;
    for (int slot = 1; slot <= 8; ++slot)
      slots += textf("%sselect qiyuan%i from %s where qiyuan%i is not null", slot == 1 ? "" : " union ", slot,
                     GameSchema::kCards, slot);
    _spareFortune = DataBaseHelper::getRowCountByConditionString(
                        GameSchema::kQiYuan, textf("playerid=%i and id not in (%s)", _playerId, slots.c_str())) > 0;
  }
  return *_spareFortune;
}

bool HeroDots::levelUp(int card) {
  const Row* h = hero(card);
  if (!h || !gate(4)) return false;
  const int level = cellInt(*h, rules::sql::kCardLevel);
  // A hero may rise to the player's level or, after a rebirth, to 200 plus the rebirths if that is
  // higher. With player level 30 and 2 rebirths, a hero of level 201 is still lit and one of 202
  // is not.
  return level < _level || (_rebirths > 0 && level < _rebirths + 200);
}

bool HeroDots::gradeUp(int card) {
  const Row* h = hero(card);
  if (!h || !gate(5)) return false;
  const int grade = cellInt(*h, rules::sql::kCardPinjie);
  if (grade >= kTopGrade) return false;  // no grade to reach
  // Costs are filed under the grade to be reached, and the gems must be of that level too. A hero
  // of grade 4 reads row 5 and needs level 5 gems of all three kinds, while pills are counted
  // without a level.
  const int row = grade + 1;
  const CSVHelper& costs = *g_cardpinjielevelupcostcsvhelper;
  if (held(ResourceKind::GradePill) < costs.getIntDataByIDandTitle(row, "CostDan")) return false;
  const int gems = costs.getIntDataByIDandTitle(row, "CostBaoshi");
  for (int gem : {ResourceKind::AttackGem, ResourceKind::DefenceGem, ResourceKind::LifeGem})
    if (held(gem, row) < gems) return false;
  return true;
}

bool HeroDots::starUp(int card) {
  const Row* h = hero(card);
  if (!h || !gate(11)) return false;
  const int star = cellInt(*h, rules::sql::kCardStarlevel);
  if (star >= kTopStar) return false;
  const std::string column = textf("%i", g_cardfactorcsvhelper->getIntDataByIDandTitle(card, "CardColorID"));
  const CSVHelper& costs = *g_cardstarlevelupcostcsvhelper;
  // The cost rows are running totals, so one star costs the difference of two rows: totals of 30
  // and 80 would make the step cost 50. The column title is the card's colour id, and universal
  // and the hero's own fragments are added together to pay.
  const int need = costs.getIntDataByIDandTitle(star + 1, column) - costs.getIntDataByIDandTitle(star, column);
  return held(ResourceKind::UniversalFragment) + cellInt(*h, rules::sql::kCardSuipian) >= need;
}

bool HeroDots::skill(int card, int n) {
  const Row* h = hero(card);
  // The range of n is checked before it is used as a column offset below, where another value
  // would read an unrelated field of the row.
  if (!h || n < 1 || n > kTopStar || !gate(8)) return false;
  if (cellInt(*h, rules::sql::kCardStarlevel) < n) return false;  // not unlocked
  return cellInt(*h, rules::sql::kCardStar1level + n - 1) < cellInt(*h, rules::sql::kCardLevel);
}

// Needs the hero's row as well as the piece, because the hero's level is a ceiling of its own. The
// grade sets the other one: a piece of grade 2 stops at 30, and from grade 20 on the hero's level
// alone decides.
bool HeroDots::enhancement(int card, int slot) {
  const Row* h = hero(card);
  const Row* e = h ? equipmentRow(card, slot) : nullptr;
  if (!e || !gate(6)) return false;
  const int level = cellInt(*e, kEquipmentLevel);
  const int grade = cellInt(*e, kEquipmentGrade);
  if (level >= cellInt(*h, rules::sql::kCardLevel)) return false;
  // Below grade 20 each grade caps the enhancement ten levels further.
  return !(grade <= 19 && level >= 10 * grade + 10);
}

bool HeroDots::equipmentGradeUp(int card, int slot) {
  // The slot test comes first because slot - 1 indexes kSlotMaterials further down. Unlike
  // enhancement, this test has no level gate.
  const Row* e = slot >= 1 && slot <= 4 && hero(card) ? equipmentRow(card, slot) : nullptr;
  if (!e) return false;
  const int grade = cellInt(*e, kEquipmentGrade);
  if (grade >= kTopGrade) return false;
  const int next = grade + 1;
  const SlotMaterials& m = kSlotMaterials[slot - 1];
  const CSVHelper& costs = *g_pinjielevelupcostcsvhelper;
  return held(m.scroll, next) >= costs.getIntDataByIDandTitle(next, "CostJuan") &&
         held(m.gem, next) >= costs.getIntDataByIDandTitle(next, "CostBao");
}

bool HeroDots::equipment(int card, int slot) { return enhancement(card, slot) || equipmentGradeUp(card, slot); }

bool HeroDots::itemStarUp(int card, int kind) {
  const Row* h = hero(card);
  if (!h) return false;
  const int worn = cellInt(*h, kind == ResourceKind::Artifact ? rules::sql::kCardShenqiid : rules::sql::kCardMijiid);
  // Nothing worn reads as 0 stars.
  const int stars = worn > 0 ? wornLevel(false, worn) : 0;
  // An empty place counts as 0 stars, so there a free item alone lights the dot. A worn item needs
  // both room below the top and a free item of its kind.
  return stars < kTopItemStars && freeItem(kind);
}

bool HeroDots::item(int card, int kind) {
  return freeItem(kind) || itemStarUp(card, kind) || itemSynthesis(kind);
}

bool HeroDots::fortuneSlot(int slot) {
  static constexpr int kSlotGates[] = {60, 60, 70, 80, 90, 100, 110, 120};
  // Slots 1 and 2 share the gate of 60 and slot 3 has 70. A slot outside 1 to 8 is tested against
  // gate 0 instead of reading past the array.
  return gate(slot >= 1 && slot <= 8 ? kSlotGates[slot - 1] : 0) && spareFortune();
}

bool HeroDots::fortunes(int card) {
  const Row* h = hero(card);
  if (!h) return false;
  for (int slot = 1; slot <= 8; ++slot) {
    const int fortune = cellInt(*h, rules::sql::kCardQiyuan1 + slot - 1);
    if (fortune < 1) {
      // An empty slot whose gate is shut does not end the loop, because a fortune worn in a later
      // slot may still have room to grow. Worn fortunes are not tested against the slot gates.
      if (fortuneSlot(slot)) return true;
    } else if (spareFortune() && wornLevel(true, fortune) < kTopFortuneLevel) {
      return true;
    }
  }
  return false;
}

// Stops at the first lit dot. The counts of free artifacts, manuals and fortunes each cost a query
// the first time, and they are reached only when nothing before them is lit.
bool HeroDots::whole(int card) {
  const Row* h = hero(card);
  if (!h) return false;
  if (levelUp(card) || gradeUp(card) || starUp(card)) return true;
  // A skill above the star level is locked.
  const int stars = cellInt(*h, rules::sql::kCardStarlevel);
  for (int n = 1; n <= stars && n <= kTopStar; ++n)
    if (skill(card, n)) return true;
  for (int slot = 1; slot <= 4; ++slot)
    if (equipment(card, slot)) return true;
  return item(card, ResourceKind::Artifact) || item(card, ResourceKind::Manual) || fortunes(card);
}

}  // namespace reddots

using reddots::HeroDots;

// Each of these single tests builds its own HeroDots, so it reads the player's row afresh and
// drops what it cached on return. For many heroes use cardsWithHongDian.
bool GameDataHelper::cardShouldHasHongDian(int card, int p) { return HeroDots(p).whole(card); }
std::set<int> GameDataHelper::cardsWithHongDian(const std::vector<int>& cards, int p) {
  // One object serves all the cards, so the inventory and the counts of free items are read at
  // most once however long the list is.
  HeroDots dots(p, cards);
  std::set<int> lit;
  for (int card : cards)
    if (dots.whole(card)) lit.insert(card);
  return lit;
}
bool GameDataHelper::cardshengjiShouldHasHongDian(int card, int p) { return HeroDots(p).levelUp(card); }
bool GameDataHelper::cardshengpinShouldHasHongDian(int card, int p) { return HeroDots(p).gradeUp(card); }
bool GameDataHelper::cardshengxingShouldHasHongDian(int card, int p) { return HeroDots(p).starUp(card); }
bool GameDataHelper::cardjinengShouldHasHongDian(int card, int n, int p) { return HeroDots(p).skill(card, n); }
bool GameDataHelper::cardzhuangbeiShouldHasHongDian(int card, int slot, int p) {
  return HeroDots(p).equipment(card, slot);
}
bool GameDataHelper::cardzhuangbeishengjiShouldHasHongDian(int card, int slot, int p) {
  return HeroDots(p).enhancement(card, slot);
}
bool GameDataHelper::cardzhuangbeishengpinShouldHasHongDian(int card, int slot, int p) {
  return HeroDots(p).equipmentGradeUp(card, slot);
}
bool GameDataHelper::cardshenqiShouldHasHongDian(int card, int p) { return HeroDots(p).item(card, ResourceKind::Artifact); }
bool GameDataHelper::cardshenqiEmptyShouldHasHongDian(int p) { return HeroDots(p).freeItem(ResourceKind::Artifact); }
bool GameDataHelper::cardshenqishengxingShouldHasHongDian(int card, int p) {
  return HeroDots(p).itemStarUp(card, ResourceKind::Artifact);
}
bool GameDataHelper::cardshenqihechengShouldHasHongDian(int p) { return HeroDots(p).itemSynthesis(ResourceKind::Artifact); }
bool GameDataHelper::cardmijiShouldHasHongDian(int card, int p) { return HeroDots(p).item(card, ResourceKind::Manual); }
bool GameDataHelper::cardmijiEmptyShouldHasHongDian(int p) { return HeroDots(p).freeItem(ResourceKind::Manual); }
bool GameDataHelper::cardmijishengxingShouldHasHongDian(int card, int p) {
  return HeroDots(p).itemStarUp(card, ResourceKind::Manual);
}
bool GameDataHelper::cardmijihechengShouldHasHongDian(int p) { return HeroDots(p).itemSynthesis(ResourceKind::Manual); }
bool GameDataHelper::cardqiyuanShouldHasHongDian(int card, int p) { return HeroDots(p).fortunes(card); }
// The card plays no part: the answer rests on the slot's gate and a spare fortune. Whether the
// slot is already filled is not checked here, unlike in fortunes.
bool GameDataHelper::cardqiyuanaddShouldHasHongDian(int /*card*/, int p, int slot) { return HeroDots(p).fortuneSlot(slot); }
bool GameDataHelper::cardqiyuanshengjiShouldHasHongDian(int /*card*/, int p) { return HeroDots(p).spareFortune(); }
