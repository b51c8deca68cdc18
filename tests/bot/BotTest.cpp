// The seeded player plays 150 tableaux in all, in five runs of their own seeds, and
// every check it makes after every step holds.
#include <gtest/gtest.h>

#include "bot/Bot.h"

namespace kestrano::bot {
namespace {

class BotRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BotRun, PlaysItsTableauxWithEveryCheckHolding) {
  constexpr int kTableaux = 30;
  const BotReport r = playBot(GetParam(), kTableaux);
  EXPECT_EQ(r.faults, 0) << "seed " << r.seed << ", step " << r.faultStep << ": " << r.fault;
  EXPECT_GE(r.tableaux, kTableaux);
  // The mix reached the flow it is mostly there for: boards cleared to their last pair.
  EXPECT_GT(r.cleared, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotRun, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
}  // namespace kestrano::bot
