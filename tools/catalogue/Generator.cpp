// How the catalogue is made. Each layout's pairs are chosen first, by taking a full block and
// removing, one after another, a random pair of tiles that the path rule lets go at that moment;
// that order is the layout's clearing sequence. Faces are then given to the pairs: any face fits
// any pair, since the path rule looks only at which cells are occupied. Faces are drawn evenly,
// then nudged so that every face is used about as often as the others over the whole catalogue.
// Tableaux 0 and 240 are fixed layouts, written out below cell by cell; their sequences are found
// by search.
#include "tools/catalogue/Generator.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rules/Catalogue.h"
#include "rules/CatalogueTable.h"
#include "rules/PathSearch.h"
#include "rules/Rules.h"
#include "tools/catalogue/Random.h"

namespace kestrano::catalogue {
namespace {

constexpr int kPlaceholderFace = 1;
constexpr int kPeelAttempts = 50;
constexpr int kPairDraws = 2000;
constexpr std::size_t kSearchBudget = 1'000'000;
constexpr int kFaceCount = kLastFaceCode - kFirstFaceCode + 1;

struct FixedLayout {
  int tableau;
  int left;
  int top;
  int width;
  std::vector<std::uint8_t> cells;  // the block, row by row
};

const FixedLayout kFixedLayouts[] = {
    {0, 8, 3, 4, {108, 103, 97, 53, 78, 149, 86, 103, 108, 149, 97, 53, 78, 41, 86, 41}},
    {240, 7, 3, 6, {17, 198, 76,  125, 198, 11, 76, 21,  11, 73, 91,  148,
                    17, 98,  125, 98,  91,  5,  21, 198, 5,  73, 198, 148}},
};

struct Layout {
  std::vector<Cell> obstacles;
  ClearingSequence pairs;
  std::vector<int> faces;                 // one per pair
  std::vector<std::uint8_t> fixedRecord;  // set for the fixed layouts only
};

struct BlockArea {
  int left, top, width, height;
};

BlockArea blockOf(const LayoutShape& s) {
  return {1 + (kFieldColumns - s.width) / 2, 1 + (kFieldRows - s.height) / 2, s.width, s.height};
}

Cell halfTurn(Cell c) {
  return {kBoardColumns - 1 - c.col, kBoardRows - 1 - c.row};
}

// Obstacles come in groups of four mirrored both ways, or, for a half-turn-only layout, in pairs
// about the centre. A block of even sides has no cell on either mirror line.
std::vector<Cell> chooseObstacles(const LayoutShape& shape, const BlockArea& area, Random& rng) {
  std::vector<Cell> candidates;
  const int columns = shape.mirrored ? area.width / 2 : area.width;
  for (int r = area.top; r < area.top + area.height / 2; ++r) {
    for (int c = area.left; c < area.left + columns; ++c) candidates.push_back({c, r});
  }
  rng.shuffle(candidates);
  std::vector<Cell> obstacles;
  const int group = shape.mirrored ? 4 : 2;
  for (int i = 0; i < shape.obstacles / group; ++i) {
    const Cell c = candidates[static_cast<std::size_t>(i)];
    obstacles.push_back(c);
    obstacles.push_back(halfTurn(c));
    if (shape.mirrored) {
      obstacles.push_back({kBoardColumns - 1 - c.col, c.row});
      obstacles.push_back({c.col, kBoardRows - 1 - c.row});
    }
  }
  return obstacles;
}

// Removes random joinable pairs from the full block until it is empty; nullopt when it gets
// stuck, which only obstacles can cause: without them two tiles that are each the top one of
// their column always join through row 0.
std::optional<ClearingSequence> peel(const BlockArea& area, const std::vector<Cell>& obstacles,
                                     Random& rng) {
  Board board;
  std::vector<Cell> tiles;
  for (const Cell c : obstacles) board.at(c) = kObstacleCode;
  for (int r = area.top; r < area.top + area.height; ++r) {
    for (int c = area.left; c < area.left + area.width; ++c) {
      if (board(c, r) != kEmpty) continue;
      board(c, r) = kPlaceholderFace;
      tiles.push_back({c, r});
    }
  }
  ClearingSequence pairs;
  while (!tiles.empty()) {
    const int n = static_cast<int>(tiles.size());
    const auto joinable = [&](int i, int j) {
      return findPath(board, tiles[static_cast<std::size_t>(i)], tiles[static_cast<std::size_t>(j)])
          .found;
    };
    // Drawing pairs until one joins gives every joinable pair the same chance, so pairs spread
    // along the edges of the block instead of mostly lying side by side.
    std::optional<std::pair<int, int>> chosen;
    for (int tries = 0; tries < kPairDraws && !chosen; ++tries) {
      const int i = rng.below(n);
      const int j = (i + 1 + rng.below(n - 1)) % n;
      if (joinable(i, j)) chosen = {i, j};
    }
    if (!chosen) {
      std::vector<std::pair<int, int>> all;
      for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
          if (joinable(i, j)) all.push_back({i, j});
        }
      }
      if (!all.empty())
        chosen = all[static_cast<std::size_t>(rng.below(static_cast<int>(all.size())))];
    }
    if (!chosen) return std::nullopt;
    const auto [i, j] = *chosen;
    const Cell a = tiles[static_cast<std::size_t>(i)];
    const Cell b = tiles[static_cast<std::size_t>(j)];
    pairs.push_back({a, b});
    board.at(a) = kEmpty;
    board.at(b) = kEmpty;
    tiles.erase(tiles.begin() + std::max(i, j));
    tiles.erase(tiles.begin() + std::min(i, j));
  }
  return pairs;
}

std::optional<Layout> buildLayout(int tableau, Random& rng) {
  const LayoutShape shape = layoutShape(tableau);
  const BlockArea area = blockOf(shape);
  for (int attempt = 0; attempt < kPeelAttempts; ++attempt) {
    Layout layout;
    layout.obstacles = chooseObstacles(shape, area, rng);
    if (auto pairs = peel(area, layout.obstacles, rng)) {
      layout.pairs = std::move(*pairs);
      return layout;
    }
  }
  return std::nullopt;
}

std::optional<Layout> fixedLayout(const FixedLayout& fixed) {
  Layout layout;
  layout.fixedRecord.assign(kRecordSize, kEmpty);
  for (std::size_t i = 0; i < fixed.cells.size(); ++i) {
    const int index = static_cast<int>(i);
    const Cell c{fixed.left + index % fixed.width, fixed.top + index / fixed.width};
    layout.fixedRecord[static_cast<std::size_t>(recordIndex(c))] = fixed.cells[i];
  }
  const LayoutRecord record(layout.fixedRecord.data(), kRecordSize);
  auto pairs = findClearing(decodeRecord(record), kSearchBudget);
  if (!pairs) return std::nullopt;
  layout.pairs = std::move(*pairs);
  return layout;
}

using FaceUses = std::array<int, kLastFaceCode + 1>;

int randomFace(Random& rng) {
  return kFirstFaceCode + rng.below(kFaceCount);
}

// Every face in one record at most kMaxCopiesOfFace times.
bool roomFor(const Layout& layout, int face) {
  const auto pairsOfFace = std::count(layout.faces.begin(), layout.faces.end(), face);
  return 2 * (pairsOfFace + 1) <= kMaxCopiesOfFace;
}

void drawFaces(std::vector<Layout>& layouts, FaceUses& uses, Random& rng) {
  for (Layout& layout : layouts) {
    if (!layout.fixedRecord.empty()) {
      for (std::uint8_t v : layout.fixedRecord) {
        if (v >= kFirstFaceCode && v <= kLastFaceCode) ++uses[v];
      }
      continue;
    }
    for (std::size_t p = 0; p < layout.pairs.size(); ++p) {
      int face = randomFace(rng);
      while (!roomFor(layout, face)) face = randomFace(rng);
      layout.faces.push_back(face);
      uses[static_cast<std::size_t>(face)] += 2;
    }
  }
}

// Moves one pair from face `from` to face `to` in a random layout that has room for it.
bool movePair(std::vector<Layout>& layouts, int from, int to, FaceUses& uses, Random& rng) {
  const int n = static_cast<int>(layouts.size());
  const int start = rng.below(n);
  for (int i = 0; i < n; ++i) {
    Layout& layout = layouts[static_cast<std::size_t>((start + i) % n)];
    const auto it = std::find(layout.faces.begin(), layout.faces.end(), from);
    if (it == layout.faces.end() || !roomFor(layout, to)) continue;
    *it = to;
    uses[static_cast<std::size_t>(from)] -= 2;
    uses[static_cast<std::size_t>(to)] += 2;
    return true;
  }
  return false;
}

// Brings every face within kMinFaceUses..kMaxFaceUses by moving pairs from the most used face to
// the least used one while either bound is broken.
bool balanceFaces(std::vector<Layout>& layouts, FaceUses& uses, Random& rng) {
  for (;;) {
    const auto first = uses.begin() + kFirstFaceCode;
    const int most = static_cast<int>(std::max_element(first, uses.end()) - uses.begin());
    const int least = static_cast<int>(std::min_element(first, uses.end()) - uses.begin());
    if (uses[static_cast<std::size_t>(most)] <= kMaxFaceUses &&
        uses[static_cast<std::size_t>(least)] >= kMinFaceUses) {
      return true;
    }
    if (!movePair(layouts, most, least, uses, rng)) return false;
  }
}

std::vector<std::uint8_t> recordOf(const Layout& layout) {
  if (!layout.fixedRecord.empty()) return layout.fixedRecord;
  std::vector<std::uint8_t> record(kRecordSize, kEmpty);
  const auto put = [&record](Cell c, int value) {
    record[static_cast<std::size_t>(recordIndex(c))] = static_cast<std::uint8_t>(value);
  };
  for (const Cell c : layout.obstacles) put(c, kObstacleCode);
  for (std::size_t p = 0; p < layout.pairs.size(); ++p) {
    put(layout.pairs[p].first, layout.faces[p]);
    put(layout.pairs[p].second, layout.faces[p]);
  }
  return record;
}

}  // namespace

GeneratedCatalogue generateCatalogue(std::uint64_t seed) {
  Random rng(seed);
  std::vector<Layout> layouts;
  for (int t = 0; t < kTableauCount; ++t) {
    const auto fixed = std::find_if(std::begin(kFixedLayouts), std::end(kFixedLayouts),
                                    [t](const FixedLayout& f) { return f.tableau == t; });
    std::optional<Layout> layout =
        fixed != std::end(kFixedLayouts) ? fixedLayout(*fixed) : buildLayout(t, rng);
    if (!layout) return {};
    layouts.push_back(std::move(*layout));
  }
  FaceUses uses{};
  drawFaces(layouts, uses, rng);
  if (!balanceFaces(layouts, uses, rng)) return {};

  GeneratedCatalogue result;
  for (const Layout& layout : layouts) {
    const std::vector<std::uint8_t> record = recordOf(layout);
    result.bytes.insert(result.bytes.end(), record.begin(), record.end());
    result.certificates.push_back(layout.pairs);
  }
  return result;
}

}  // namespace kestrano::catalogue
