// Checking every record of the catalogue and the catalogue as a whole.
#include "rules/CatalogueCheck.h"

#include <array>

#include "rules/Catalogue.h"
#include "rules/CatalogueTable.h"
#include "rules/Rules.h"

namespace kestrano {
namespace {

// Bounding box of the non-empty field cells, started inverted so the first cell sets all four
// sides; field columns start at 1, so right stays 0 only when no cell was seen.
struct Block {
  int left = kFieldColumns + 1, right = 0, top = kFieldRows + 1, bottom = 0;
  bool empty() const { return right == 0; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// Any non-empty code widens the box, obstacles included.
Block occupiedBlock(LayoutRecord record) {
  Block b;
  for (int k = 0; k < kRecordSize; ++k) {
    if (record[k] == kEmpty) continue;
    const Cell c = recordCell(k);
    b.left = std::min(b.left, c.col);
    b.right = std::max(b.right, c.col);
    b.top = std::min(b.top, c.row);
    b.bottom = std::max(b.bottom, c.row);
  }
  return b;
}

bool isObstacleAt(LayoutRecord record, int col, int row) {
  return record[recordIndex({col, row})] == kObstacleCode;
}

// The empty case returns at once, since its inverted box would give a negative width; each later
// check adds its own fault, so one record can report several.
void checkBlock(LayoutRecord record, const LayoutShape& shape, std::vector<std::string>& faults) {
  const Block b = occupiedBlock(record);
  if (b.empty()) {
    faults.push_back("the layout is empty");
    return;
  }
  if (b.width() != shape.width || b.height() != shape.height) {
    faults.push_back("block is " + std::to_string(b.width()) + " x " + std::to_string(b.height()) +
                     ", expected " + std::to_string(shape.width) + " x " +
                     std::to_string(shape.height));
  }
  // Centred means equal margins on both sides: a block of width 6 in the 18 columns spans 7..12,
  // leaving 6 columns on the left (7 - 1) and 6 on the right (18 - 12).
  if (b.left - 1 != kFieldColumns - b.right || b.top - 1 != kFieldRows - b.bottom) {
    faults.push_back("block is not centred in the field");
  }
  // Each empty cell inside the box is its own fault.
  for (int row = b.top; row <= b.bottom; ++row) {
    for (int col = b.left; col <= b.right; ++col) {
      if (record[recordIndex({col, row})] == kEmpty) {
        faults.push_back("empty cell " + std::to_string(col) + " " + std::to_string(row) +
                         " inside the block");
      }
    }
  }
}

void checkObstacles(LayoutRecord record, const LayoutShape& shape,
                    std::vector<std::string>& faults) {
  int count = 0;
  bool halfTurn = true;
  bool mirrored = true;
  for (int k = 0; k < kRecordSize; ++k) {
    if (record[k] != kObstacleCode) continue;
    ++count;
    const Cell c = recordCell(k);
    // Mirrors are taken on the 20 by 10 board: an obstacle at (3, 2) needs one at (16, 7) for a
    // half-turn, plus (16, 2) and (3, 7) to be mirrored.
    const int mirrorCol = kBoardColumns - 1 - c.col;
    const int mirrorRow = kBoardRows - 1 - c.row;
    halfTurn = halfTurn && isObstacleAt(record, mirrorCol, mirrorRow);
    mirrored = mirrored && isObstacleAt(record, mirrorCol, c.row) &&
               isObstacleAt(record, c.col, mirrorRow);
  }
  if (count != shape.obstacles) {
    faults.push_back(std::to_string(count) + " obstacles, expected " +
                     std::to_string(shape.obstacles));
  }
  // With no obstacles both flags stay true, so the symmetry checks are skipped rather than read as
  // mirrored.
  if (count == 0) return;
  if (!halfTurn) faults.push_back("obstacles are not symmetric under a half-turn");
  if (shape.mirrored && !mirrored) faults.push_back("obstacles are not mirrored both ways");
  // A table entry with mirrored false requires the obstacles not to be mirrored both ways.
  if (!shape.mirrored && mirrored)
    faults.push_back("obstacles are mirrored, expected half-turn only");
}

// Counts every byte value in one pass; 0 (empty) and the obstacle code are skipped, and each other
// value gets at most one fault, the first of: out of the face range, an odd count, more than 10
// copies.
void checkFaces(LayoutRecord record, std::vector<std::string>& faults) {
  std::array<int, 256> copies{};
  for (std::uint8_t v : record) ++copies[v];
  for (int v = 1; v < 256; ++v) {
    if (copies[v] == 0 || v == kObstacleCode) continue;
    const std::string face = "code " + std::to_string(v);
    if (v > kLastFaceCode) {
      faults.push_back(face + " is neither a face nor an obstacle");
    } else if (copies[v] % 2 != 0) {
      faults.push_back(face + " occurs an odd number of times (" + std::to_string(copies[v]) + ")");
    } else if (copies[v] > kMaxCopiesOfFace) {
      faults.push_back(face + " occurs " + std::to_string(copies[v]) + " times");
    }
  }
}

}  // namespace

std::vector<std::string> checkRecord(std::span<const std::uint8_t> record, int tableau) {
  std::vector<std::string> faults;
  // The record must hold at least 144 bytes; faults come out in the order faces, obstacles, block.
  const LayoutRecord r = record.first<kRecordSize>();
  const LayoutShape shape = layoutShape(tableau);
  checkFaces(r, faults);
  checkObstacles(r, shape, faults);
  checkBlock(r, shape, faults);
  return faults;
}

std::vector<std::string> verifyCatalogue(std::span<const std::uint8_t> catalogue,
                                         const std::vector<ClearingSequence>& certificates) {
  std::vector<std::string> faults;
  const std::size_t expectedSize = static_cast<std::size_t>(kTableauCount) * kRecordSize;
  if (catalogue.size() != expectedSize) {
    faults.push_back("catalogue holds " + std::to_string(catalogue.size()) + " bytes, expected " +
                     std::to_string(expectedSize));
  }
  // The size fault does not stop the check: only whole records are read, up to kTableauCount, so a
  // 300-byte catalogue checks tableaux 0 and 1.
  const int layouts =
      std::min<int>(kTableauCount, static_cast<int>(catalogue.size() / kRecordSize));
  std::array<int, kLastFaceCode + 1> uses{};
  for (int t = 0; t < layouts; ++t) {
    const LayoutRecord record = layoutRecord(catalogue, t);
    const std::string prefix = "tableau " + std::to_string(t) + ": ";
    for (const std::string& f : checkRecord(record, t)) faults.push_back(prefix + f);
    for (std::uint8_t v : record) {
      if (v >= kFirstFaceCode && v <= kLastFaceCode) ++uses[v];
    }
    const std::size_t index = static_cast<std::size_t>(t);
    // A tableau past the end of the certificates, or with an empty sequence, counts as having
    // none; otherwise the sequence is replayed on the record's decoded board.
    if (index >= certificates.size() || certificates[index].empty()) {
      faults.push_back(prefix + "no clearing sequence");
    } else if (const auto fault = replayClearing(decodeRecord(record), certificates[index])) {
      faults.push_back(prefix + "clearing sequence fails: " + *fault);
    }
  }
  // The spread is judged over the records actually checked, so a short catalogue also reports
  // faces used fewer than 158 times.
  for (int v = kFirstFaceCode; v <= kLastFaceCode; ++v) {
    if (uses[v] < kMinFaceUses || uses[v] > kMaxFaceUses) {
      faults.push_back("face " + std::to_string(v) + " is used " + std::to_string(uses[v]) +
                       " times over the catalogue, expected " + std::to_string(kMinFaceUses) +
                       " to " + std::to_string(kMaxFaceUses));
    }
  }
  return faults;
}

}  // namespace kestrano
