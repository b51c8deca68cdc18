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

// The player's sound settings from `settingsFile` (both on when it is missing, unreadable or
// damaged; none is read when the path is empty), heard as they say, or nothing at all for this
// run with `mute`, the file left as it is. Before the start-up music, so that a silent game opens
// no sound device.
void startSoundSettings(Game& game, const std::string& settingsFile, bool mute);
// M and S on the main window: the music, or the sound effects, off when heard and on again when
// not; the choice is written to the settings file at once, the other setting kept as it was.
// Music turned on is the music the game plays at that moment, if any.
void switchMusic(Game& game);
void switchEffects(Game& game);

// The music file for a tableau number.
const char* musicFileFor(int tableau);

}  // namespace kestrano
