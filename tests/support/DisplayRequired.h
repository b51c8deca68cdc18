// For the tests of the desktop backend on SDL's in-memory display (its dummy driver): a display
// that could not start stops the test and says why. Under continuous integration (CI=true, as
// .ci/run sets it), where every test must run, that is a failure; on a developer's machine, a skip.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/ContinuousIntegration.h"

#define KESTRANO_REQUIRE_DISPLAY(started)                                        \
  if (started) {                                                                 \
  } else if (::kestrano::testing::underContinuousIntegration())                  \
    GTEST_FAIL() << "SDL's in-memory display did not start: " << SDL_GetError(); \
  else                                                                           \
    GTEST_SKIP() << "SDL's in-memory display did not start: " << SDL_GetError()
