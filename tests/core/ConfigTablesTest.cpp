#include <gtest/gtest.h>

#include <set>
#include <string>

#include "src/core/CSVHelper.h"
#include "src/core/ConfigTables.h"

namespace {

// The catalogue and the readers the loading scene fills must agree, or a
// long-lived table would be read from a file nobody loads.
TEST(ConfigTables, CatalogueMatchesTheLongLivedReadersAndNamesEachFileOnce) {
  const auto& catalogue = configTableCatalogue();
  EXPECT_EQ(catalogue.size(), 54u);
  std::set<std::string> names;
  for (const auto& entry : catalogue) EXPECT_TRUE(names.insert(entry.fileName).second) << entry.fileName;

  const auto& readers = longLivedTables();
  ASSERT_EQ(readers.size(), 24u);
  for (size_t i = 0; i < readers.size(); ++i) {
    EXPECT_STREQ(catalogue[i].fileName, readers[i].fileName);
    EXPECT_EQ(catalogue[i].lifetime, TableLifetime::LongLived) << catalogue[i].fileName;
  }
  for (size_t i = readers.size(); i < catalogue.size(); ++i) {
    EXPECT_NE(catalogue[i].lifetime, TableLifetime::LongLived) << catalogue[i].fileName;
  }
  ASSERT_NE(findConfigTable("RiChangFuBenJiangLi.csv"), nullptr);
  EXPECT_STREQ(findConfigTable("RiChangFuBenJiangLi.csv")->columns.back().title, "Yuanbao");  // not "YuanBao"
  EXPECT_EQ(findConfigTable("NoSuch.csv"), nullptr);
  EXPECT_EQ(qiYuanSetFileName(3), "QiYuanSet3.csv");
}

}  // namespace
