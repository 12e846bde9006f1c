// A stand-in game adapter for the save-state tests: a state hash and start data the
// test sets, and a record of the start data handed back to it.
#pragma once
#include <cstdint>
#include <vector>

#include "fe_adapter.h"

struct TestAdapter {
    uint64_t hash;                    // what state_hash returns
    int32_t blob_result;              // what get_start_blob returns
    uint8_t blob_byte;                // get_start_blob fills the buffer with it (up to capacity)
    size_t blob_capacity_seen;
    std::vector<uint8_t> installed;   // the last set_start_blob's bytes
    int set_calls;
};

extern TestAdapter fe_test_adapter_state;

// Clears the record; hash 0x1234, start data 128 bytes of 0xA5.
void fe_test_adapter_reset();
// Full adapter, one without a state hash, one without start-data operations.
const AdapterDescriptor* fe_test_adapter();
const AdapterDescriptor* fe_test_adapter_no_hash();
const AdapterDescriptor* fe_test_adapter_no_blobs();
