// The order of a party: random while more than 50 tableaux are left, then in increasing order.
#include "rules/Progression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace kestrano {
namespace {

// Only the catalogue size is set; every tableau starts unsolved.
PlayerData catalogueState() {
  PlayerData state;
  state.layoutCount = 400;
  return state;
}

// Solves every tableau but the `left` given ones.
void leaveUnsolved(PlayerData& state, const std::vector<int>& left) {
  // Every tableau 0 to 399 is marked solved before the listed ones are reopened, so tests see
  // exactly `left` unsolved.
  std::fill_n(state.partySolved.begin(), 400, true);
  for (const int t : left) {
    state.partySolved[t] = false;
  }
}

// The count runs downward in steps of two from 399: 51 gives 399 down to 399 - 2 * 50 = 299, and
// 50 stops at 301.
std::vector<int> everyOther(int count) {
  std::vector<int> tableaux;
  for (int i = 0; i < count; ++i) {
    tableaux.push_back(399 - 2 * i);
  }
  return tableaux;
}

TEST(Progression, WithFiftyOneLeftTheDrawSkipsSolvedTableaux) {
  PlayerData state = catalogueState();
  leaveUnsolved(state, everyOther(51));  // 399, 397, ... 299
  // Draws landing on 0 and 398 (solved) are thrown away; the third lands on 397.
  const std::vector<double> draws = {0.0, 0.9951, 0.9930};
  std::size_t next = 0;
  EXPECT_EQ(chooseNextTableau(state, [&] { return draws.at(next++); }), 397);
  // Exactly three draws were taken: the two on solved tableaux were discarded and the third was
  // kept.
  EXPECT_EQ(next, 3u);
}

TEST(Progression, DrawsCoverTheWholeCatalogue) {
  PlayerData state = catalogueState();
  struct Case {
    double r;
    int tableau;
  };
  // A draw r maps to r times 400 rounded down: 0.5 gives 200 and 0.99999 gives 399. The expected
  // results also put 1.0 on 399 and -0.5 on 0, so draws outside [0, 1) land on the ends of the
  // catalogue.
  const Case cases[] = {{0.0, 0}, {0.5, 200}, {0.99999, 399}, {1.0, 399}, {-0.5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(chooseNextTableau(state, [&] { return c.r; }), c.tableau) << c.r;
  }
}

TEST(Progression, WithFiftyLeftTheLowestComesNext) {
  PlayerData state = catalogueState();
  leaveUnsolved(state, everyOther(50));  // 399 down to 301
  // Any draw made here fails the test, proving that the ordered pick uses no randomness.
  const auto noDraw = []() -> double {
    ADD_FAILURE() << "no draw once 50 tableaux are left";
    return 0.0;
  };
  // 301 is the lowest of the 50 tableaux left unsolved.
  EXPECT_EQ(chooseNextTableau(state, noDraw), 301);
}

TEST(Progression, AFullPartyIsRandomThenInOrder) {
  PlayerData state = catalogueState();
  std::mt19937_64 engine(2024);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  int drawsAfterTail = 0;
  int unsolved = 400;
  // `unsolved` is read before the step decrements it, so a draw is counted if it happens while the
  // tail of kOrderedTail tableaux is being worked through.
  const UniformDraw draw = [&] {
    drawsAfterTail += unsolved <= kOrderedTail ? 1 : 0;
    return uniform(engine);
  };
  std::vector<int> order;
  for (int step = 0; step < 400; ++step) {
    const int t = chooseNextTableau(state, draw);
    ASSERT_GE(t, 0);
    ASSERT_FALSE(state.partySolved[t]) << "tableau " << t << " was already solved";
    state.partySolved[t] = true;
    --unsolved;
    order.push_back(t);
  }
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 400u);
  // The fixed seed makes the draws repeatable. The last 50 picks must rise, while the first 350,
  // drawn at random, must not happen to be sorted.
  EXPECT_TRUE(std::is_sorted(order.begin() + 350, order.end()));
  EXPECT_FALSE(std::is_sorted(order.begin(), order.begin() + 350));
  EXPECT_EQ(drawsAfterTail, 0);
  // With nothing left unsolved, -1 is returned and no tableau is picked.
  EXPECT_EQ(chooseNextTableau(state, draw), -1);
  EXPECT_TRUE(allTableauxSolved(state));
}

// Only the first layoutCount tableaux are checked. Leaving 399 unsolved counts while the catalogue
// has 400 entries, but not once it has 399, and an empty catalogue is already solved.
TEST(Progression, AllSolvedLooksAtTheCatalogueOnly) {
  PlayerData state = catalogueState();
  EXPECT_FALSE(allTableauxSolved(state));
  leaveUnsolved(state, {399});
  EXPECT_FALSE(allTableauxSolved(state));
  state.layoutCount = 399;
  EXPECT_TRUE(allTableauxSolved(state));
  state.layoutCount = 0;
  EXPECT_TRUE(allTableauxSolved(state));
  EXPECT_EQ(chooseNextTableau(state, [] { return 0.0; }), -1);
}

TEST(Progression, ClearingResetsTableauxZeroTo399WhateverTheCatalogue) {
  PlayerData state = catalogueState();
  state.layoutCount = 10;
  state.partySolved.fill(true);
  state.solvedSinceSave.fill(true);
  // All 400 entries are cleared even though layoutCount is 10. clearPartySolved leaves
  // solvedSinceSave untouched, which has its own clear.
  clearPartySolved(state);
  EXPECT_EQ(std::count(state.partySolved.begin(), state.partySolved.begin() + 400, true), 0);
  EXPECT_TRUE(state.solvedSinceSave[0]);
  clearSolvedSinceSave(state);
  EXPECT_EQ(std::count(state.solvedSinceSave.begin(), state.solvedSinceSave.begin() + 400, true),
            0);
}

}  // namespace
}  // namespace kestrano
