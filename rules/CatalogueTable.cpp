// The catalogue's table of block sizes and obstacles, tableau by tableau.
#include "rules/CatalogueTable.h"

namespace kestrano {
namespace {

constexpr int kSeriesLength = 10;
constexpr int kFirstObstacleLayout = 240;
constexpr int kFirstLargeLayout = 253;

// Tableaux 0..239: ten layouts of each block, widths 4..18 and for each width heights 4, 6, 8.
constexpr int kSmallHeights[] = {4, 6, 8};

constexpr LayoutShape kObstacleLayouts[] = {
    {6, 4, 4, true},  {6, 6, 4, true},   {6, 8, 4, true},   {8, 4, 4, true},  {8, 6, 6, false},
    {8, 8, 8, true},  {10, 8, 8, true},  {10, 8, 8, true},  {12, 6, 8, true}, {12, 6, 12, true},
    {14, 6, 8, true}, {14, 8, 12, true}, {14, 8, 12, true},
};

struct LargeSeries {
  int first;
  LayoutShape shape;
};

constexpr LargeSeries kLargeSeries[] = {
    {253, {16, 6, 0, true}},
    {300, {18, 6, 0, true}},
    {350, {18, 8, 0, true}},
};

}  // namespace

LayoutShape layoutShape(int tableau) {
  if (tableau < kFirstObstacleLayout) {
    const int series = tableau / kSeriesLength;
    return {4 + 2 * (series / 3), kSmallHeights[series % 3], 0, true};
  }
  if (tableau < kFirstLargeLayout) return kObstacleLayouts[tableau - kFirstObstacleLayout];
  LayoutShape shape = kLargeSeries[0].shape;
  for (const LargeSeries& s : kLargeSeries) {
    if (tableau >= s.first) shape = s.shape;
  }
  return shape;
}

}  // namespace kestrano
