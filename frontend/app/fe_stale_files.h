// Temporary files that a killed program left behind: every file the program replaces
// is written as "<name>.tmp" first, and a kill in the middle of a save leaves that
// file until the next save under the same name.
#pragma once

struct FeContext;

// Removes the program's own temporary files of the known games: the save-state slots,
// the games' save data ("nvram.bin.tmp"), the games' settings and "frontend.json.tmp".
// Only regular files of exactly these names go; nothing else is looked at.
void fe_remove_stale_temporaries(const FeContext* ctx);
