// The three folders every frontend file lives in: configuration (settings, user
// profiles and themes), data (save states, save data, screenshots) and assets (the
// shipped profiles, themes and adapter libraries). Each is resolved once and then kept
// for the life of the program; paths use "/" and have no trailing separator.
#pragma once

constexpr int FE_DIR_CAP = 512;

const char* fe_config_dir();
const char* fe_data_dir();
const char* fe_assets_dir();

// Resolve and store the folder now (the configuration folder is also created).
void fe_find_config_dir();
void fe_find_assets_dir();

// Creates every folder along path ("/" or "\\" separated); the result of creating the
// full path (0 when it was created, nonzero when it failed or already existed).
int fe_make_dirs(const char* path);

// Forgets the three resolved folders so the next lookup resolves them again from the
// environment. Only for tests that change the environment.
void fe_dirs_forget();
