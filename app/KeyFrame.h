// The board played with the keys: the arrows move a frame over the field's cells, and Space or
// Enter clicks the cell under it, by the very road of the mouse (the playing area's press, then
// its release), with its sounds and its refusals.
//
// The first arrow shows the frame on the picked tile, or on the field's top-left cell when none
// is picked; once shown, each arrow moves it one cell and it stops at the field's edges. A press
// of the mouse on the board hides it, and the next arrow brings it back where it was. It shows
// only while the tableau can be played: never during a deal, a pause, a dialog, the path or hint
// animation, or the victory, and a new tableau starts without it.
#pragma once

namespace kestrano {

struct Game;

// An arrow key: (dc, dr) is the step, one of the four unit steps.
void moveKeyFrame(Game& game, int dc, int dr);

// Space or Enter: a click (left button) in the middle of the framed cell; nothing while the frame
// is not shown. Lets pending events run.
void clickUnderKeyFrame(Game& game);

// Shows the frame again where it was when the player plays with the keys and the tableau can be
// played now (after a key's command: a removal, a hint, a dialog answered).
void keyFrameFollowsPlay(Game& game);

// The mouse (not a key) was pressed on the board: the frame hides until the next arrow.
void mouseOnBoard(Game& game);

// A tableau is dealt: the frame hides and forgets its cell.
void forgetKeyFrame(Game& game);

}  // namespace kestrano
