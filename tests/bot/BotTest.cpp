// The seeded player plays a few hundred tableaux in all, in a few runs of their own seeds, and
// every check it makes after every step holds.
#include <gtest/gtest.h>

#include "bot/Bot.h"

namespace kestrano::bot {
namespace {

class BotRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BotRun, PlaysItsTableauxWithEveryCheckHolding) {
  constexpr int kTableaux = 60;
  const BotReport r = playBot(GetParam(), kTableaux);
  EXPECT_EQ(r.faults, 0) << "seed " << r.seed << ", step " << r.faultStep << ": " << r.fault;
  EXPECT_GE(r.tableaux, kTableaux);
  // The mix reached the flows it is there for: boards cleared and a program started again.
  EXPECT_GT(r.cleared, 0);
  EXPECT_GT(r.restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotRun, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
}  // namespace kestrano::bot
