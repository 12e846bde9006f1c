// Files the program could not write. Each failure is told on standard error with the
// file and the cause; the first failure of each kind is also kept for a toast, so a
// player with a window sees it once instead of at every later try.
#pragma once

enum FeWriteKind { FE_WRITE_SETTINGS, FE_WRITE_AUTOSAVE, FE_WRITE_KINDS };

// One line "could not write <path>: <cause>" on standard error; the kind's notice is
// raised unless it was raised before in this run.
void fe_write_failed(int kind, const char* path, const char* cause);
// 1 exactly once after the first failure of the kind.
int fe_write_notice_take(int kind);
// Forgets every notice (for tests).
void fe_write_report_reset();
