// Libraries opened at their first use: a function found is the library's own, and a missing
// library or function leaves a null pointer the caller can test, never a crash.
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

}  // namespace
}  // namespace kestrano::platform
