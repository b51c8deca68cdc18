// The seeded player plays 150 tableaux in all, in five runs of their own seeds; every check it
// makes after every step holds, and every kind of step was checked at least once in each run.
#include <gtest/gtest.h>

#include "bot/Bot.h"

namespace kestrano::bot {
namespace {

class BotRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BotRun, PlaysItsTableauxWithEveryCheckHolding) {
  constexpr int kTableaux = 30;
  const BotReport r = playBot(GetParam(), kTableaux);
  ASSERT_EQ(r.faults, 0) << "seed " << r.seed << ", step " << r.faultStep << ": " << r.fault;
  // The run stops at the deal that makes its count, and each deal was seen as the rules say.
  EXPECT_EQ(r.tableaux, kTableaux);
  EXPECT_EQ(neverChecked(r), "") << "seed " << r.seed << ":\n" << kindCounts(r);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotRun, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
}  // namespace kestrano::bot
