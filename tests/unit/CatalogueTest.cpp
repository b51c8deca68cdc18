// The catalogue as the game loads it, the committed catalogue against every rule it must keep,
// and the checks themselves catching damaged copies.
#include "rules/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/CatalogueCheck.h"
#include "rules/Certificates.h"
#include "rules/PlayerData.h"
#include "rules/Rules.h"
#include "support/ClearingSequences.h"

namespace kestrano {
namespace {

// The catalogue's full size in bytes. The cases below put it at 400 records of 144 bytes, so
// 57,600 bytes.
constexpr int kCatalogueBytes = kTableauCount * kRecordSize;

// Reads the catalogue file shipped in the source tree and copies it byte for byte into a vector.
// The tests then compare it with, and damage, that vector.
std::vector<std::uint8_t> committedCatalogue() {
  const std::string text =
      testing::readBytes(KESTRANO_SOURCE_DIR "/assets/catalogue/catalogue.bin");
  return {text.begin(), text.end()};
}

// Matches by substring, so each expectation names only a fragment of a fault message. An empty
// fault list never matches.
bool anyFaultContains(const std::vector<std::string>& faults, const std::string& text) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

// The count is the size divided by the record size, with any remainder dropped. For example, 388
// bytes hold 2 whole records plus 100 bytes, yet data keeps all 388 bytes. The fill byte 7 plays
// no part.
TEST(CatalogueBytes, OnlyWholeRecordsCount) {
  const std::pair<std::size_t, int> cases[] = {{0, 0},        {143, 0},      {144, 1},     {388, 2},
                                               {57'599, 399}, {57'600, 400}, {57'743, 400}};
  for (const auto& [size, count] : cases) {
    const std::vector<std::uint8_t> bytes(size, 7);
    const Catalogue catalogue = catalogueFromBytes(bytes);
    EXPECT_EQ(catalogue.count, count) << size;
    EXPECT_EQ(catalogue.data.size(), size);
  }
}

TEST(LoadCatalogue, FillsTheStateFromTheBuiltInCatalogue) {
  Layouts state;
  loadCatalogue(state);
  EXPECT_EQ(state.layoutCount, 400);
  ASSERT_EQ(state.layoutData.size(), static_cast<std::size_t>(kCatalogueBytes));
  EXPECT_EQ(state.layoutData, committedCatalogue());
  const LayoutRecord last = layoutRecord(state.layoutData, state.layoutCount - 1);
  // The last record starts at 399 × 144 = 57,456. Measuring that offset from layoutData requires
  // layoutRecord to point into the state's own bytes.
  EXPECT_EQ(last.data() - state.layoutData.data(), 57'456);
}

// A record's filled block, with its top-left cell at (left, top). Its height is block.size() /
// width.
struct PrintedRecord {
  int tableau;
  int left;
  int top;
  int width;
  std::vector<int> block;  // row by row
};

TEST(CommittedCatalogue, RecordsZeroAndTwoHundredFortyAreAsPrinted) {
  const std::vector<std::uint8_t> data = committedCatalogue();
  ASSERT_EQ(data.size(), static_cast<std::size_t>(kCatalogueBytes));
  const PrintedRecord printed[] = {
      {0, 8, 3, 4, {108, 103, 97, 53, 78, 149, 86, 103, 108, 149, 97, 53, 78, 41, 86, 41}},
      {240, 7, 3, 6, {17, 198, 76,  125, 198, 11, 76, 21,  11, 73, 91,  148,
                      17, 98,  125, 98,  91,  5,  21, 198, 5,  73, 198, 148}},
  };
  for (const PrintedRecord& p : printed) {
    Board expected;
    for (std::size_t i = 0; i < p.block.size(); ++i) {
      const int k = static_cast<int>(i);
      // k % width steps across the columns and k / width steps down the rows. For record 240,
      // index 7 lands on (7 + 1, 3 + 1) = (8, 4) with value 21.
      expected(p.left + k % p.width, p.top + k / p.width) = p.block[i];
    }
    // All cells are compared, so every cell outside the block must match a default-constructed
    // Board.
    EXPECT_EQ(decodeRecord(layoutRecord(data, p.tableau)).cells, expected.cells) << p.tableau;
  }
}

TEST(CommittedCatalogue, PassesEveryCheck) {
  const std::vector<std::string> faults =
      verifyCatalogue(committedCatalogue(), testing::clearingSequences());
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
}

TEST(CommittedCatalogue, SearchClearsSampleLayoutsLikeTheCertificates) {
  const std::vector<std::uint8_t> data = committedCatalogue();
  ASSERT_EQ(data.size(), static_cast<std::size_t>(kCatalogueBytes));
  // Each sample must yield a sequence within the 200,000 passed to findClearing. Replaying that
  // sequence must then report no fault, which is std::nullopt.
  for (const int t : {0, 9, 240, 244, 252, 399}) {
    const Board board = decodeRecord(layoutRecord(data, t));
    const std::optional<ClearingSequence> moves = findClearing(board, 200'000);
    ASSERT_TRUE(moves.has_value()) << t;
    EXPECT_EQ(replayClearing(board, *moves), std::nullopt) << t;
  }
}

// Each damage is applied to a good copy; the check must name it.
TEST(CatalogueCheck, FindsEveryKindOfDamage) {
  const std::vector<std::uint8_t> good = committedCatalogue();
  const std::vector<ClearingSequence> goodCertificates = testing::clearingSequences();
  ASSERT_EQ(good.size(), static_cast<std::size_t>(kCatalogueBytes));
  // Captureless lambdas convert to this function pointer. Each one changes the catalogue bytes,
  // the certificates, or both.
  struct Damage {
    const char* fault;
    void (*apply)(std::vector<std::uint8_t>&, std::vector<ClearingSequence>&);
  };
  const Damage damages[] = {
      {"tableau 5: code",  // one face turned into another: two odd counts
       [](auto& d, auto&) {
         // The byte at cell (8, 3) of tableau 5. Choosing 1 or 2 from its current value guarantees
         // the byte really changes.
         const std::size_t k = 5 * kRecordSize + static_cast<std::size_t>(recordIndex({8, 3}));
         d[k] = static_cast<std::uint8_t>(d[k] == 1 ? 2 : 1);
       }},
      {"tableau 30: empty cell 7 4 inside the block",
       [](auto& d, auto&) {
         // Cell (7, 4) lies inside tableau 30's block, so a zero there is a hole.
         d[30 * kRecordSize + static_cast<std::size_t>(recordIndex({7, 4}))] = 0;
       }},
      {"tableau 30: code 199 is neither",
       [](auto& d, auto&) {
         d[30 * kRecordSize + static_cast<std::size_t>(recordIndex({7, 4}))] = 199;
       }},
      {"tableau 7: clearing sequence fails: tiles are left",
       [](auto&, auto& c) { c[7].pop_back(); }},
      {"tableau 8: no clearing sequence", [](auto&, auto& c) { c[8].clear(); }},
      {"tableau 399: clearing sequence fails: pair 1",
       [](auto&, auto& c) { std::swap(c[399].front().first, c[399].back().second); }},
      {"catalogue holds 57456 bytes", [](auto& d, auto&) { d.resize(57'456); }},
      {"face 1 is used 0 times",
       [](auto& d, auto&) { std::replace(d.begin(), d.end(), std::uint8_t{1}, std::uint8_t{2}); }},
  };
  for (const Damage& damage : damages) {
    // Fresh copies for each damage keep faults from piling up across cases, so each message is
    // traced to one change.
    std::vector<std::uint8_t> data = good;
    std::vector<ClearingSequence> certificates = goodCertificates;
    damage.apply(data, certificates);
    const std::vector<std::string> faults = verifyCatalogue(data, certificates);
    EXPECT_TRUE(anyFaultContains(faults, damage.fault))
        << damage.fault << "; got " << faults.size() << " faults"
        << (faults.empty() ? std::string() : ", first: " + faults.front());
  }
}

// A record of a `width` by `height` block whose top-left cell is (left, top), with obstacles at
// the cells given and faces in pairs everywhere else.
std::vector<std::uint8_t> blockRecord(int left, int top, int width, int height,
                                      std::initializer_list<Cell> obstacles = {}) {
  // Obstacles are written first so that the fill loop, which fills only zero bytes, leaves them
  // standing. Each face then goes to two cells in reading order: a 4 by 4 block gets faces 1 to 8,
  // twice each.
  std::vector<std::uint8_t> record(kRecordSize, 0);
  for (const Cell c : obstacles) record[static_cast<std::size_t>(recordIndex(c))] = kObstacleCode;
  int placed = 0;
  for (int row = top; row < top + height; ++row) {
    for (int col = left; col < left + width; ++col) {
      auto& v = record[static_cast<std::size_t>(recordIndex({col, row}))];
      if (v == 0) v = static_cast<std::uint8_t>(1 + placed++ / 2);
    }
  }
  return record;
}

TEST(RecordCheck, NamesWhatARecordBreaks) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> record;
    int tableau;
    const char* fault;  // nullptr: no fault at all
  };
  // Rows 3 to 5 of the centred block become code 9, giving 12 cells. Four bytes from (8, row)
  // reach column 11 only because the test takes a record's row as consecutive bytes.
  std::vector<std::uint8_t> twelveCopies = blockRecord(8, 3, 4, 4);
  std::fill_n(twelveCopies.begin() + recordIndex({8, 3}), 4, std::uint8_t{9});
  std::fill_n(twelveCopies.begin() + recordIndex({8, 4}), 4, std::uint8_t{9});
  std::fill_n(twelveCopies.begin() + recordIndex({8, 5}), 4, std::uint8_t{9});
  // The tableau number selects the rule. Tableau 0 wants a centred 4 by 4 block. Tableau 241 wants
  // a 6 by 6 block whose four obstacles mirror both ways, as (8, 3) and (11, 6) do across columns
  // 7 to 12 and rows 2 to 7. Tableau 244 wants half-turn symmetry only, which the 8-wide case
  // breaks by also being mirrored.
  const Case cases[] = {
      {"centred 4 by 4", blockRecord(8, 3, 4, 4), 0, nullptr},
      {"one column to the left", blockRecord(7, 3, 4, 4), 0, "not centred"},
      {"too tall", blockRecord(8, 2, 4, 6), 0, "block is 4 x 6, expected 4 x 4"},
      {"empty", std::vector<std::uint8_t>(kRecordSize, 0), 0, "empty"},
      {"a face twelve times", twelveCopies, 0, "code 9 occurs 12 times"},
      {"mirrored obstacles", blockRecord(7, 2, 6, 6, {{8, 3}, {11, 3}, {8, 6}, {11, 6}}), 241,
       nullptr},
      {"half-turn only where mirrored is due",
       blockRecord(7, 2, 6, 6, {{7, 3}, {12, 6}, {9, 2}, {10, 7}}), 241, "not mirrored both ways"},
      {"no symmetry", blockRecord(7, 2, 6, 6, {{7, 3}, {12, 6}, {9, 2}, {10, 6}}), 241,
       "not symmetric under a half-turn"},
      {"missing obstacles", blockRecord(7, 2, 6, 6), 241, "0 obstacles, expected 4"},
      {"mirrored where half-turn only is due",
       blockRecord(6, 2, 8, 6, {{7, 3}, {12, 3}, {7, 6}, {12, 6}}), 244,
       "mirrored, expected half-turn only"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> faults = checkRecord(c.record, c.tableau);
    // A null fault means the record must pass with no fault at all.
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.name << ": " << faults.front();
    } else {
      EXPECT_TRUE(anyFaultContains(faults, c.fault)) << c.name;
    }
  }
}

}  // namespace
}  // namespace kestrano
