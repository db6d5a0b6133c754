#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TableCheck.h"

// What the game reads from each shipped table: the file, how many records it
// must hold, and every title read with its conversion and sensible range.
namespace datacheck {

struct TableSpec {
  std::string file;
  int minRecords = 1;
  int maxRecords = 1 << 30;
  std::vector<Column> columns;
};

// Every table the game opens: the fixed names and the fortune sets 1 to 5.
const std::vector<TableSpec>& shippedTableSpecs();

// Hero ids a player can own (the roster created with every player).
bool onRoster(int cardId);

// The shipped tables, each loaded once through the game's reader.
class ShippedTables {
 public:
  static ShippedTables& instance();
  const Table& operator[](const std::string& file);

 private:
  ShippedTables();
  std::map<std::string, std::unique_ptr<Table>> _tables;
};

// The checks on the shipped tables, each group adding its problems.
void checkShapeAndColumns(ShippedTables& tables, Checker& check);
void checkReferences(ShippedTables& tables, Checker& check);
void checkCurves(ShippedTables& tables, Checker& check);
void checkDescriptions(ShippedTables& tables, Checker& check);

}  // namespace datacheck
