/*
 * Runs the shared table checks as GoogleTest cases, then tests the long-lived readers and the
 * font's glyph coverage directly. The tests share the single ShippedTables instance, while
 * problems gather in a Checker local to each run. An empty problem list is a pass, so one failure
 * can report many bad cells together.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "ShippedTables.h"
#include "TableCheck.h"
#include "src/core/CSVHelper.h"

namespace {

using datacheck::Checker;
using datacheck::ShippedTables;

// Runs one family of checks over the shipped tables; a failure lists every problem found.
void expectClean(void (*checks)(ShippedTables&, Checker&)) {
  Checker check;
  checks(ShippedTables::instance(), check);
  EXPECT_TRUE(check.problems().empty()) << datacheck::describeAll(check.problems());
}

TEST(ShippedTables, AreAllPresentCleanlyShapedAndReadAsTheGameReadsThem) {
  expectClean(datacheck::checkShapeAndColumns);
}

TEST(ShippedTables, EveryReferenceResolves) { expectClean(datacheck::checkReferences); }

TEST(ShippedTables, CurvesRiseWhereTheGameExpectsThemTo) { expectClean(datacheck::checkCurves); }

TEST(ShippedTables, DescriptionsCarryThePlaceholderTheirScreensFill) { expectClean(datacheck::checkDescriptions); }

// The loading scene fills the 24 long-lived readers from these files.
TEST(ShippedTables, FillEveryLongLivedReaderAtStart) {
  // Needed before the load below, which finds its files through those paths.
  ShippedTables::instance();  // points the search paths at the shipped tables
  EXPECT_EQ(loadLongLivedTables(), static_cast<int>(longLivedTables().size()));
  // Row 0 holds the titles, so a count above 1 means at least one record was read.
  for (const auto& t : longLivedTables()) EXPECT_GT((*t.reader)->getRowLength(), 1) << t.fileName;
  // The readers outlive this test, so they are reset here; EXPECT failures above don't return
  // early, so this still runs.
  resetLongLivedTables();
}

TEST(ShippedTables, EveryTextCanBeDrawnWithTheGamesFont) {
  const std::string font = std::string(WUXIA_ASSETS_DIR) + "/fonts/chinesefont.ttf";
  ASSERT_TRUE(std::filesystem::exists(font)) << font << " is missing; scripts/setup.sh links it to the system font";
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
  TTF_Font* face = TTF_OpenFont(font.c_str(), 24);
  ASSERT_NE(face, nullptr) << TTF_GetError();

  Checker check;
  // Remembers the font's answer per code point, so each is looked up once, yet a missing glyph is
  // still reported wherever it occurs.
  std::map<char32_t, bool> provided;
  for (const auto& spec : datacheck::shippedTableSpecs()) {
    const auto& t = ShippedTables::instance()[spec.file];
    // Starts at row 0 so the titles are checked too.
    for (int row = 0; row < t.reader.getRowLength(); ++row) {
      for (int col = 0; col < t.reader.getColLength(); ++col) {
        const std::string text = t.reader.getData(row, col);
        std::vector<char32_t> points;
        const std::string title = t.reader.getData(0, col);
        if (!datacheck::decodeUtf8(text, points)) {
          check.add(t, row, title, "not valid UTF-8");
          continue;
        }
        for (char32_t cp : points) {
          auto it = provided.find(cp);
          if (it == provided.end()) it = provided.emplace(cp, TTF_GlyphIsProvided32(face, cp) != 0).first;
          if (!it->second) {
            // Four digits are a minimum: 0x41 gives "U+0041", 0x20000 gives "U+20000". Even eight
            // digits fit in 16 bytes.
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
            check.add(t, row, title, std::string("the font has no glyph for ") + hex + " in \"" + text + "\"");
          }
        }
      }
    }
  }
  TTF_CloseFont(face);
  EXPECT_TRUE(check.problems().empty()) << datacheck::describeAll(check.problems());
}

}  // namespace
