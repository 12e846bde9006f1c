// The entries that lie in ROM data run the data's leading moves and then stop as
// untraced code behind them. This checks that an entry reads its own address: two moves
// planted there (MOVEQ #$5A,D3 then MOVE.W D3,D5, followed by an RTS that is no move)
// run with their costs, and the stop lands at the RTS.
#pragma once
#include <cstdint>

// Plants the words at `entry`, calls it and checks D3, D5, the flags, the 8 cycles and
// the stop at entry + 4 with gtest expectations.
void vxm_test_expect_data_entry_runs_its_words(uint32_t entry);
