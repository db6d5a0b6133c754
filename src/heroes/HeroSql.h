#pragma once

#include <cstdint>
#include <string>

// What the hero rules share to read and write a hero's row and the stock.
namespace heroes::sql {

std::string cardCondition(int cardId, int playerId);
// The count of a ResourceKind held, at any item level or at one.
int64_t held(int kind, int playerId);
int64_t heldAt(int kind, int level, int playerId);
int playerInt(int playerId, const char* column);
int cardInt(int cardId, int playerId, const std::string& column);
bool setCardInt(int cardId, int playerId, const std::string& column, int64_t value);

}  // namespace heroes::sql
