#include "fe_adapter_bind.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "fe_context.h"
#include "fe_dirs.h"

void fe_adapter_library_path(const char* name, char* out, size_t cap) {
    if (name[0] == '/')
        std::snprintf(out, cap, "%s", name);
    else
        std::snprintf(out, cap, "%s/adapters/%s", fe_assets_dir(), name);
}

const AdapterDescriptor* fe_adapter_bind(const AdapterDescriptor* builtin, const char* name,
                                         char* err, size_t cap) {
    if (builtin && builtin->id && std::strcmp(name, builtin->id) == 0) return builtin;
    char path[900];
    fe_adapter_library_path(name, path, sizeof path);
    void* library = SDL_LoadObject(path);
    if (!library) {
        std::snprintf(err, cap, "cannot load adapter %s (%s)", path, SDL_GetError());
        return nullptr;
    }
    auto entry = reinterpret_cast<FeAdapterEntryFn>(SDL_LoadFunction(library, FE_ADAPTER_ENTRY));
    if (!entry) {
        std::snprintf(err, cap, "%s has no %s", path, FE_ADAPTER_ENTRY);
        SDL_UnloadObject(library);
        return nullptr;
    }
    const AdapterDescriptor* d = entry();
    if (!d || d->api_version != FE_ADAPTER_API_VERSION) {
        std::snprintf(err, cap, "%s: incompatible adapter API version", path);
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
        ctx->adapters[i] = fe_adapter_bind(builtin, ctx->profiles[i].adapter, err, sizeof err);
        if (ctx->adapters[i])
            bound += 1;
        else
            std::fprintf(stderr, "profile %s: %s\n", ctx->profiles[i].game_id, err);
    }
    return bound;
}
