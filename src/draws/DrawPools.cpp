/*
 * Reads the hero pools from their tables and combines them with hero names and the player's stored
 * figures for the preview. getDrawPoolPreview() builds each section from getDrawPool(), so a
 * preview reads all three tables again and makes one database query per card.
 */
#include "src/draws/DrawPools.h"

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"

namespace GameDataHelper {

const char* drawPoolFile(int drawKind) {
  switch (drawKind) {
    case DrawKind::TenFold: return "YuanBaoQiYuTenCards.csv";
    case DrawKind::Single: return "YuanBaoQiYuOneCards.csv";
    case DrawKind::Free: return "YuanBaoQiYuFreeCards.csv";
    // The empty name makes getDrawPool() return an empty pool without opening a table or logging.
    default: return "";
  }
}

std::vector<int> getDrawPool(int drawKind) {
  std::vector<int> ids;
  const char* file = drawPoolFile(drawKind);
  if (!*file) return ids;
  CSVHelper table;
  table.openAndResolveFile(file);
  // Rows are read from 1 on, so a row count of 0 or 1 gives an empty pool. An id that stands in
  // two rows is kept twice, which doubles its chance in an even pick.
  for (int row = 1; row < table.getRowLength(); ++row) ids.push_back(table.getIntDataByIDandTitle(row, "CardID"));
  if (ids.empty()) eng::logAt(eng::LogLevel::Error, "奇遇卡池%s没有侠客（文件缺失或没有数据行）", file);
  return ids;
}

std::vector<PoolPreviewSection> getDrawPoolPreview(int playerId) {
  const struct {
    const char* header;
    int drawKind;
  } kSections[] = {{"元宝十次", DrawKind::TenFold}, {"元宝一次", DrawKind::Single}, {"免费奇遇", DrawKind::Free}};
  std::vector<PoolPreviewSection> sections;
  for (const auto& s : kSections) {
    PoolPreviewSection section;
    section.header = s.header;
    for (int cardId : getDrawPool(s.drawKind)) {
      PoolPreviewCard c;
      c.cardId = cardId;
      c.name = g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "CardName");
      c.zhanli = DataBaseHelper::getCellInt64DataByConditionString(
          GameSchema::kCards, "zhanli", core::textf("playerid=%i and cardid=%i", playerId, cardId));
      section.cards.push_back(std::move(c));
    }
    // A pool without heroes still gets its section, with a header and no cards.
    sections.push_back(std::move(section));
  }
  return sections;
}

}  // namespace GameDataHelper
