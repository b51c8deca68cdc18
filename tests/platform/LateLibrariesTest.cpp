// Libraries opened at their first use: a function found is the library's own, a missing library
// or function leaves a null pointer the caller can test, never a crash, and every library of the
// build's list opens with every function the game takes from it.
#include <gtest/gtest.h>

#include "platform/sdl/LateLibraries.h"

namespace kestrano::platform {
namespace {

double placeholder(double, double) {
  return 0.0;
}

TEST(LateLibrary, BindsTheLibrarysOwnFunction) {
  const LateLibrary maths("libm.so.6");
  ASSERT_TRUE(maths.loaded());
  double (*hypotenuse)(double, double) = nullptr;
  ASSERT_TRUE(maths.bind(hypotenuse, "hypot"));
  EXPECT_DOUBLE_EQ(hypotenuse(3.0, 4.0), 5.0);
}

TEST(LateLibrary, AMissingLibraryOrFunctionGivesNull) {
  const LateLibrary missing("libkestrano-no-such-library.so.0");
  EXPECT_FALSE(missing.loaded());
  double (*function)(double, double) = &placeholder;
  EXPECT_FALSE(missing.bind(function, "hypot"));
  EXPECT_EQ(function, nullptr);

  const LateLibrary maths("libm.so.6");
  function = &placeholder;
  EXPECT_FALSE(maths.bind(function, "kestrano_no_such_function"));
  EXPECT_EQ(function, nullptr);
}

// A name of the list that no library answers to, or a function the game binds under a name its
// library lacks, would leave the game silent, without texts or without pictures on every
// machine. The build's machine has the libraries: their headers built the game.
TEST(LateLibrary, EveryLibraryOfTheListOpensWithEveryFunctionTheGameTakes) {
  EXPECT_NE(mixerFunctions(), nullptr) << KESTRANO_LATE_MIXER;
  EXPECT_NE(fontFunctions(), nullptr) << KESTRANO_LATE_FONTS;
  EXPECT_NE(webpFunctions(), nullptr) << KESTRANO_LATE_WEBP;
}

}  // namespace
}  // namespace kestrano::platform
