/*
 * Holds the one hook table by value, so the caller's may go.
 */
#include "fe_savestate_hooks.h"

namespace {

SaveStateHooks hooks;

}  // namespace

void fe_savestate_set_hooks(const SaveStateHooks* h) { hooks = h ? *h : SaveStateHooks{}; }

const SaveStateHooks* fe_savestate_hooks() { return &hooks; }
