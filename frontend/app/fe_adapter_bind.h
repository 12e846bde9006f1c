// Binding game profiles to adapters: the built-in adapter by its id, else a dynamic
// library (an absolute path, or a name in the assets folder's "adapters") whose
// exported "fe_adapter_entry" returns a descriptor of API version 1.
#pragma once
#include <cstddef>

#include "fe_adapter.h"

struct FeContext;

constexpr const char* FE_ADAPTER_ENTRY = "fe_adapter_entry";
constexpr size_t FE_ADAPTER_ERROR_CAP = 300;

// The library path of an adapter name: the name itself when it begins with "/", else
// "%s/adapters/%s" of the assets folder (cut to 899 characters).
void fe_adapter_library_path(const char* name, char* out, size_t cap);
// The adapter for a profile's adapter name, or none with the reason in err (cut to
// cap). A library that fails the binding is unloaded again.
const AdapterDescriptor* fe_adapter_bind(const AdapterDescriptor* builtin, const char* name,
                                         char* err, size_t cap);
// Binds every profile of ctx, writing "profile %s: %s\n" for each that gets none;
// returns how many got one.
int fe_bind_adapters(FeContext* ctx, const AdapterDescriptor* builtin);
