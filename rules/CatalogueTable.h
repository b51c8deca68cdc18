// What each tableau of the catalogue must be: its block size, its obstacles and their symmetry,
// and the rules every record keeps. The catalogue grows from small blocks to large ones, with the
// obstacle layouts between the two series.
#pragma once

namespace kestrano {

struct LayoutShape {
  int width = 0;   // columns of the occupied block, centred in the field
  int height = 0;  // rows of the block, centred in the field
  int obstacles = 0;
  // Obstacles mirrored left-right and top-bottom, not only under a half-turn.
  bool mirrored = true;
};

inline constexpr int kFirstFaceCode = 1;
inline constexpr int kLastFaceCode = 157;
inline constexpr int kMaxCopiesOfFace = 10;  // in one record
inline constexpr int kMinFaceUses = 158;     // over the whole catalogue, for every face
inline constexpr int kMaxFaceUses = 272;

// Tableaux 0..399.
LayoutShape layoutShape(int tableau);

}  // namespace kestrano
