// The instruments of the game's music and effects, as voice settings.
#pragma once

#include "Voice.h"

namespace kestrano::sounds::instruments {

Voice harp();      // a plucked string, warm and short
Voice bell();      // a soft glass bell with a low hum
Voice mallet();    // a wooden bar struck with a soft mallet
Voice flute();     // a breathy held tone with a late, gentle vibrato
Voice pad();       // a slow, wide string-like bed for the harmony
Voice bass();      // a round low tone
Voice celesta();   // small bright bells for arpeggios
Voice woodTick();  // a short wooden knock for the pick effect
Voice buzz();      // a muted reed tone with odd harmonics, for the refusal

}  // namespace kestrano::sounds::instruments
