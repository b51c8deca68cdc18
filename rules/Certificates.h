// The text form of the catalogue's clearing sequences, one tableau a line:
//   T: c1 r1 c2 r2, c1 r1 c2 r2, ...
// the pairs in removal order as board columns and rows. Lines starting with '#' are comments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Clearing.h"

namespace kestrano {

std::string formatCertificates(const std::vector<ClearingSequence>& certificates);

// The sequences indexed by tableau; a tableau without a line gets an empty sequence. On a line
// that does not read, `error` says which and the result is nullopt.
std::optional<std::vector<ClearingSequence>> parseCertificates(std::string_view text,
                                                               std::string* error);

}  // namespace kestrano
