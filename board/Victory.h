// The closing animation of a party: the word VICTOIRE flipping on eight tiles, settling upright,
// with its sounds and music, then a pause before the playing area goes.
#pragma once

namespace kestrano {

struct Game;

inline constexpr int kVictoryPasses = 11;
inline constexpr int kVictoryFlipPauseMs = 50;
inline constexpr int kVictorySettlePauseMs = 250;
inline constexpr int kVictoryWaitMs = 6000;  // handled events meanwhile; it ends just after

// Touches no game state. Shows the playing area at the start and hides it at the end; the word
// stays in its picture. The music of the current tableau is left playing. Lets pending events run.
void showVictory(Game& game);

}  // namespace kestrano
