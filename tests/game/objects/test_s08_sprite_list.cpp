// The sprite list and the staging lists: entries built from a SpriteHead or from
// registers, the list finish, the staging reset, adders and flushes, and the capacity
// guard at the end of a bank or of a staging list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "s08_sprite_adders.h"
#include "s08_sprite_park.h"
#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t ADD_OBJ = 0x05A7B0, ADD_REGS = 0x05A7DC, FINISH = 0x05A802, RESET = 0x05A8D0;
constexpr uint32_t A_ADD_OBJ = 0x05A8FA, A_ADD_REGS = 0x05A91A, A_FLUSH = 0x05A946;
constexpr uint32_t B_ADD_OBJ = 0x05A9EE, B_ADD_REGS = 0x05AA24, B_FLUSH = 0x05AA50;
constexpr uint32_t BANK0 = 0x400000, BANK1 = 0x404000, LIST_A = 0x40C000, LIST_B = 0x40E000;
constexpr uint32_t HEAD = 0x102000;   // a SpriteHead in scratch work RAM
constexpr uint16_t FILL = 0xA5A5;     // what the banks hold before a test

struct Staging {
    const char* name;
    uint32_t add_obj, add_regs, flush, list, ptr;
};
const Staging kStaging[] = {
    {"list A", A_ADD_OBJ, A_ADD_REGS, A_FLUSH, LIST_A, w_stage_ptr_a},
    {"list B", B_ADD_OBJ, B_ADD_REGS, B_FLUSH, LIST_B, w_stage_ptr_b},
};

void fill_sprite_ram() {
    for (uint32_t i = 0; i < VXM_SPRITE_RAM_SIZE; i += 2) {
        vxm_sprite_ram[i] = FILL >> 8;
        vxm_sprite_ram[i + 1] = FILL & 0xFF;
    }
}

// Power-on rig, banks filled, building bank 1 from `ptr`.
void begin(uint32_t ptr = BANK1, uint32_t base = BANK1) {
    vxm_rig_reset();
    fill_sprite_ram();
    vxm_rig_w32(w_sprite_base, base);
    vxm_rig_w32(w_sprite_ptr, ptr);
}

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x10101010u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x1000u * (uint32_t)i;
}

void put_head(uint32_t at, uint16_t attr, uint16_t code, uint16_t x, uint16_t y, uint16_t size,
              uint16_t off_x, uint16_t off_y) {
    const uint16_t w[8] = {0xBEEF, attr, code, x, y, size, off_x, off_y};
    for (int i = 0; i < 8; ++i) vxm_rig_w16(at + 2 * i, w[i]);
}

uint16_t word_at(uint32_t address) { return (uint16_t)vxm_rig_r16(address); }

}  // namespace

TEST(SpriteList, FinishParksTheBankUpToIndex1022) {
    struct Case {
        const char* what;
        uint32_t base, ptr;
        uint32_t first, last;   // indexes parked
        uint64_t check_points;
    };
    const Case cases[] = {
        {"a pass without sprites", BANK1, BANK1, 0, 1022, 1022},
        {"bank 0 after five sprites", BANK0, BANK0 + 16 * 5, 5, 1022, 1017},
        {"pointer at index 1022", BANK1, BANK1 + 16 * 1022, 1022, 1022, 0},
        {"pointer at index 1023: the last entry, written only then", BANK1, BANK1 + 16 * 1023, 1023, 1023, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.ptr, c.base);
        seed_registers();
        CPU.d[1] = 0x12345678;
        ASSERT_EQ(vxm_rig_call(FINISH), 0);
        const int bank = c.base == BANK0 ? 0 : 1;
        for (uint32_t i = 0; i < 1024; ++i) {
            const VxmRigSprite s = vxm_rig_sprite(bank, (int)i);
            const bool parked = i >= c.first && i <= c.last;
            for (int w = 0; w < 8; ++w) {
                uint16_t want = FILL;
                if (parked && (w == 2 || w == 3)) want = 0x02A0;
                if (parked && w == 4) want = 0x0101;
                ASSERT_EQ(s.word[w], want) << "entry " << i << " word " << w;
            }
        }
        EXPECT_EQ(CPU.boundary_count, c.check_points);
        const uint32_t after = c.base + 16 * (c.last + 1);
        EXPECT_EQ(CPU.a[0], after);
        EXPECT_EQ(CPU.d[5], after);
        EXPECT_EQ(CPU.d[0], 0x02A002A0u);
        EXPECT_EQ(CPU.d[1], 0x12340101u);
        EXPECT_EQ(CPU.d[4], c.base + 0x3FF0);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), c.ptr);
        EXPECT_EQ(CPU.d[2], 0x30303030u);
        EXPECT_EQ(CPU.a[6], 0x00A06000u);
    }
}

TEST(SpriteList, SpriteHeadPositionsConvertToTenBitPixels) {
    struct Case {
        const char* what;
        uint16_t x, off_x, y, off_y;
        uint16_t px, py;
    };
    const Case cases[] = {
        {"one 1/64 pixel left of 0", 0xFFC0, 0x0000, 0x0000, 0x0000, 0x3FF, 0x000},
        {"the x sum wraps to 0", 0x1000, 0xF000, 0x1040, 0x0000, 0x000, 0x041},
        {"a negative offset", 0x0100, 0xFE00, 0x3C00, 0xFE00, 0x3FC, 0x0E8},
        {"the y sum wraps, fractions dropped", 0x4C3F, 0x0000, 0x8020, 0x8000, 0x130, 0x000},
        {"the middle of the picture", 0x2800, 0x0000, 0x1E00, 0x0000, 160, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(BANK1 + 16 * 7);
        put_head(HEAD, 0x0930, 0x4321, c.x, c.y, 0x0202, c.off_x, c.off_y);
        seed_registers();
        CPU.a[6] = HEAD;
        ASSERT_EQ(vxm_rig_call(ADD_OBJ), 0);
        const VxmRigSprite s = vxm_rig_sprite(1, 7);
        EXPECT_EQ(s.word[0], 0x0930);
        EXPECT_EQ(s.word[1], 0x4321);
        EXPECT_EQ(s.word[2], c.px);
        EXPECT_EQ(s.word[3], c.py);
        EXPECT_EQ(s.word[4], 0x0202);
        for (int w = 5; w < 8; ++w) EXPECT_EQ(s.word[w], FILL);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 8);
        EXPECT_EQ(CPU.a[0], BANK1 + 16 * 8);
        EXPECT_EQ(CPU.a[1], HEAD + 16);
        EXPECT_EQ(CPU.d[0], (uint32_t)c.px << 16 | c.py);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x10101010u * (uint32_t)(i + 1));
        for (int i = 2; i < 6; ++i) EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x1000u * (uint32_t)i);
        EXPECT_EQ(CPU.a[6], HEAD);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.cycles, 180u);   // with its RTS

        // The same head staged and flushed converts alike.
        vxm_rig_w32(w_sprite_ptr, BANK1 + 16 * 20);
        ASSERT_EQ(vxm_rig_call(RESET), 0);
        ASSERT_EQ(vxm_rig_call(A_ADD_OBJ), 0);
        ASSERT_EQ(vxm_rig_call(A_FLUSH), 0);
        const VxmRigSprite f = vxm_rig_sprite(1, 20);
        EXPECT_EQ(f.word[2], c.px);
        EXPECT_EQ(f.word[3], c.py);
    }
}

TEST(SpriteList, RegisterAdderShiftsToPixelsAndKeepsEveryRegister) {
    begin(BANK1 + 16 * 2);
    seed_registers();
    CPU.d[1] = 0x11110030;
    CPU.d[2] = 0x22221234;
    CPU.d[3] = 0x33334C00;   // 304
    CPU.d[4] = 0x44441A3F;   // 104, the fraction dropped
    CPU.d[5] = 0x55550105;
    uint32_t d[8], a[8];
    std::memcpy(d, CPU.d, sizeof d);
    std::memcpy(a, CPU.a, sizeof a);
    ASSERT_EQ(vxm_rig_call(ADD_REGS), 0);
    const VxmRigSprite s = vxm_rig_sprite(1, 2);
    const uint16_t want[8] = {0x0030, 0x1234, 304, 104, 0x0105, FILL, FILL, FILL};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(s.word[w], want[w]) << w;
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
}

namespace {

// What a routine leaves: registers, flags, cycles, check points and the memory it may write.
struct Outcome {
    uint32_t d[8], a[8], sr;
    uint64_t cycles, check_points;
    std::vector<uint8_t> sprites, work;
};
Outcome outcome_now() {
    Outcome o;
    std::memcpy(o.d, CPU.d, sizeof o.d);
    std::memcpy(o.a, CPU.a, sizeof o.a);
    o.sr = vxm_sr_word();
    o.cycles = CPU.cycles;
    o.check_points = CPU.boundary_count;
    o.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
    o.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    return o;
}
void expect_same(const Outcome& plain, const Outcome& watched) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(plain.d[i], watched.d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(plain.a[i], watched.a[i]) << "A" << i;
    EXPECT_EQ(plain.sr, watched.sr);
    EXPECT_EQ(plain.cycles, watched.cycles);
    EXPECT_EQ(plain.check_points, watched.check_points);
    EXPECT_TRUE(plain.sprites == watched.sprites);
    EXPECT_TRUE(plain.work == watched.work);
}
int watched_writes;
void count_write(uint32_t, int, uint32_t) { ++watched_writes; }

}  // namespace

// The register adder moves its blocks in one piece where the pages allow; under a write
// watch (no page plain) it goes instruction by instruction. Both ways end alike.
TEST(SpriteList, RegisterAdderEndsAlikeWithAndWithoutAWriteWatch) {
    static_assert(w_sprite_ptr == w_sprite_base + 4, "the push below covers both variables");
    struct Case {
        const char* what;
        uint32_t ptr, a7;
        uint16_t word2, word3;   // entry words 2 and 3 (x and y) where one is written
        uint16_t x_flag;         // X after the call: bit 5 of D4
        uint32_t cycles;
        bool covered;            // the push writes over w_sprite_base and w_sprite_ptr
    };
    // The return address goes at A7 - 4, the push at A7 - 16 .. A7 - 4.
    const Case cases[] = {
        {"an entry in the middle of the bank", BANK1 + 16 * 2, 0x110000, 304, 104, 1, 208, false},
        {"the bank full: nothing written", BANK1 + 0x4000, 0x110000, FILL, FILL, 1, 208, false},
        {"the push covers the list variables", BANK1 + 16 * 9, w_sprite_base + 16, 0x4C00 >> 6, 0x4040 >> 6, 0, 208, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome ends[2];
        for (int watched = 0; watched < 2; ++watched) {
            begin(c.ptr);
            seed_registers();
            CPU.d[1] = 0x11110030;
            CPU.d[2] = 0x22221234;
            CPU.d[3] = 0x33334C00;
            CPU.d[4] = 0x44441A3F;
            CPU.d[5] = 0x55550105;
            CPU.a[7] = c.a7;
            if (c.covered) {
                // The push writes D3 over w_sprite_base and D4 over w_sprite_ptr before the
                // routine reads them: the entry goes at D4, with room below D3 + 0x4000.
                CPU.d[3] = 0x00404C00;
                CPU.d[4] = 0x00404040;
            }
            watched_writes = 0;
            if (watched) vxm_bus_set_write_watch(count_write);
            const uint64_t before = CPU.cycles;
            const int rc = vxm_rig_call(ADD_REGS);
            vxm_bus_set_write_watch(nullptr);
            ASSERT_EQ(rc, 0);
            if (watched) {
                EXPECT_GT(watched_writes, 0);
            }
            EXPECT_EQ(CPU.cycles - before, c.cycles);
            ends[watched] = outcome_now();
        }
        expect_same(ends[0], ends[1]);
        const uint32_t entry = c.covered ? 0x404040 : c.ptr;
        EXPECT_EQ(word_at(entry + 4), c.word2);
        EXPECT_EQ(word_at(entry + 6), c.word3);
        EXPECT_EQ((ends[0].sr >> 4) & 1, c.x_flag);
        if (c.covered) {
            EXPECT_EQ(word_at(entry), 0x0030u);
            EXPECT_EQ(word_at(c.ptr), FILL);
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), 0x404050u);
            EXPECT_EQ(vxm_rig_r32(w_sprite_base), 0x00404C00u);
            // The pop reads the new pointer back into D4; D3 and A0 come back as pushed.
            EXPECT_EQ(CPU.d[4], 0x404050u);
            EXPECT_EQ(CPU.d[3], 0x00404C00u);
            EXPECT_EQ(CPU.a[0], 0x00A00000u);
        } else {
            EXPECT_EQ(CPU.d[3], 0x33334C00u);
            EXPECT_EQ(CPU.d[4], 0x44441A3Fu);
            const uint32_t after = c.ptr < BANK1 + 0x4000 ? c.ptr + 16 : c.ptr;
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), after);
            // The pushed registers stay below A7: D3, D4, A0.
            EXPECT_EQ(vxm_rig_r32(c.a7 - 16), 0x33334C00u);
            EXPECT_EQ(vxm_rig_r32(c.a7 - 12), 0x44441A3Fu);
            EXPECT_EQ(vxm_rig_r32(c.a7 - 8), 0x00A00000u);
        }
    }
}

// The SpriteHead adder reads the record and writes the entry through one page lookup
// each where the pages allow; under a write watch it goes instruction by instruction.
TEST(SpriteList, SpriteHeadAdderEndsAlikeWithAndWithoutAWriteWatch) {
    struct Case {
        const char* what;
        uint32_t ptr;
        uint16_t y, off_y;
        uint16_t py;      // entry word 3
        uint16_t x_flag;  // bit 5 of the y sum, shifted out last
    };
    const Case cases[] = {
        {"bit 5 of the y sum set", BANK1 + 16 * 7, 0x1020, 0x0000, 0x040, 1},
        {"bit 5 clear, the y sum wraps", BANK1 + 16 * 7, 0x8000, 0x8010, 0x000, 0},
        {"the bank full", BANK1 + 0x4000, 0x1020, 0x0000, FILL, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome ends[2];
        for (int watched = 0; watched < 2; ++watched) {
            begin(c.ptr);
            put_head(HEAD, 0x0930, 0x4321, 0x2800, c.y, 0x0202, 0x0040, c.off_y);
            seed_registers();
            CPU.a[6] = HEAD;
            watched_writes = 0;
            if (watched) vxm_bus_set_write_watch(count_write);
            const uint64_t before = CPU.cycles;
            const int rc = vxm_rig_call(ADD_OBJ);
            vxm_bus_set_write_watch(nullptr);
            ASSERT_EQ(rc, 0);
            if (watched) {
                EXPECT_GT(watched_writes, 0);
            }
            EXPECT_EQ(CPU.cycles - before, 180u);
            ends[watched] = outcome_now();
        }
        expect_same(ends[0], ends[1]);
        EXPECT_EQ(word_at(c.ptr + 4), c.ptr < BANK1 + 0x4000 ? 161 : FILL);
        EXPECT_EQ(word_at(c.ptr + 6), c.py);
        EXPECT_EQ((ends[0].sr >> 4) & 1, c.x_flag);
    }
}

TEST(StagingLists, ResetEmptiesBothListsAndSetsTheEffectBudget) {
    begin();
    vxm_rig_w32(w_stage_ptr_a, LIST_A + 0x120);
    vxm_rig_w32(w_stage_ptr_b, LIST_B + 0x340);
    vxm_rig_w16(w_fx_budget, 3);
    seed_registers();
    uint32_t d[8], a[8];
    std::memcpy(d, CPU.d, sizeof d);
    std::memcpy(a, CPU.a, sizeof a);
    ASSERT_EQ(vxm_rig_call(RESET), 0);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), LIST_A);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), LIST_B);
    EXPECT_EQ(word_at(LIST_A), 0u);
    EXPECT_EQ(word_at(LIST_B), 0u);
    EXPECT_EQ(word_at(LIST_A + 2), FILL);
    EXPECT_EQ(vxm_rig_r16(w_fx_budget), 50u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
}

TEST(StagingLists, AddersKeepTheRecordsUnitsAndEndTheList) {
    for (const Staging& st : kStaging) {
        SCOPED_TRACE(st.name);
        begin();
        ASSERT_EQ(vxm_rig_call(RESET), 0);
        // By registers: offsets 0, the position still in 1/64 pixel.
        seed_registers();
        CPU.d[1] = 0x11110E30;
        CPU.d[2] = 0x22220777;
        CPU.d[3] = 0x3333FFC0;
        CPU.d[4] = 0x44442A55;
        CPU.d[5] = 0x55550201;
        CPU.a[0] = 0x00ABCDEF;
        ASSERT_EQ(vxm_rig_call(st.add_regs), 0);
        const uint16_t by_regs[8] = {0x8000, 0x0E30, 0x0777, 0xFFC0, 0x2A55, 0x0201, 0, 0};
        for (int w = 0; w < 8; ++w) EXPECT_EQ(word_at(st.list + 2 * w), by_regs[w]) << w;
        EXPECT_EQ(word_at(st.list + 16), 0u);
        EXPECT_EQ(vxm_rig_r32(st.ptr), st.list + 16);
        EXPECT_EQ(CPU.d[0], 0u);
        EXPECT_EQ(CPU.a[0], 0x00ABCDEFu);
        EXPECT_EQ(CPU.d[1], 0x11110E30u);
        EXPECT_EQ(CPU.d[3], 0x3333FFC0u);
        EXPECT_EQ(CPU.d[5], 0x55550201u);
        EXPECT_EQ(CPU.a[7], 0x110000u);

        // From a SpriteHead: bytes +2..+15 unchanged behind the flag.
        put_head(HEAD, 0x0030, 0x1111, 0x2222, 0x3333, 0x0101, 0xFE00, 0xFC00);
        CPU.a[6] = HEAD;
        ASSERT_EQ(vxm_rig_call(st.add_obj), 0);
        const uint16_t by_head[8] = {0x8000, 0x0030, 0x1111, 0x2222, 0x3333, 0x0101, 0xFE00, 0xFC00};
        for (int w = 0; w < 8; ++w) EXPECT_EQ(word_at(st.list + 16 + 2 * w), by_head[w]) << w;
        EXPECT_EQ(word_at(st.list + 32), 0u);
        EXPECT_EQ(vxm_rig_r32(st.ptr), st.list + 32);
        EXPECT_EQ(CPU.a[0], st.list + 32);
        EXPECT_EQ(CPU.a[1], HEAD + 16);
        EXPECT_EQ(CPU.a[6], HEAD);
        // The other list is not touched.
        const uint32_t other = st.list == LIST_A ? LIST_B : LIST_A;
        EXPECT_EQ(word_at(other + 2), FILL);
    }
}

TEST(StagingLists, FlushCopiesUntilAFlagWithBitFifteenClear) {
    for (const Staging& st : kStaging) {
        SCOPED_TRACE(st.name);
        begin(BANK1 + 16 * 3);
        const uint16_t flags[3] = {0x8000, 0x8001, 0x7FFF};
        for (int e = 0; e < 3; ++e) {
            put_head(st.list + 16 * e, (uint16_t)(0x0100 + e), (uint16_t)(0x2000 + e), (uint16_t)(0x0400 * (e + 1)),
                     0x0800, 0x0101, 0x0040, 0xFFC0);
            vxm_rig_w16(st.list + 16 * e, flags[e]);
        }
        seed_registers();
        ASSERT_EQ(vxm_rig_call(st.flush), 0);
        for (int e = 0; e < 2; ++e) {
            SCOPED_TRACE(e);
            const VxmRigSprite s = vxm_rig_sprite(1, 3 + e);
            const uint16_t want[8] = {(uint16_t)(0x0100 + e), (uint16_t)(0x2000 + e), (uint16_t)(16 * (e + 1) + 1),
                                      31, 0x0101, FILL, FILL, FILL};
            for (int w = 0; w < 8; ++w) EXPECT_EQ(s.word[w], want[w]) << w;
        }
        EXPECT_EQ(vxm_rig_sprite(1, 5).word[0], FILL);   // the 0x7FFF entry ended the copy
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 5);
        EXPECT_EQ(CPU.a[0], BANK1 + 16 * 5);
        EXPECT_EQ(CPU.a[6], st.list + 32 + 2);
        EXPECT_EQ(CPU.d[6], 0x707003FFu);
        EXPECT_EQ(CPU.d[0], (33u << 16) | 31u);
        EXPECT_EQ(word_at(st.list), 0x8000u);   // the list stays as it was

        // A second flush copies the same entries again.
        ASSERT_EQ(vxm_rig_call(st.flush), 0);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 7);
        EXPECT_EQ(vxm_rig_sprite(1, 5).word[1], 0x2000);
        EXPECT_EQ(vxm_rig_sprite(1, 6).word[2], 33);
    }
}

TEST(StagingLists, EmptyFlushLeavesThePointer) {
    for (const Staging& st : kStaging) {
        SCOPED_TRACE(st.name);
        begin(BANK1 + 16 * 9);
        ASSERT_EQ(vxm_rig_call(RESET), 0);
        ASSERT_EQ(vxm_rig_call(st.flush), 0);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 9);
        EXPECT_EQ(vxm_rig_sprite(1, 9).word[2], FILL);
        EXPECT_EQ(CPU.a[6], st.list + 2);
        EXPECT_EQ(CPU.boundary_count, 0u);
    }
}

TEST(StagingLists, FlushTakesACheckPointForEveryWholeTurnOfFive) {
    for (const Staging& st : kStaging) {
        for (int n : {0, 4, 5, 9, 10, 11, 23}) {
            SCOPED_TRACE(st.name);
            SCOPED_TRACE(n);
            begin();
            ASSERT_EQ(vxm_rig_call(RESET), 0);
            CPU.d[1] = 0x30;
            CPU.d[5] = 0x0101;
            for (int e = 0; e < n; ++e) {
                CPU.d[2] = (uint32_t)e;
                CPU.d[3] = 0x0040u * (uint32_t)e;
                ASSERT_EQ(vxm_rig_call(st.add_regs), 0);
            }
            CPU.boundary_count = 0;
            ASSERT_EQ(vxm_rig_call(st.flush), 0);
            EXPECT_EQ(CPU.boundary_count, (uint64_t)(n / 5));
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16u * (uint32_t)n);
            for (int e = 0; e < n; ++e) {
                EXPECT_EQ(vxm_rig_sprite(1, e).word[1], e);
                EXPECT_EQ(vxm_rig_sprite(1, e).word[2], e);
            }
        }
    }
}

// The interrupt at a flush's first turn's BRA: A0 and A6 five entries on, D0 the fifth
// entry's position long, and the stacked flags those of its MOVE.L D0,(A0)+ (the ADDQ
// to A0 after it sets none): N clear, Z as D0 = 0, V and C clear, X the last bit that
// LSR.L #6 shifted out (bit 5 of the sum), under the system byte 0x20.
TEST(StagingLists, FlushTurnsCheckPointStacksTheLastCopysFlags) {
    struct Case {
        uint16_t x, y;
        uint32_t d0;
        uint16_t sr;
    } const cases[] = {{0x1000, 0x0820, 0x00400020, 0x2010}, {0x0000, 0x0000, 0x00000000, 0x2004}};
    for (const Staging& st : kStaging) {
        for (const Case& c : cases) {
            SCOPED_TRACE(st.name);
            SCOPED_TRACE(c.d0);
            begin();
            for (int e = 0; e < 7; ++e) {
                const bool fifth = e == 4;
                put_head(st.list + 16 * e, 0x0100, (uint16_t)(0x2000 + e), fifth ? c.x : 0x0400, fifth ? c.y : 0x0400,
                         0x0101, 0, 0);
                vxm_rig_w16(st.list + 16 * e, e < 6 ? 0x8000 : 0);
            }
            vxm_rig_interrupt_at(st.flush == A_FLUSH ? 0x05A9E4 : 0x05AAEE);
            ASSERT_EQ(vxm_rig_call(st.flush), 0);
            ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
            const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
            EXPECT_EQ(i.a[0], BANK1 + 16 * 5);
            EXPECT_EQ(i.a[6], st.list + 16 * 5);
            EXPECT_EQ(i.d[0], c.d0);
            EXPECT_EQ(i.sr, c.sr);
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 16 * 6);
        }
    }
}

TEST(SpriteCapacity, AFullBankTakesNoFurtherEntry) {
    struct Case {
        const char* what;
        uint32_t entry;
    };
    const Case cases[] = {
        {"SpriteHead adder", ADD_OBJ},
        {"register adder", ADD_REGS},
        {"list finish", FINISH},
        {"flush of list A", A_FLUSH},
        {"flush of list B", B_FLUSH},
    };
    static uint8_t before[VXM_SPRITE_RAM_SIZE];
    for (const Case& c : cases) {
        for (uint32_t base : {BANK0, BANK1}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(base);
            begin(base + 0x4000, base);
            put_head(HEAD, 0x0030, 0x1234, 0x1000, 0x1000, 0x0101, 0, 0);
            for (uint32_t list : {LIST_A, LIST_B}) {
                put_head(list, 0x0030, 0x1234, 0x1000, 0x1000, 0x0101, 0, 0);
                vxm_rig_w16(list, 0x8000);
                vxm_rig_w16(list + 16, 0);
            }
            std::memcpy(before, vxm_sprite_ram, sizeof before);
            seed_registers();
            CPU.a[6] = HEAD;
            const uint64_t cycles_before = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(c.entry), 0);
            EXPECT_EQ(std::memcmp(before, vxm_sprite_ram, sizeof before), 0);
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), base + 0x4000);
            if (c.entry == ADD_OBJ) {
                // The pointer does not advance; the other results are as usual.
                EXPECT_EQ(CPU.a[0], base + 0x4000);
                EXPECT_EQ(CPU.a[1], HEAD + 16);
                EXPECT_EQ(CPU.d[0], 0x00400040u);
                EXPECT_EQ(CPU.cycles - cycles_before, 180u);
            }
        }
    }
}

TEST(SpriteCapacity, TheLastEntryOfABankIsStillWritten) {
    begin(BANK1 + 0x3FF0);
    put_head(HEAD, 0x0030, 0x1234, 0x1000, 0x2000, 0x0101, 0, 0);
    CPU.a[6] = HEAD;
    ASSERT_EQ(vxm_rig_call(ADD_OBJ), 0);
    EXPECT_EQ(vxm_rig_sprite(1, 1023).word[1], 0x1234);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 0x4000);
    ASSERT_EQ(vxm_rig_call(ADD_OBJ), 0);
    EXPECT_EQ(vxm_rig_sprite(2, 0).word[1], FILL);   // the next bank keeps what it held
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK1 + 0x4000);
}

TEST(SpriteCapacity, AStagingListHolds511EntriesAndItsEndWord) {
    static uint8_t before[VXM_SPRITE_RAM_SIZE];
    for (const Staging& st : kStaging) {
        for (bool by_head : {false, true}) {
            SCOPED_TRACE(st.name);
            SCOPED_TRACE(by_head ? "SpriteHead adder" : "register adder");
            begin();
            ASSERT_EQ(vxm_rig_call(RESET), 0);
            put_head(HEAD, 0x0030, 0x1234, 0x1000, 0x1000, 0x0101, 0, 0);
            CPU.a[6] = HEAD;
            CPU.d[2] = 0x1234;
            const uint32_t add = by_head ? st.add_obj : st.add_regs;
            for (int e = 0; e < 511; ++e) ASSERT_EQ(vxm_rig_call(add), 0);
            EXPECT_EQ(vxm_rig_r32(st.ptr), st.list + 0x1FF0);
            EXPECT_EQ(word_at(st.list + 0x1FE0), 0x8000u);
            EXPECT_EQ(word_at(st.list + 0x1FE4), 0x1234u);
            EXPECT_EQ(word_at(st.list + 0x1FF0), 0u);
            std::memcpy(before, vxm_sprite_ram, sizeof before);
            ASSERT_EQ(vxm_rig_call(add), 0);
            EXPECT_EQ(std::memcmp(before, vxm_sprite_ram, sizeof before), 0);
            EXPECT_EQ(vxm_rig_r32(st.ptr), st.list + 0x1FF0);
            if (by_head) {
                EXPECT_EQ(CPU.a[0], st.list + 0x1FF0);   // the pointer did not advance
            } else {
                EXPECT_EQ(CPU.d[0], 0u);
            }
        }
    }
}

// The finish leaves out its stores where an entry already holds the parked bytes (most
// of a bank, which was parked when it was last built). It ends as storing into every
// entry does, turn by turn under a write watch, in the baseline form and the AVX2 form:
// each entry from the pointer to index 1022 holds x = y = 0x02A0 and size 0x0101, every
// other byte stays. Entries differ in one parked byte at its first and last place, in a
// group otherwise parked (in either half of an AVX2 load) and among the last entries
// after the whole groups; one differs only outside its parked bytes.
TEST(SpriteList, FinishOverEntriesParkedBeforeEndsAlikeWithAndWithoutAWriteWatch) {
    constexpr uint32_t kFirst = 3;   // the pointer's index
    struct Changed {
        uint32_t index, offset;      // a byte of an entry
        uint8_t value;
    };
    const Changed changed[] = {
        {40, 4, 0x12},    // x's high byte
        {100, 9, 0x00},   // size's low byte
        {69, 8, 0x07},    // size's high byte, the first entry of an AVX2 load
        {1021, 7, 0xA1},  // y's low byte, past the whole groups
        {500, 2, 0x43},   // the code word and word 5: no parked byte
        {500, 10, 0x12},
        {1022, 5, 0xA0},
    };
    const int saved = vxm_sprite_park_avx2;
    for (int avx2 = 0; avx2 <= vxm_sprite_park_avx2_available(); ++avx2) {
        SCOPED_TRACE(avx2 ? "AVX2 form" : "baseline form");
        vxm_sprite_park_avx2 = avx2;
        Outcome ends[2];
        for (int watched = 0; watched < 2; ++watched) {
            begin(BANK1 + 16 * kFirst, BANK1);
            for (uint32_t i = kFirst; i <= 1022; ++i) {
                const uint32_t at = BANK1 + 16 * i;
                vxm_rig_w32(at + 4, 0x02A002A0);
                vxm_rig_w16(at + 8, 0x0101);
            }
            for (const Changed& c : changed) vxm_sprite_ram[(BANK1 - 0x400000) + 16 * c.index + c.offset] = c.value;
            seed_registers();
            CPU.d[1] = 0x12345678;
            watched_writes = 0;
            if (watched) vxm_bus_set_write_watch(count_write);
            ASSERT_EQ(vxm_rig_call(FINISH), 0);
            vxm_bus_set_write_watch(nullptr);
            if (watched) {
                EXPECT_GT(watched_writes, 0);
            }
            ends[watched] = outcome_now();
        }
        expect_same(ends[0], ends[1]);
        for (uint32_t i = 0; i < 1024; ++i) {
            const VxmRigSprite s = vxm_rig_sprite(1, (int)i);
            const bool parked = i >= kFirst && i <= 1022;
            for (int w = 0; w < 8; ++w) {
                uint16_t want = FILL;
                if (parked && (w == 2 || w == 3)) want = 0x02A0;
                if (parked && w == 4) want = 0x0101;
                if (i == 500 && w == 1) want = 0x43A5;
                if (i == 500 && w == 5) want = 0x12A5;
                ASSERT_EQ(s.word[w], want) << "entry " << i << " word " << w;
            }
        }
        EXPECT_EQ(CPU.a[0], BANK1 + 16 * 1023);
        EXPECT_EQ(CPU.d[1], 0x12340101u);
    }
    vxm_sprite_park_avx2 = saved;
}

// The parking of entries on its own, in both forms, over counts around their groups (16
// entries in the baseline, 32 in the AVX2 form): every entry of the count ends with the
// parked bytes 02 A0 02 A0 01 01 at +4..+9, whether it held them before, held them but
// for one byte, or held none; every other byte, and every entry past the count, stays.
TEST(SpriteList, ParkingInBothFormsSetsTheParkedBytesOfEveryEntryAndNothingElse) {
    constexpr uint8_t kParked[6] = {0x02, 0xA0, 0x02, 0xA0, 0x01, 0x01};
    uint32_t xy;
    uint16_t size;
    std::memcpy(&xy, kParked, sizeof xy);
    std::memcpy(&size, kParked + 4, sizeof size);
    constexpr uint32_t kEntries = 100;
    const int saved = vxm_sprite_park_avx2;
    for (int avx2 = 0; avx2 <= vxm_sprite_park_avx2_available(); ++avx2) {
        vxm_sprite_park_avx2 = avx2;
        for (uint32_t count : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 47u, 48u, 63u, 64u, 65u, 95u, 96u, 99u}) {
            SCOPED_TRACE(std::string(avx2 ? "AVX2 form, " : "baseline form, ") + std::to_string(count) + " entries");
            // Entries parked already, but for a few apart from each other (each alone in
            // its group, in either half of an AVX2 load): one parked byte changed, or
            // nothing parked (entry 37); the other bytes numbered.
            std::vector<uint8_t> bytes(16 * kEntries), want;
            for (uint32_t i = 0; i < kEntries; ++i) {
                uint8_t* e = bytes.data() + 16 * i;
                for (int b = 0; b < 16; ++b) e[b] = (uint8_t)(i * 16 + b);
                if (i == 37) continue;
                std::memcpy(e + 4, kParked, 6);
                if (i == 0 || i == 3 || i == 70 || i == 98) e[4 + i % 6] ^= 0x40;
            }
            want = bytes;
            for (uint32_t i = 0; i < count; ++i) std::memcpy(want.data() + 16 * i + 4, kParked, 6);
            vxm_sprite_park_entries(bytes.data(), count, xy, size);
            for (size_t b = 0; b < bytes.size(); ++b) ASSERT_EQ(bytes[b], want[b]) << "entry " << b / 16 << " byte " << b % 16;
        }
    }
    vxm_sprite_park_avx2 = saved;
}

namespace {

bool watch_from_stop;   // the stop installs the write watch; else it removes it
void change_watch_at_stop() {
    vxm_rig_record_stop();
    vxm_bus_set_write_watch(watch_from_stop ? count_write : nullptr);
}

}  // namespace

// The finish over a bank without sprites, its stop at the cycle limit changing the
// write watch: turn by turn (the shortcuts off) and with the shortcuts on it ends alike,
// and the watch sees every store after the stop where the stop installs it, every store
// before where the stop removes it (and the test call's push of its return address
// before them), three writes a turn (a long is seen as two words).
// The head costs 68 (MOVEA.L and MOVE.L (xxx).L 20 each, ADDI.W 8, MOVE.L #imm 12,
// MOVE.W #imm 8), a turn 56 (MOVE.L D0,4(A0) 16, MOVE.W D1,8(A0) 12, LEA 8, MOVE.L A0,D5
// 4, CMPA.L 6, BCS.S taken 10): the limit at 5668 stops the run at the 100th check point.
// 1023 turns, the last one's BCS.S not taken (8), and the RTS 16: 57370 cycles.
TEST(SpriteList, FinishTurnByTurnSeesAWriteWatchChangedAtAStop) {
    constexpr uint64_t kStop = 68 + 56 * 100;
    for (int from_stop = 0; from_stop < 2; ++from_stop) {
        SCOPED_TRACE(from_stop ? "the watch installed at the stop" : "the watch removed at the stop");
        VxmRigRunEnd ends[2];
        int writes[2];
        for (int shortcuts = 0; shortcuts < 2; ++shortcuts) {
            SCOPED_TRACE(shortcuts ? "shortcuts on" : "shortcuts off");
            begin();
            seed_registers();
            watched_writes = 0;
            watch_from_stop = from_stop != 0;
            vxm_bus_set_write_watch(from_stop ? nullptr : count_write);
            ends[shortcuts] = vxm_rig_run_end(shortcuts != 0, 0, [&] {
                CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + kStop;
                vxm_test_frame_hook = change_watch_at_stop;
                return vxm_rig_call(FINISH);
            });
            vxm_bus_set_write_watch(nullptr);
            writes[shortcuts] = watched_writes;
            const VxmRigRunEnd& e = ends[shortcuts];
            ASSERT_EQ(e.stops.size(), 1u);
            EXPECT_EQ(e.stops[0].loop_pc, 0x05A82Cu);
            EXPECT_EQ(e.stops[0].cycles, kStop);
            EXPECT_EQ(e.stops[0].check_points, 100u);
            EXPECT_EQ(e.cycles, 57370u);
            EXPECT_EQ(e.check_points, 1022u);
            EXPECT_EQ(writes[shortcuts], from_stop ? 3 * (1023 - 100) : 2 + 3 * 100);
            EXPECT_EQ(e.a[0], BANK1 + 16 * 1023);
            EXPECT_EQ(e.d[5], BANK1 + 16 * 1023);
        }
        const VxmRigRunEnd &off = ends[0], &on = ends[1];
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
        EXPECT_EQ(on.sr, off.sr);
        EXPECT_EQ(on.loop_pc, off.loop_pc);
        EXPECT_TRUE(on.work == off.work);
        EXPECT_TRUE(on.sprites == off.sprites);
        for (uint32_t i = 0; i < 1024; ++i) {
            const VxmRigSprite s = vxm_rig_sprite(1, (int)i);
            for (int w = 0; w < 8; ++w) {
                uint16_t want = FILL;
                if (i <= 1022 && (w == 2 || w == 3)) want = 0x02A0;
                if (i <= 1022 && w == 4) want = 0x0101;
                ASSERT_EQ(s.word[w], want) << "entry " << i << " word " << w;
            }
        }
    }
}

// The finish from pointers of every kind, with the shortcuts off and on: where it parks,
// where it leaves A0 and D5, its check points and cycles. The head costs 68, a turn 56
// with its BCS.S taken, the last turn's BCS.S not taken 8 and the RTS 16: 82 + 56 a turn.
// An odd pointer's stores land at the even address below, as the bus serves them; bank
// 3's end word sum wraps (0xE000 + 0x3FF0), so that D4 lies below the pointer and one
// turn runs; a full bank stores nothing.
TEST(SpriteList, FinishTurnByTurnEndsAsWorkedOut) {
    struct Case {
        const char* what;
        uint32_t base, ptr;
        uint32_t first, parked;   // the first entry parked (its address) and how many
        uint32_t a0;
        uint64_t turns;
    };
    const Case cases[] = {
        {"a pass without sprites", BANK1, BANK1, BANK1, 1023, BANK1 + 16 * 1023, 1023},
        {"an odd pointer after five sprites", BANK1, BANK1 + 16 * 5 + 1, BANK1 + 16 * 5, 1018, BANK1 + 0x3FF1, 1018},
        {"bank 3 from its middle", 0x40E000, 0x40E000, 0x40E000, 1, 0x40E010, 1},
        {"the bank full", BANK1, BANK1 + 0x4000, 0, 0, BANK1 + 0x4010, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int shortcuts = 0; shortcuts < 2; ++shortcuts) {
            SCOPED_TRACE(shortcuts ? "shortcuts on" : "shortcuts off");
            begin(c.ptr, c.base);
            seed_registers();
            const VxmRigRunEnd e = vxm_rig_run_end(shortcuts != 0, 0, [] { return vxm_rig_call(FINISH); });
            EXPECT_EQ(e.a[0], c.a0);
            EXPECT_EQ(e.d[5], c.a0);
            EXPECT_EQ(e.check_points, c.turns - 1);
            EXPECT_EQ(e.cycles, 82 + 56 * c.turns);
            if (!shortcuts) {
                EXPECT_EQ(e.passes, 0u);
            }
            for (uint32_t at = 0; at < VXM_SPRITE_RAM_SIZE; at += 2) {
                const uint32_t address = BANK0 + at;
                const bool in_entry = address >= c.first && address < c.first + 16 * c.parked;
                const uint32_t w = (address - c.first) % 16;
                uint16_t want = FILL;
                if (in_entry && (w == 4 || w == 6)) want = 0x02A0;
                if (in_entry && w == 8) want = 0x0101;
                ASSERT_EQ(e.sprites[at] << 8 | e.sprites[at + 1], want) << std::hex << address;
            }
        }
    }
}

namespace {

constexpr uint32_t CALL_RETURN = 0x012346;   // where the calls below return to

// A JSR (xxx).L to an adder made as written: its cost, the push and the adder's own run.
void add_regs_called() {
    CPU.cycles += vxm_t_jsr(EA_ABSL);
    vxm_push_return(CALL_RETURN);
    rc_sprite_add_regs();
}
void add_obj_called() {
    CPU.cycles += vxm_t_jsr(EA_ABSL);
    vxm_push_return(CALL_RETURN);
    rc_sprite_add_obj();
}

}  // namespace

// Adders whose bytes meet their entry's, in sprite RAM, each turn by turn (the shortcuts
// off, and so on too: neither call can be passed in one step there) and under a write
// watch, as the 68000 runs them, each access in its turn:
// - the SpriteHead 6 bytes below its entry: the first MOVE.L writes the attribute and
//   code over the record's x and y, which the next reads back as the position; the size
//   word's move writes over off_y before the second ADD.W reads it. x: 0x0930 + 0x0040
//   = 0x0970, y: 0x4321 + 0x0202 = 0x4523; LSR.L #6 and ANDI.W leave 0x00250114, X the
//   last bit out (bit 5 of 0x23).
// - the registers with the stack over their entry (the MOVEM's 12 bytes at the entry):
//   the pop reads back D1.w:D2.w as D3, the two shifted words (0x4C00 >> 6 = 0x0130,
//   0x1A3F >> 6 = 0x0068) as D4, and D5.w over the pushed A0's high word as A0; X is
//   bit 5 of 0x1A3F.
// With the JSR (20) the SpriteHead adder costs 200, the register adder 228.
TEST(SpriteList, AddersWhoseBytesMeetTheirEntryReadWhatTheyWrote) {
    constexpr uint32_t E = BANK1 + 16 * 2;
    struct Case {
        const char* what;
        bool regs;
        uint32_t a6, a7;
        uint16_t entry[5];
        uint32_t d0, d3, d4, a0, a1;
        uint64_t cycles;
    };
    const Case cases[] = {
        {"a record below its entry", false, E - 6, 0x110000, {0x0930, 0x4321, 0x0025, 0x0114, 0x0202},
         0x00250114, 0x33334C00, 0x44441A3F, E + 16, E + 10, 200},
        {"the stack over the entry", true, 0x00A06000, E + 16, {0x0030, 0x1234, 0x0130, 0x0068, 0x0105},
         0x10101010, 0x00301234, 0x01300068, 0x01050000, 0x00A01000, 228},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way == 0 ? "shortcuts off" : way == 1 ? "shortcuts on" : "under a write watch");
            begin(E);
            seed_registers();
            put_head(E - 6, 0x0930, 0x4321, 0x2800, 0x1020, 0x0202, 0x0040, 0x0000);
            CPU.d[1] = 0x11110030;
            CPU.d[2] = 0x22221234;
            CPU.d[3] = 0x33334C00;
            CPU.d[4] = 0x44441A3F;
            CPU.d[5] = 0x55550105;
            CPU.a[0] = 0x00A00000;
            CPU.a[6] = c.a6;
            CPU.a[7] = c.a7;
            if (way == 2) vxm_bus_set_write_watch(count_write);
            const VxmRigRunEnd e = vxm_rig_run_end(way == 1, 0, [&] {
                c.regs ? add_regs_called() : add_obj_called();
                return 0;
            });
            vxm_bus_set_write_watch(nullptr);
            for (int w = 0; w < 5; ++w) EXPECT_EQ(word_at(E + 2 * w), c.entry[w]) << "word " << w;
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), E + 16);
            EXPECT_EQ(vxm_rig_r32(c.a7 - 4), CALL_RETURN);
            EXPECT_EQ(e.d[0], c.d0);
            EXPECT_EQ(e.d[3], c.d3);
            EXPECT_EQ(e.d[4], c.d4);
            EXPECT_EQ(e.a[0], c.a0);
            EXPECT_EQ(e.a[1], c.a1);
            EXPECT_EQ(e.a[7], c.a7);
            EXPECT_EQ(e.sr & 0x1F, 0x10u);   // X alone: the pointer's MOVE.L clears N, Z, V and C
            EXPECT_EQ(e.cycles, c.cycles);
        }
    }
}

// A call of either adder passed in one step with its RTS ends as the call written out
// does under a write watch, its return address left below A7 and the adder's entry in
// PC; where its return slot or the adder's bytes meet the list variables or the record,
// nothing is done and the call is made as written. A JSR (xxx).L costs 20 cycles: with
// the register adder and its RTS 228, with the SpriteHead adder 200.
TEST(SpriteList, AdderCallsInOneStepEndAsTheCallWrittenOut) {
    struct Case {
        const char* what;
        bool regs;        // the register adder, else the SpriteHead adder
        uint32_t ptr, a7;
        bool passed;      // passed in one step
        uint64_t cycles;
    };
    const Case cases[] = {
        {"registers, an entry in the middle of the bank", true, BANK1 + 16 * 2, 0x110000, true, 228},
        {"registers, the bank full", true, BANK1 + 0x4000, 0x110000, true, 228},
        {"registers, the push over the list variables", true, BANK1 + 16 * 2, w_sprite_base + 16, false, 228},
        {"registers, the return over the list variables", true, BANK1 + 16 * 2, w_sprite_base + 4, false, 228},
        {"a record, an entry in the middle of the bank", false, BANK1 + 16 * 7, 0x110000, true, 200},
        {"a record, the bank full", false, BANK1 + 0x4000, 0x110000, true, 200},
        {"a record, the return over its last long", false, BANK1 + 16 * 7, HEAD + 16, false, 200},
        {"a record, the return over the list variables", false, BANK1 + 16 * 7, w_sprite_base + 4, false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome ends[2];
        uint32_t pc[2];
        int32_t shadow_top[2];
        for (int stepped = 0; stepped < 2; ++stepped) {
            begin(c.ptr);
            put_head(HEAD, 0x0930, 0x4321, 0x2800, 0x1020, 0x0202, 0x0040, 0x0000);
            seed_registers();
            CPU.d[1] = 0x11110030;
            CPU.d[2] = 0x22221234;
            CPU.d[3] = 0x33334C00;
            CPU.d[4] = 0x44441A3F;
            CPU.d[5] = 0x55550105;
            CPU.a[6] = HEAD;
            CPU.a[7] = c.a7;
            const uint64_t before = CPU.cycles;
            const int32_t top = CPU.shadow_top;
            if (stepped) {
                vxm_bus_set_write_watch(count_write);
                c.regs ? add_regs_called() : add_obj_called();
                vxm_bus_set_write_watch(nullptr);
            } else {
                const bool passed = c.regs ? vxm_sprite_add_regs_call(vxm_t_jsr(EA_ABSL), CALL_RETURN)
                                           : vxm_sprite_add_obj_call(vxm_t_jsr(EA_ABSL), CALL_RETURN);
                // With every shortcut off nothing is passed in one step.
                EXPECT_EQ(passed, c.passed && vxm_shortcuts_on());
                if (!passed) {
                    EXPECT_EQ(CPU.cycles, before);
                    c.regs ? add_regs_called() : add_obj_called();
                }
            }
            EXPECT_EQ(CPU.cycles - before, c.cycles);
            EXPECT_EQ(CPU.shadow_top, top);
            EXPECT_EQ(vxm_rig_r32(c.a7 - 4), CALL_RETURN);
            ends[stepped] = outcome_now();
            pc[stepped] = CPU.pc;
            shadow_top[stepped] = CPU.shadow_top;
        }
        expect_same(ends[0], ends[1]);
        EXPECT_EQ(pc[0], c.regs ? (uint32_t)ADD_REGS : (uint32_t)ADD_OBJ);
        EXPECT_EQ(pc[1], pc[0]);
        EXPECT_EQ(shadow_top[1], shadow_top[0]);
        EXPECT_EQ(CPU.a[7], c.a7);
    }
}

namespace {

// A staging list of n entries, then a flag word with bit 15 clear: entry e has attribute
// 0x0100 + e, code 0x2000 + e, x 0x0400 (e + 1) with an offset of 0x40, y 0x0800 (even
// e) or 0x0820 (odd e, bit 5 of its sum set) with none, size 0x0101; its flag word has
// bit 15 and e set.
void stage(uint32_t list, int n) {
    for (int e = 0; e < n; ++e) {
        put_head(list + 16 * e, (uint16_t)(0x0100 + e), (uint16_t)(0x2000 + e), (uint16_t)(0x0400 * (e + 1)),
                 (e & 1) ? 0x0820 : 0x0800, 0x0101, 0x0040, 0x0000);
        vxm_rig_w16(list + 16 * e, 0x8000u | (uint32_t)e);
    }
    vxm_rig_w16(list + 16 * n, 0x7FFF);
}

// A stop at a cycle limit, with the state a boundary sees there.
struct Stop {
    uint32_t loop_pc;
    uint64_t cycles, check_points;
    uint32_t sr, a0, a6, d0;
    bool operator==(const Stop&) const = default;
};
std::vector<Stop> stops;
void record_stop() {
    stops.push_back({CPU.loop_pc, CPU.cycles, CPU.boundary_count, vxm_sr_word(), CPU.a[0], CPU.a[6], CPU.d[0]});
    CPU.next_frame_cycle = CPU.cycles + 100000000;
}

}  // namespace

// A flush passes its whole turns of five in one step where no check point among them can
// reach the cycle limit; under a write watch it goes instruction by instruction. Both
// ways end alike, and a stop inside the list comes at the same check point with the
// same state. A turn costs 674 cycles: five entries of 124 (TST.W 8, then MOVE.L 20,
// MOVE.L 12, MOVE.W 16, SWAP 4, ADD.W 8, SWAP 4, ADD.W 8, LSR.L 20, AND.W 4, MOVE.L 12,
// ADDQ 8), the first BPL.W not taken 12, the other four 8, and the BRA 10.
TEST(StagingLists, FlushEndsAlikeInWholeTurnsAndTurnByTurn) {
    struct Case {
        const char* what;
        int entries;
        uint32_t ptr;
        int written;            // entries with room
        uint64_t limit;         // cycles into the call of a stop; 0: none
        uint64_t cycles;        // the call's, with its RTS
        uint64_t stop_at, stop_checks;
    };
    // The start costs 40 (LEA 12, MOVEA.L 20, MOVE.W 8), the ending flag 18 (TST.W 8,
    // BPL.S taken 10; the .W one at a turn's first entry, also 10 taken), the pointer's
    // store 20, the RTS 16.
    const Case cases[] = {
        {"two whole turns", 10, BANK1 + 16 * 3, 10, 0, 40 + 2 * 674 + 18 + 36, 0, 0},
        {"two whole turns and two entries", 12, BANK1, 12, 0, 40 + 2 * 674 + 136 + 132 + 18 + 36, 0, 0},
        {"the bank full after seven", 12, BANK1 + 0x4000 - 16 * 7, 7, 0, 40 + 2 * 674 + 136 + 132 + 18 + 36, 0, 0},
        {"a stop at the second turn's check point", 11, BANK1, 11, 40 + 674 + 1, 40 + 2 * 674 + 136 + 18 + 36,
         40 + 2 * 674, 2},
        {"a stop at the first, reached exactly", 11, BANK1, 11, 40 + 674, 40 + 2 * 674 + 136 + 18 + 36, 40 + 674, 1},
        {"a stop at the third", 16, BANK1, 16, 40 + 2 * 674 + 1, 40 + 3 * 674 + 136 + 18 + 36, 40 + 3 * 674, 3},
    };
    for (const Staging& st : kStaging) {
        for (const Case& c : cases) {
            SCOPED_TRACE(st.name);
            SCOPED_TRACE(c.what);
            Outcome ends[2];
            std::vector<Stop> stopped[2];
            for (int watched = 0; watched < 2; ++watched) {
                begin(c.ptr);
                stage(st.list, c.entries);
                seed_registers();
                stops.clear();
                const uint64_t start = CPU.cycles, checks = CPU.boundary_count;
                if (c.limit) {
                    vxm_test_frame_hook = record_stop;
                    CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
                }
                if (watched) vxm_bus_set_write_watch(count_write);
                const int rc = vxm_rig_call(st.flush);
                vxm_bus_set_write_watch(nullptr);
                ASSERT_EQ(rc, 0);
                EXPECT_EQ(CPU.cycles - start, c.cycles);
                EXPECT_EQ(CPU.boundary_count - checks, (uint64_t)(c.entries / 5));
                if (c.limit) {
                    ASSERT_EQ(stops.size(), 1u);
                    EXPECT_EQ(stops[0].cycles - start, c.stop_at);
                    EXPECT_EQ(stops[0].check_points - checks, c.stop_checks);
                    EXPECT_EQ(stops[0].loop_pc, st.flush == A_FLUSH ? 0x05A9E4u : 0x05AAEEu);
                    // At the BRA the flags are the last copy's MOVE.L D0,(A0)+ (N clear,
                    // Z clear as D0 is not 0) and the last shift's X, set where entry
                    // 5k - 1 is odd.
                    EXPECT_EQ(stops[0].sr & 0x1F, (5 * c.stop_checks - 1) & 1 ? 0x10u : 0x00u);
                    EXPECT_EQ(stops[0].a6, st.list + 80 * c.stop_checks);
                    EXPECT_EQ(stops[0].a0, c.ptr + 80 * c.stop_checks);
                    EXPECT_EQ(stops[0].d0, (80u * (uint32_t)c.stop_checks + 1) << 16 | 32);
                } else {
                    EXPECT_TRUE(stops.empty());
                }
                stopped[watched] = stops;
                ends[watched] = outcome_now();
            }
            expect_same(ends[0], ends[1]);
            EXPECT_EQ(stopped[0], stopped[1]);
            const uint32_t after = c.ptr + 16u * (uint32_t)c.written;
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), after);
            EXPECT_EQ(CPU.a[0], after);
            EXPECT_EQ(CPU.a[6], st.list + 16u * (uint32_t)c.entries + 2);
            EXPECT_EQ(CPU.d[0], (16u * (uint32_t)c.entries + 1) << 16 | 32);
            // The pointer's store: N, Z, V and C clear; X from the last entry's shift.
            EXPECT_EQ(ends[0].sr & 0x1F, (c.entries - 1) & 1 ? 0x10u : 0x00u);
            for (int e = 0; e < c.written; ++e) {
                SCOPED_TRACE(e);
                const uint32_t at = c.ptr + 16u * (uint32_t)e;
                const uint16_t want[8] = {(uint16_t)(0x0100 + e), (uint16_t)(0x2000 + e), (uint16_t)(16 * (e + 1) + 1),
                                          32, 0x0101, FILL, FILL, FILL};
                for (int w = 0; w < 8; ++w) EXPECT_EQ(word_at(at + 2 * w), want[w]) << w;
            }
            EXPECT_EQ(word_at(after), FILL);
        }
    }
}

// The staging adders write their entry through one lookup where the list lies in plain
// sprite RAM; under a write watch they go instruction by instruction. Both ways end
// alike. From a record: MOVEA.L 20, LEA 8, MOVE.W # 12, three MOVE.L 20, MOVE.W 12,
// CLR.W 12, MOVE.L 20, RTS 16: 160. From registers: MOVE.L A0,-(A7) 12, MOVEA.L 20,
// MOVE.W # 12, five MOVE.W 8, MOVEQ 4, MOVE.L 12, MOVE.W 8, MOVE.L 20, MOVEA.L 12,
// RTS 16: 156.
TEST(StagingLists, AddersEndAlikeWithAndWithoutAWriteWatch) {
    struct Case {
        const char* what;
        bool by_head;
        uint32_t filled;   // bytes of the list in use before the call
        uint64_t cycles;
    };
    const Case cases[] = {
        {"a record into an empty list", true, 0, 160},
        {"a record as the last entry", true, 0x1FE0, 160},
        {"a record into a full list", true, 0x1FF0, 160},
        {"registers into a list of three", false, 0x30, 156},
        {"registers as the last entry", false, 0x1FE0, 156},
        {"registers into a full list", false, 0x1FF0, 156},
    };
    for (const Staging& st : kStaging) {
        for (const Case& c : cases) {
            SCOPED_TRACE(st.name);
            SCOPED_TRACE(c.what);
            Outcome ends[2];
            for (int watched = 0; watched < 2; ++watched) {
                begin();
                vxm_rig_w32(st.ptr, st.list + c.filled);
                put_head(HEAD, 0x0930, 0x4321, 0x2800, 0x1E00, 0x0202, 0xFFC0, 0x0040);
                seed_registers();
                CPU.a[6] = HEAD;
                CPU.d[1] = 0x11110E30;
                CPU.d[2] = 0x22220777;
                CPU.d[3] = 0x3333FFC0;
                CPU.d[4] = 0x44442A55;
                CPU.d[5] = 0x55550201;
                CPU.flag_x = 1;   // no instruction of the adders touches X
                watched_writes = 0;
                if (watched) vxm_bus_set_write_watch(count_write);
                const uint64_t before = CPU.cycles;
                const int rc = vxm_rig_call(c.by_head ? st.add_obj : st.add_regs);
                vxm_bus_set_write_watch(nullptr);
                ASSERT_EQ(rc, 0);
                if (watched) {
                    EXPECT_GT(watched_writes, 0);
                }
                EXPECT_EQ(CPU.cycles - before, c.cycles);
                ends[watched] = outcome_now();
            }
            expect_same(ends[0], ends[1]);
            const bool room = c.filled < 0x1FF0;
            const uint32_t at = st.list + c.filled, after = room ? at + 16 : at;
            EXPECT_EQ(vxm_rig_r32(st.ptr), after);
            // MOVE.L A0,(ptr).L: N and Z of the pointer, V and C clear, X kept.
            EXPECT_EQ(ends[0].sr & 0x1F, 0x10u);
            if (c.by_head) {
                EXPECT_EQ(CPU.a[0], after);
                EXPECT_EQ(CPU.a[1], HEAD + 16);
            } else {
                EXPECT_EQ(CPU.a[0], 0x00A00000u);
                EXPECT_EQ(CPU.d[0], 0u);
                EXPECT_EQ(vxm_rig_r32(0x110000 - 8), 0x00A00000u);   // the pushed A0, under the return
            }
            if (!room) {
                EXPECT_EQ(word_at(at), FILL);
                continue;
            }
            const uint16_t by_head[9] = {0x8000, 0x0930, 0x4321, 0x2800, 0x1E00, 0x0202, 0xFFC0, 0x0040, 0};
            const uint16_t by_regs[9] = {0x8000, 0x0E30, 0x0777, 0xFFC0, 0x2A55, 0x0201, 0, 0, 0};
            for (int w = 0; w < 9; ++w) EXPECT_EQ(word_at(at + 2 * w), (c.by_head ? by_head : by_regs)[w]) << w;
        }
    }
}

// A sprite list that runs over the staging list ahead of the copy: the first entry
// written lands on the third staged one and its attribute word (0x0100, bit 15 clear)
// becomes that entry's flag, so the copy ends after two entries. Both ways alike:
// 40 to start, two entries (136 and 132), the ending flag 18, the store and the RTS 36.
TEST(StagingLists, FlushOverItsOwnListEndsAlikeWithAndWithoutAWriteWatch) {
    Outcome ends[2];
    for (int watched = 0; watched < 2; ++watched) {
        begin(LIST_A + 16 * 2, LIST_A - 0x2000);
        stage(LIST_A, 12);
        seed_registers();
        if (watched) vxm_bus_set_write_watch(count_write);
        const uint64_t start = CPU.cycles;
        const int rc = vxm_rig_call(A_FLUSH);
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(CPU.cycles - start, 40u + 136 + 132 + 18 + 36);
        ends[watched] = outcome_now();
    }
    expect_same(ends[0], ends[1]);
    EXPECT_EQ(CPU.boundary_count, 0u);
    EXPECT_EQ(CPU.a[6], LIST_A + 16 * 2 + 2);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), LIST_A + 16 * 4);
    const uint16_t first[5] = {0x0100, 0x2000, 17, 32, 0x0101};
    const uint16_t second[5] = {0x0101, 0x2001, 33, 32, 0x0101};
    for (int w = 0; w < 5; ++w) {
        EXPECT_EQ(word_at(LIST_A + 32 + 2 * w), first[w]) << w;
        EXPECT_EQ(word_at(LIST_A + 48 + 2 * w), second[w]) << w;
    }
}
