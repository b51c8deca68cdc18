// Whether the tests run on the build machines (CI set to "true", as .ci/run sets it), where
// ./setup.sh test has installed every tool and every test must run: a test that cannot run there
// fails; on a developer's machine it is skipped and says why.
#pragma once

#include <cstdlib>
#include <string_view>

namespace kestrano::testing {

inline bool underContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace kestrano::testing
