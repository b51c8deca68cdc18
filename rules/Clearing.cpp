// Replaying and searching clearing sequences.
#include "rules/Clearing.h"

#include <array>
#include <bitset>
#include <unordered_set>

#include "rules/PathSearch.h"
#include "rules/Rules.h"

namespace kestrano {
namespace {

std::string cellText(Cell c) {
  return std::to_string(c.col) + " " + std::to_string(c.row);
}

using Remaining = std::bitset<kRecordSize>;

// Bit k is set when the field cell of record index k holds a removable tile; empties and obstacles
// stay clear.
Remaining remainingTiles(const Board& board) {
  Remaining tiles;
  for (int k = 0; k < kRecordSize; ++k) {
    if (isTile(board.at(recordCell(k)))) tiles.set(static_cast<std::size_t>(k));
  }
  return tiles;
}

// Depth-first search state; moves holds the current path from the start position and is the answer
// once clear succeeds.
struct Search {
  std::unordered_set<Remaining> seen;
  std::size_t budget = 0;
  std::size_t nodes = 0;
  ClearingSequence moves;
  std::array<int, 256> copiesLeft{};  // tiles left of each face

  // The code is read before the cells are emptied. On failure the board, counts and path are
  // restored exactly, so the caller's loop goes on from the same position.
  bool tryMove(Board& board, const Remaining& tiles, int a, int b) {
    const Cell ca = recordCell(a);
    const Cell cb = recordCell(b);
    const std::int32_t code = board.at(ca);
    board.at(ca) = kEmpty;
    board.at(cb) = kEmpty;
    copiesLeft[static_cast<std::size_t>(code)] -= 2;
    moves.push_back({ca, cb});
    Remaining next = tiles;
    next.reset(static_cast<std::size_t>(a));
    next.reset(static_cast<std::size_t>(b));
    if (clear(board, next)) return true;
    moves.pop_back();
    copiesLeft[static_cast<std::size_t>(code)] += 2;
    board.at(ca) = code;
    board.at(cb) = code;
    return false;
  }

  bool clear(Board& board, const Remaining& tiles) {
    if (tiles.none()) return true;
    // The board is fully fixed by which tiles remain, so a set seen before can only fail again; a
    // repeat still spends one node of the budget.
    if (++nodes > budget || !seen.insert(tiles).second) return false;
    // The last two tiles of a face must go together; taking them as soon as they can go only
    // empties cells sooner, which never closes a path, so no other move needs trying here.
    for (int a = 0; a < kRecordSize; ++a) {
      if (!tiles.test(static_cast<std::size_t>(a))) continue;
      const std::int32_t code = board.at(recordCell(a));
      // A count of 2 means the other tile of this face is the only match; scanning from a + 1
      // finds it, since a lower partner would already have been met as a.
      if (copiesLeft[static_cast<std::size_t>(code)] != 2) continue;
      for (int b = a + 1; b < kRecordSize; ++b) {
        if (board.at(recordCell(b)) != code) continue;
        // The forced move's result is returned as is; if it fails, no other move from this
        // position is tried. Without a path the inner loop stops, as no other partner exists.
        if (findPath(board, recordCell(a), recordCell(b)).found) return tryMove(board, tiles, a, b);
        break;
      }
    }
    for (int a = 0; a < kRecordSize; ++a) {
      if (!tiles.test(static_cast<std::size_t>(a))) continue;
      const Cell ca = recordCell(a);
      const std::int32_t code = board.at(ca);
      for (int b = a + 1; b < kRecordSize; ++b) {
        const Cell cb = recordCell(b);
        if (board.at(cb) != code || !findPath(board, ca, cb).found) continue;
        if (tryMove(board, tiles, a, b)) return true;
        // Once the budget is spent, the remaining sibling moves are not tried.
        if (nodes > budget) return false;
      }
    }
    return false;
  }
};

}  // namespace

// The board is taken by value, so the caller's board stays as it was.
std::optional<std::string> replayClearing(Board board, const ClearingSequence& moves) {
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PairMove& m = moves[i];
    const std::string where = "pair " + std::to_string(i + 1) + " (" + cellText(m.first) + " - " +
                              cellText(m.second) + ")";
    if (!isFieldCell(m.first.col, m.first.row) || !isFieldCell(m.second.col, m.second.row)) {
      return where + ": not a field cell";
    }
    if (m.first == m.second) return where + ": the same cell twice";
    const std::int32_t code = board.at(m.first);
    if (!isTile(code)) return where + ": no tile to remove";
    if (board.at(m.second) != code) return where + ": the two tiles differ";
    if (!findPath(board, m.first, m.second).found) return where + ": no path joins them";
    board.at(m.first) = kEmpty;
    board.at(m.second) = kEmpty;
  }
  // Pairs that all go but leave tiles behind still fail.
  if (!boardCleared(board)) return std::string("tiles are left after the last pair");
  return std::nullopt;
}

// A board with no tiles yields an empty sequence, not nullopt; a budget of 0 fails on any board
// with tiles.
std::optional<ClearingSequence> findClearing(const Board& board, std::size_t nodeBudget) {
  Search search;
  search.budget = nodeBudget;
  Board work = board;
  for (int k = 0; k < kRecordSize; ++k) {
    const std::int32_t code = work.at(recordCell(k));
    if (isTile(code)) ++search.copiesLeft[static_cast<std::size_t>(code)];
  }
  if (!search.clear(work, remainingTiles(work))) return std::nullopt;
  return search.moves;
}

}  // namespace kestrano
