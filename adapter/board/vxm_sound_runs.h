// Decoded ADPCM runs: a sound the game plays again (every shot, every explosion, the
// attract loop's music) decodes into the same signal and step at every nibble, since the
// decoder's next state depends only on its state and the ROM's next nibble. The chip
// keeps what it decoded, from each state it started at, and a later stretch that starts
// at a position and state a run holds takes its samples and end state from there instead
// of decoding them again. A run is compared with the ROM's bytes before a voice takes it
// up, so a ROM that changed since (a test's, a new set's) is decoded afresh. It is a
// shortcut of the one switch VXM_NO_SHORTCUTS (vxm_one_step.h), which the board does not
// read itself: the adapter hands it over when a run starts and at every frame end
// (vxm_snd_runs_allow), and adds the stretches taken from runs to the one count of
// passes made in one step (vxm_snd_runs_take_passes).
#pragma once
#include <cstdint>

// The `count` samples that decoding gives from nibble position `from` with the decoder's
// signal and step at *signal and *step, into `out`, and the state after them back in
// *signal and *step, as adpcm decoding would give them, for voice `voice`; false with
// nothing done where the runs are not allowed or have no room (the caller decodes).
bool vxm_snd_runs_decode(int voice, int32_t from, int32_t* signal, int32_t* step, int32_t count, int16_t* out);
// A key on: the voice looks its run up again, with the bytes compared.
void vxm_snd_runs_voice_keyed(int voice);
// Every run forgotten (the chip's reset).
void vxm_snd_runs_clear();
// Whether stretches may be taken from runs: the shortcuts' switch, off until the adapter
// allows them (the chip's reset turns them off).
void vxm_snd_runs_allow(bool on);
// The stretches taken from runs since the last call.
uint64_t vxm_snd_runs_take_passes();
// The decoder states the runs hold, for tests.
uint64_t vxm_snd_runs_states();
