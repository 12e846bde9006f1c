/*
 * Turns the adapter name in each game profile into a descriptor the frontend can call. A name is
 * compared with the built-in adapter first; otherwise it becomes a library path, the library is
 * loaded, its entry function is called and the API version is checked. Each failure leaves its
 * reason in the caller's buffer, which the loop over the profiles prints before it goes on to the
 * next.
 */
#include "fe_adapter_bind.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_platform.h"

namespace {

// An error message into the caller's buffer, cut when the path makes it longer.
__attribute__((format(printf, 3, 4))) void error_text(char* err, size_t cap, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(err, cap, format, args);
    va_end(args);
}

}  // namespace

void fe_adapter_library_path(const char* name, char* out, size_t cap) {
    if (fe_plat_path_is_absolute(name))
        std::snprintf(out, cap, "%s", name);
    else
        std::snprintf(out, cap, "%s/adapters/%s", fe_assets_dir(), name);
}

const AdapterDescriptor* fe_adapter_bind(const AdapterDescriptor* builtin, const char* name,
                                         char* err, size_t cap) {
    // A match returns before any path is built, so the built-in adapter wins over a library of the
    // same name. err stays unwritten on success.
    if (builtin && builtin->id && std::strcmp(name, builtin->id) == 0) return builtin;
    char path[900];
    fe_adapter_library_path(name, path, sizeof path);
    void* library = SDL_LoadObject(path);
    if (!library) {
        error_text(err, cap, "cannot load adapter %s (%s)", path, SDL_GetError());
        return nullptr;
    }
    auto entry = reinterpret_cast<FeAdapterEntryFn>(SDL_LoadFunction(library, FE_ADAPTER_ENTRY));
    if (!entry) {
        error_text(err, cap, "%s has no %s", path, FE_ADAPTER_ENTRY);
        SDL_UnloadObject(library);
        return nullptr;
    }
    // The descriptor may lie inside the library, so its version is read before the unload and d
    // must not be used after it.
    const AdapterDescriptor* d = entry();
    if (!d || d->api_version != FE_ADAPTER_API_VERSION) {
        error_text(err, cap, "%s: incompatible adapter API version", path);
        SDL_UnloadObject(library);
        return nullptr;
    }
    // A bound library stays loaded for the life of the program: the descriptor and
    // everything it points to live in it.
    return d;
}

int fe_bind_adapters(FeContext* ctx, const AdapterDescriptor* builtin) {
    int bound = 0;
    for (int i = 0; i < ctx->profile_count; ++i) {
        char err[FE_ADAPTER_ERROR_CAP];
        // Slot i belongs to profile i and is set to null on failure, so later code must test it.
        ctx->adapters[i] = fe_adapter_bind(builtin, ctx->profiles[i].adapter, err, sizeof err);
        if (ctx->adapters[i])
            bound += 1;
        else
            std::fprintf(stderr, "profile %s: %s\n", ctx->profiles[i].game_id, err);
    }
    return bound;
}
