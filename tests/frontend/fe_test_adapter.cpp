/*
 * Three constant descriptors share plain functions that work on one global record. The hash and
 * blob getters answer from it, while the blob functions note in it what they were given. A test
 * therefore resets the record first, changes the answers it wants, and reads the notes after the
 * call.
 */
#include "fe_test_adapter.h"

#include <cstring>

TestAdapter fe_test_adapter_state;

namespace {

uint64_t hash() { return fe_test_adapter_state.hash; }

int32_t get_blob(const char*, void* buffer, size_t capacity) {
    TestAdapter& a = fe_test_adapter_state;
    a.blob_capacity_seen = capacity;
    // Fills the whole capacity whatever blob_result says, so the result can disagree with the
    // bytes written.
    std::memset(buffer, a.blob_byte, capacity);
    return a.blob_result;
}

void set_blob(const void* blob, size_t length) {
    TestAdapter& a = fe_test_adapter_state;
    a.set_calls += 1;
    const uint8_t* b = static_cast<const uint8_t*>(blob);
    // A null blob installs an empty vector whatever the length, and still counts as a call.
    a.installed.assign(b, b + (blob ? length : 0));
}

const AdapterDescriptor FULL = {1, "test", "test adapter", nullptr, nullptr, nullptr, nullptr,
                                nullptr, hash, get_blob, set_blob, nullptr};
const AdapterDescriptor NO_HASH = {1, "test", "test adapter", nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, get_blob, set_blob, nullptr};
const AdapterDescriptor NO_BLOBS = {1, "test", "test adapter", nullptr, nullptr, nullptr, nullptr,
                                    nullptr, hash, nullptr, nullptr, nullptr};

}  // namespace

void fe_test_adapter_reset() {
    fe_test_adapter_state = TestAdapter{};
    fe_test_adapter_state.hash = 0x1234;
    fe_test_adapter_state.blob_result = 128;
    fe_test_adapter_state.blob_byte = 0xA5;
}

const AdapterDescriptor* fe_test_adapter() { return &FULL; }
const AdapterDescriptor* fe_test_adapter_no_hash() { return &NO_HASH; }
const AdapterDescriptor* fe_test_adapter_no_blobs() { return &NO_BLOBS; }
