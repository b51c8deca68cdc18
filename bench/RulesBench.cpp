// How fast the rules answer: the path search over many pairs of a full layout, the hint on a full
// layout whose only removable pair is met late in the scan, and the check of the whole catalogue.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "rules/Catalogue.h"
#include "rules/CatalogueCheck.h"
#include "rules/Certificates.h"
#include "rules/HintSearch.h"
#include "rules/PathSearch.h"
#include "rules/Rules.h"

namespace kestrano {
namespace {

constexpr int kFullLayout = 350;  // an 18 by 8 block

Board fullLayout() {
  const std::vector<std::uint8_t> data = embeddedCatalogue();
  return decodeRecord(layoutRecord(data, kFullLayout));
}

// Pairs of field cells of a full block, half of them joinable (along the edges, or neighbours)
// and half not, taken evenly from all the unjoinable pairs.
void BM_FindPathFullLayout(benchmark::State& state) {
  const Board board = fullLayout();
  std::vector<std::pair<Cell, Cell>> joinable;
  std::vector<std::pair<Cell, Cell>> unjoinable;
  for (int a = 0; a < kRecordSize; ++a) {
    for (int b = a + 1; b < kRecordSize; ++b) {
      const std::pair<Cell, Cell> p{recordCell(a), recordCell(b)};
      (findPath(board, p.first, p.second).found ? joinable : unjoinable).push_back(p);
    }
  }
  std::vector<std::pair<Cell, Cell>> pairs;
  const std::size_t stride = unjoinable.size() / joinable.size();
  for (std::size_t i = 0; i < joinable.size(); ++i) {
    pairs.push_back(joinable[i]);
    pairs.push_back(unjoinable[i * stride]);
  }
  std::size_t i = 0;
  std::int64_t joined = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i];
    const PathResult r = findPath(board, a, b);
    benchmark::DoNotOptimize(r);
    joined += r.found;
    i = i + 1 == pairs.size() ? 0 : i + 1;
  }
  state.counters["joinable"] =
      benchmark::Counter(static_cast<double>(joined) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindPathFullLayout);

// A full block where every face makes one pair that cannot be joined, except the two last cells
// of the bottom row: the hint tries every earlier tile's partner before it finds them. A cell
// away from the edges of a full block has only occupied neighbours, so it joins nothing but a
// neighbour: each edge cell is given such an inner cell far from it, and the inner cells left
// over pair with inner cells a few rows away.
Board lateHintBoard() {
  Board board;
  std::vector<Cell> edge;
  std::vector<Cell> inner;
  for (int k = 0; k < kRecordSize - 2; ++k) {
    const Cell c = recordCell(k);
    const bool onEdge = c.row == 1 || c.row == kFieldRows || c.col == 1 || c.col == kFieldColumns;
    (onEdge ? edge : inner).push_back(c);
  }
  int face = 1;
  const auto pair = [&](Cell a, Cell b) { board.at(a) = board.at(b) = face++; };
  // Edge cells take inner cells from the end of the list, far from the top edge, and the
  // bottom edge cells, which come last, take the inner cells of the top rows.
  std::size_t next = inner.size();
  for (const Cell c : edge) pair(c, inner[--next]);
  const std::size_t half = next / 2;
  for (std::size_t i = 0; i < half; ++i) pair(inner[i], inner[i + half]);
  pair({kFieldColumns - 1, kFieldRows}, {kFieldColumns, kFieldRows});
  return board;
}

void BM_HintLateInTheScan(benchmark::State& state) {
  const Board board = lateHintBoard();
  const std::optional<HintPair> expected = findHint(board);
  if (!expected || expected->first != Cell{kFieldColumns - 1, kFieldRows}) {
    state.SkipWithError("the board does not hold its removable pair at the end");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(findHint(board));
}
BENCHMARK(BM_HintLateInTheScan);

void BM_CatalogueVerify(benchmark::State& state) {
  std::ifstream in(KESTRANO_SOURCE_DIR "/assets/catalogue/certificates.txt", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<ClearingSequence> certificates =
      parseCertificates(text, nullptr).value_or(std::vector<ClearingSequence>{});
  const std::vector<std::uint8_t> data = embeddedCatalogue();
  for (auto _ : state) {
    const std::vector<std::string> faults = verifyCatalogue(data, certificates);
    if (!faults.empty()) state.SkipWithError(faults.front().c_str());
  }
  state.SetLabel("400 layouts");
}
BENCHMARK(BM_CatalogueVerify)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrano
