/*
 * Checks how an adapter name becomes either the built-in descriptor or the path of a library to
 * load, and what the error text holds when loading fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "fe_adapter_bind.h"
#include "fe_test_files.h"
#include "vxm_adapter.h"

namespace {

TEST(FeAdapterBind, BuiltInAdapterByItsId) {
    char err[FE_ADAPTER_ERROR_CAP] = "";
    EXPECT_EQ(fe_adapter_bind(vxm_adapter_descriptor(), "vexmoor", err, sizeof err),
              vxm_adapter_descriptor());
    EXPECT_STREQ(err, "");
}

TEST(FeAdapterBind, LibraryPathsAndTheErrorOfAMissingOne) {
    FeFolders folders("adapter-bind");
    char path[900];
    fe_adapter_library_path("/opt/lib/x.so", path, sizeof path);
    EXPECT_STREQ(path, "/opt/lib/x.so");
    // A bare name goes under the adapters folder of the assets, while the absolute path above is
    // kept as given.
    fe_adapter_library_path("x.so", path, sizeof path);
    EXPECT_EQ(std::string(path), folders.assets + "/adapters/x.so");

    // Without a built-in adapter every name is a library; "vexmoor" is none here.
    char err[FE_ADAPTER_ERROR_CAP] = "";
    EXPECT_EQ(fe_adapter_bind(nullptr, "vexmoor", err, sizeof err), nullptr);
    // Just the start is compared, because the text after the bracket is the reason for the
    // failure.
    const std::string want = "cannot load adapter " + folders.assets + "/adapters/vexmoor (";
    EXPECT_EQ(std::string(err).compare(0, want.size(), want), 0) << err;
    // The message is cut to its buffer.
    char small[12];
    EXPECT_EQ(fe_adapter_bind(nullptr, "vexmoor", small, sizeof small), nullptr);
    // Eleven characters and the terminator fill the 12 bytes.
    EXPECT_STREQ(small, "cannot load");
}

}  // namespace
