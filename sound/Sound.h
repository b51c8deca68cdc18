// The three sound helpers the whole game uses: an effect once, the music of the tableau in play
// (looping), and silence. They drive the sound control exactly as it expects, letting pending
// window events run between stopping a sound and changing its file.
#pragma once

#include <string>

namespace kestrano {

struct Game;

// Plays the effect file `name` ("ks32b07.dat") from the program's folder; returns at once.
// Lets pending events run.
void playEffect(Game& game, const std::string& name);
// Starts the music of currentTableau unless that very file is already set. Lets pending events run.
void playMusic(Game& game);
// Stops the music and forgets its file, so the next playMusic starts from the beginning.
// Lets pending events run.
void stopMusic(Game& game);

// The music file for a tableau number.
const char* musicFileFor(int tableau);

}  // namespace kestrano
