// The catalogue's clearing sequences as committed with the sources: one per tableau, pairs that
// can be removed in that order. Read once for all the tests of a program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Certificates.h"
#include "support/ScratchFolder.h"

namespace kestrano::testing {

inline const std::vector<ClearingSequence>& clearingSequences() {
  static const std::vector<ClearingSequence> sequences = [] {
    std::string error;
    auto parsed = parseCertificates(
        readBytes(std::string(KESTRANO_SOURCE_DIR) + "/assets/catalogue/certificates.txt"), &error);
    EXPECT_TRUE(parsed.has_value()) << error;
    return parsed.value_or(std::vector<ClearingSequence>{});
  }();
  return sequences;
}

}  // namespace kestrano::testing
