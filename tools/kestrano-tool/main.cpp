// kestrano-tool: the maintainers' companion. It dumps, checks and shows the built-in catalogue,
// and answers the path rule, the hint and a clearing order for boards given as text.
//   kestrano-tool catalogue dump | catalogue verify | catalogue show T
//   kestrano-tool path C1 R1 C2 R2 < board
//   kestrano-tool hint < board
//   kestrano-tool solve T
// Bad input gets one line on standard error and exit code 2.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Catalogue.h"
#include "rules/CatalogueCheck.h"
#include "rules/Certificates.h"
#include "rules/Clearing.h"
#include "rules/HintSearch.h"
#include "rules/PathSearch.h"
#include "rules/Rules.h"
#include "tools/kestrano-tool/BoardText.h"

// Declared at global scope; builtInCertificates parses its text into one clearing sequence per
// layout.
std::string_view embeddedCertificates();

namespace kestrano::tool {
namespace {

// Exit codes: 2 for anything thrown as BadInput, 1 for other exceptions, failed output, failed
// verification or a missing clearing order, and 0 otherwise.
constexpr int kBadInput = 2;
constexpr int kFailed = 1;
// Limit handed to findClearing; when the search returns nothing, solve falls back on the built-in
// sequence for the tableau.
constexpr std::size_t kSolveBudget = 200'000;

using Args = std::vector<std::string>;

// A plain struct, not a std::exception, so main catches it in its own handler; its message is
// printed after the "kestrano-tool: " prefix.
struct BadInput {
  std::string message;
};

// The count includes the command word itself, so "path C1 R1 C2 R2" needs exactly 5 words.
void requireArgs(const Args& args, std::size_t count, const char* usage) {
  if (args.size() != count) throw BadInput{std::string("usage: kestrano-tool ") + usage};
}

// `what` names the argument in the message, as in "row 'x' is not a whole number"; negative
// numbers pass here, and callers check the range.
int number(const std::string& word, const char* what) {
  const std::optional<int> value = parseInt(word);
  if (!value) throw BadInput{std::string(what) + " '" + word + "' is not a whole number"};
  return *value;
}

// Both words are parsed before the grid check, so a non-number is reported as such rather than as
// a cell off the grid.
Cell gridCell(const std::string& col, const std::string& row) {
  const Cell c{number(col, "column"), number(row, "row")};
  if (!isGridCell(c.col, c.row)) {
    throw BadInput{"cell " + col + " " + row + " is outside the 20 by 10 grid"};
  }
  return c;
}

Board boardFrom(std::istream& in) {
  std::string error;
  std::optional<Board> board = readBoard(in, error);
  if (!board) throw BadInput{"board: " + error};
  return *board;
}

void printCell(std::ostream& out, Cell c) {
  out << c.col << ' ' << c.row;
}

// An empty catalogue is a fault of the program, not of the user, so it throws runtime_error (exit
// 1) instead of BadInput.
Catalogue builtInCatalogue() {
  Catalogue catalogue = catalogueFromBytes(embeddedCatalogue());
  if (catalogue.count == 0) throw std::runtime_error("the program holds no catalogue");
  return catalogue;
}

// Valid numbers run from 0 to count-1: with 3 layouts, "5" gives "tableau 5 is not between 0 and
// 2".
int tableauNumber(const std::string& word, const Catalogue& catalogue) {
  const int t = number(word, "tableau");
  if (t < 0 || t >= catalogue.count) {
    throw BadInput{"tableau " + word + " is not between 0 and " +
                   std::to_string(catalogue.count - 1)};
  }
  return t;
}

std::vector<ClearingSequence> builtInCertificates() {
  std::string error;
  auto certificates = parseCertificates(embeddedCertificates(), &error);
  if (!certificates) throw std::runtime_error("clearing sequences: " + error);
  return std::move(*certificates);
}

// Writes the catalogue's raw bytes unchanged to standard output; a failed stream gives exit 1.
int catalogueDump(std::ostream& out) {
  const Catalogue catalogue = builtInCatalogue();
  out.write(reinterpret_cast<const char*>(catalogue.data.data()),
            static_cast<std::streamsize>(catalogue.data.size()));
  return out ? 0 : kFailed;
}

// The layout count is the byte size divided by kRecordSize, so trailing bytes short of a full
// record are not counted; any fault gives exit 1.
int catalogueVerify(std::ostream& out) {
  const std::vector<std::uint8_t> bytes = embeddedCatalogue();
  const std::vector<std::string> faults = verifyCatalogue(bytes, builtInCertificates());
  for (const std::string& f : faults) out << f << '\n';
  out << "catalogue: " << bytes.size() / kRecordSize << " layouts checked, " << faults.size()
      << (faults.size() == 1 ? " fault" : " faults") << '\n';
  return faults.empty() ? 0 : kFailed;
}

// Prints the layout's field one row per line with space-separated values; each byte is cast to int
// so it prints as a number, not a character.
int catalogueShow(const std::string& word, std::ostream& out) {
  const Catalogue catalogue = builtInCatalogue();
  const LayoutRecord record = layoutRecord(catalogue.data, tableauNumber(word, catalogue));
  for (int row = 0; row < kFieldRows; ++row) {
    for (int col = 0; col < kFieldColumns; ++col) {
      out << (col ? " " : "") << static_cast<int>(record[row * kFieldColumns + col]);
    }
    out << '\n';
  }
  return 0;
}

// Both cells are checked before standard input is read, so a bad cell is reported without
// consuming the board; the output is "0" for no path, or "1" followed by the two corner cells.
int path(const Args& args, std::istream& in, std::ostream& out) {
  requireArgs(args, 5, "path C1 R1 C2 R2 < board");
  const Cell first = gridCell(args[1], args[2]);
  const Cell second = gridCell(args[3], args[4]);
  const PathResult result = findPath(boardFrom(in), first, second);
  if (!result.found) {
    out << "0\n";
    return 0;
  }
  out << "1 ";
  printCell(out, result.corner1);
  out << ' ';
  printCell(out, result.corner2);
  out << '\n';
  return 0;
}

// Prints eight numbers on one line, the first cell, the second cell and the path's two corners, or
// "none" when the board offers no pair; the exit code is 0 either way.
int hint(const Args& args, std::istream& in, std::ostream& out) {
  requireArgs(args, 1, "hint < board");
  const std::optional<HintPair> pair = findHint(boardFrom(in));
  if (!pair) {
    out << "none\n";
    return 0;
  }
  const char* separator = "";
  for (const Cell c : {pair->first, pair->second, pair->path.corner1, pair->path.corner2}) {
    out << separator;
    printCell(out, c);
    separator = " ";
  }
  out << '\n';
  return 0;
}

// The search finds an order quickly for every shipped layout; the layout's own clearing
// sequence stands in should it ever give up.
int solve(const Args& args, std::ostream& out) {
  requireArgs(args, 2, "solve T");
  const Catalogue catalogue = builtInCatalogue();
  const int t = tableauNumber(args[1], catalogue);
  const Board board = decodeRecord(layoutRecord(catalogue.data, t));
  // The fallback is consulted only when the search gives up and t has an entry among the built-in
  // sequences.
  std::optional<ClearingSequence> moves = findClearing(board, kSolveBudget);
  if (!moves) {
    const std::vector<ClearingSequence> certificates = builtInCertificates();
    if (static_cast<std::size_t>(t) < certificates.size() &&
        !replayClearing(board, certificates[static_cast<std::size_t>(t)])) {
      moves = certificates[static_cast<std::size_t>(t)];
    }
  }
  if (!moves) throw std::runtime_error("no clearing order found for tableau " + args[1]);
  // One move per line, written as "col row col row" for the pair's two cells.
  for (const PairMove& m : *moves) {
    printCell(out, m.first);
    out << ' ';
    printCell(out, m.second);
    out << '\n';
  }
  return 0;
}

// A missing subcommand compares as "" and falls through to the usage message; in each branch the
// comma operator runs requireArgs first, so a wrong count throws before any output.
int catalogue(const Args& args, std::ostream& out) {
  const std::string sub = args.size() > 1 ? args[1] : "";
  if (sub == "dump") return requireArgs(args, 2, "catalogue dump"), catalogueDump(out);
  if (sub == "verify") return requireArgs(args, 2, "catalogue verify"), catalogueVerify(out);
  if (sub == "show") return requireArgs(args, 3, "catalogue show T"), catalogueShow(args[2], out);
  throw BadInput{"usage: kestrano-tool catalogue dump|verify|show T"};
}

// Dispatches on the first word; no words at all gives the general usage line, and an unknown word
// is named in the error.
int run(const Args& args, std::istream& in, std::ostream& out) {
  const std::string command = args.empty() ? "" : args[0];
  if (command == "catalogue") return catalogue(args, out);
  if (command == "path") return path(args, in, out);
  if (command == "hint") return hint(args, in, out);
  if (command == "solve") return solve(args, out);
  throw BadInput{command.empty() ? "usage: kestrano-tool catalogue|path|hint|solve ..."
                                 : "unknown command '" + command + "'"};
}

}  // namespace
}  // namespace kestrano::tool

// The argument list starts at argv+1, so the program name is left out and args[0] is the command.
int main(int argc, char** argv) {
  try {
    return kestrano::tool::run({argv + 1, argv + argc}, std::cin, std::cout);
  } catch (const kestrano::tool::BadInput& e) {
    std::cerr << "kestrano-tool: " << e.message << '\n';
    return kestrano::tool::kBadInput;
  } catch (const std::exception& e) {
    std::cerr << "kestrano-tool: " << e.what() << '\n';
    return kestrano::tool::kFailed;
  }
}
