// Effects and music through the sound control, and the player's silence.
#include "sound/Sound.h"

#include "files/Settings.h"
#include "game/AssetNames.h"
#include "game/Game.h"

namespace kestrano {

using platform::SoundControl;

const char* musicFileFor(int tableau) {
  // The extra + 3 and % 3 keep a negative tableau in 0..2: -1 gives (-1 + 3) % 3 = 2.
  switch (((tableau % 3) + 3) % 3) {
    case 1: return assets::kMusicTableau1;
    case 2: return assets::kMusicTableau2;
    default: return assets::kMusicTableau0;
  }
}

void playEffect(Game& game, const std::string& name) {
  game.sound.putCommand(SoundControl::kEndEffect);
  game.ws.doEvents();
  const std::string path = game.state.appFolder + name;
  // The file is handed over only when it differs, so replaying the same effect keeps the one
  // already set.
  if (game.sound.getEffectFile() != path) {
    game.sound.putEffectFile(path);
  }
  game.sound.putCommand(SoundControl::kPlayEffect);
}

void playMusic(Game& game) {
  const std::string path = game.state.appFolder + musicFileFor(game.state.currentTableau);
  // Tableaux sharing a music file (0 and 3, say) keep the music playing instead of restarting it.
  if (game.sound.getMusicFile() == path) {
    return;
  }
  game.sound.putCommand(SoundControl::kStopMusic);
  game.ws.doEvents();
  game.sound.putMusicFile(path);
  game.sound.putMusicLoops(true);
  game.sound.putCommand(SoundControl::kStartMusic);
}

void stopMusic(Game& game) {
  game.sound.putCommand(SoundControl::kStopMusic);
  game.ws.doEvents();
  // Clearing the music file makes the next playMusic see a different file and start again.
  game.sound.putMusicFile("");
}

void startSoundSettings(Game& game, const std::string& settingsFile, bool mute) {
  PlayerData& s = game.state;
  s.settingsFile = settingsFile;
  // Defaults first, so with no settings file (no home folder) the sounds start on.
  s.soundSettings = {};
  if (!settingsFile.empty()) {
    const SettingsRead read = readSettings(settingsFile);
    s.soundSettings = read.settings;
    game.tell(read.warnings);
  }
  // Mute reaches only the sound control; the settings kept for the player are left as read.
  game.sound.setMusicOn(s.soundSettings.music && !mute);
  game.sound.setEffectsOn(s.soundSettings.effects && !mute);
}

void switchMusic(Game& game) {
  // The new value comes from the control, not from the kept setting, so under mute the first
  // switch turns the sound on and keeps that as the setting.
  const bool on = !game.sound.musicOn();
  game.sound.setMusicOn(on);
  game.tell(keepSetting(game.state, &SoundSettings::music, on));
}

void switchEffects(Game& game) {
  const bool on = !game.sound.effectsOn();
  game.sound.setEffectsOn(on);
  game.tell(keepSetting(game.state, &SoundSettings::effects, on));
}

}  // namespace kestrano
