/*
 * Turns stored player data and the VIP table into values ready for display. The VIP functions take
 * level and experience from the inventory and look up needs and privileges through vipValue(),
 * while the level-up functions read the player's row. The tables at the top decide which
 * privileges and levels appear, so the functions mostly walk them and format what they find.
 * Nothing is cached, so each call reflects the data at that moment.
 */
#include "src/player/ProgressionRules.h"

#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"

using core::textf;

namespace GameDataHelper {

namespace {

// VipStanding::atTop() in the header tests the same limit as a literal 10, so the two must change
// together.
constexpr int kTopVipLevel = 10;

int64_t stock(int playerId, int kind) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, kind));
}

// Row ids run one above the level: level 0 reads row 1 and level 10 reads row 11. While the table
// is not loaded every value is 0, which the callers treat as no need, a count of 0 or a "no".
int vipValue(int vipLevel, const char* column) {
  return g_vipcsvhelper ? g_vipcsvhelper->getIntDataByIDandTitle(vipLevel + 1, column) : 0;
}

// The kind must agree with the format in text: Number passes an int for %i, Count passes a string
// for %s, and YesNo copies text or no without formatting.
struct PrivilegeRow {
  const char* column;
  enum Kind { Number, Count, YesNo } kind;
  const char* text;  // "%s" for a count; the "是" form for a yes-no line
  const char* no;    // the "否" form
};

const PrivilegeRow kPrivileges[] = {
    {"VIPExp", PrivilegeRow::Number, "升级累计需VIP经验:%i", nullptr},
    {"Tili", PrivilegeRow::Count, "每日购买体力次数:%s", nullptr},
    {"Yinliang", PrivilegeRow::Count, "每日购买银两次数:%s", nullptr},
    {"JumpPutong", PrivilegeRow::YesNo, "主线副本关卡跳过战斗:是", "主线副本关卡跳过战斗:否"},
    {"JumpJingying", PrivilegeRow::YesNo, "精英副本关卡跳过战斗:是", "精英副本关卡跳过战斗:否"},
    {"TenPutong", PrivilegeRow::YesNo, "主线副本关卡扫荡十次:是", "主线副本关卡扫荡十次:否"},
    {"TenJingying", PrivilegeRow::YesNo, "精英副本关卡扫荡十次:是", "精英副本关卡扫荡十次:否"},
    {"JumpQiju", PrivilegeRow::YesNo, "珍珑棋局关卡跳过战斗:是", "珍珑棋局关卡跳过战斗:否"},
    {"SaoQiju", PrivilegeRow::YesNo, "珍珑棋局关卡一键扫荡:是", "珍珑棋局关卡一键扫荡:否"},
    {"ZhanQiju", PrivilegeRow::Count, "每日珍珑棋局挑战次数:%s", nullptr},
    {"BuyJinengdian", PrivilegeRow::Count, "每日购买门派技能点次数:%s", nullptr},
    {"ZhanRichang", PrivilegeRow::Count, "每日四神兽副本挑战次数:%s", nullptr},
    {"JumpRichang", PrivilegeRow::YesNo, "四神兽副本跳过战斗:是", "四神兽副本跳过战斗:否"},
    {"ZhanDixiacheng", PrivilegeRow::Count, "每日挑战地下城次数:%s", nullptr},
    {"XunDixiacheng", PrivilegeRow::YesNo, "江湖地下城一键清关:是", "江湖地下城一键清关:否"},
    {"SaoDixiacheng", PrivilegeRow::YesNo, "江湖地下城一键扫荡:是", "江湖地下城一键扫荡:否"},
    {"ZhanXiangYang", PrivilegeRow::Count, "每日守卫襄阳次数:%s", nullptr},
    {"SaoXiangyang", PrivilegeRow::YesNo, "守卫襄阳一键扫荡:是", "守卫襄阳一键扫荡:否"},
};

// Levels whose rise the pop-up announces (5 brings two features).
constexpr int kFeatureLevels[] = {2, 4, 5, 6, 8, 12, 13, 15, 18, 20, 25, 30, 35, 40};

}  // namespace

float VipStanding::fill() const {
  if (atTop() || nextLevelExp <= 0) return 1.f;
  // Experience 150 against a need of 600 fills 0.25; experience beyond the need is held at 1.
  return std::clamp(static_cast<float>(static_cast<double>(exp) / static_cast<double>(nextLevelExp)), 0.f, 1.f);
}

VipStanding getVipStanding(int playerId) {
  VipStanding v;
  // Clamped while still 64 bits wide, so a huge stored count becomes 10 instead of being cut to an
  // arbitrary int.
  v.level = static_cast<int>(std::clamp<int64_t>(stock(playerId, ResourceKind::VipLevel), 0, kTopVipLevel));
  v.exp = stock(playerId, ResourceKind::VipExp);
  v.nextLevelExp = v.atTop() ? 0 : vipValue(v.level + 1, "VIPExp");
  return v;
}

std::vector<VipPrivilegeLine> getVipPrivilegeLines(int vipLevel) {
  vipLevel = std::clamp(vipLevel, 0, kTopVipLevel);
  std::vector<VipPrivilegeLine> lines;
  for (const PrivilegeRow& row : kPrivileges) {
    const int value = vipValue(vipLevel, row.column);
    VipPrivilegeLine line;
    switch (row.kind) {
      case PrivilegeRow::Number:
        line.colour = VipPrivilegeLine::Orange;
        line.text = textf(row.text, value);
        break;
      case PrivilegeRow::Count:
        // The inner string is a temporary that lives until the whole statement ends, so its
        // c_str() is still valid while the outer textf() reads it. A value of -1 shows as
        // unlimited.
        line.text = textf(row.text, value == -1 ? "无限次" : textf("%i", value).c_str());
        break;
      case PrivilegeRow::YesNo:
        // Only exactly 1 counts as yes; 0, -1 or any other value gives the "no" form in yellow.
        line.colour = value == 1 ? VipPrivilegeLine::Green : VipPrivilegeLine::Yellow;
        line.text = value == 1 ? row.text : row.no;
        break;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<int> getLevelUpFeatureCodes(int fromLevel, int toLevel, int playerId) {
  std::vector<int> codes;
  if (DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "zhuansheng") != 0) return codes;
  // The old level is excluded and the new one included: a rise from 4 to 6 yields 501, 502, 6.
  // When toLevel is not above fromLevel the list is empty.
  for (int level = fromLevel + 1; level <= toLevel; ++level) {
    if (std::find(std::begin(kFeatureLevels), std::end(kFeatureLevels), level) == std::end(kFeatureLevels)) continue;
    if (level == 5) {
      codes.push_back(501);
      codes.push_back(502);
    } else {
      codes.push_back(level);
    }
  }
  return codes;
}

LevelUpValues getLevelUpValues(int fromLevel, int toLevel, int playerId) {
  const int gained = toLevel - fromLevel;
  LevelUpValues v;
  v.staminaAfter = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
  // Worked back from the stored value, not read from a record: after a rise from 4 to 6 with 130
  // stamina stored, the value before is 130 - 80 = 50.
  v.staminaBefore = v.staminaAfter - 40 * gained;
  v.pointsAfter = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "skillpoint");
  v.pointsBefore = v.pointsAfter - 10 * gained;
  return v;
}

}  // namespace GameDataHelper
