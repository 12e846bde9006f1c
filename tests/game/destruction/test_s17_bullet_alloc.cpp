// The set-B bullet allocators: when a request is held back, which record the scan takes,
// what the fill writes, the registers and flags they leave, and each path's cycles.
// Synthetic descriptors in free ROM through the pointer table; every pool byte holds a
// sentinel, so a write the allocators should not make shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "s15_bullets.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t ALLOC = 0x054E22, ALLOC_FINE = 0x054EF4;
constexpr uint32_t DESCS = 0x0E4000;          // descriptor i at DESCS + 16 x i
constexpr uint32_t PARENT = 0x104AF6;         // a part record
constexpr uint32_t kRecords = 245;

// Descriptor i: status/attribute 0x81ii03ii (type i, initialiser pending), code 0x40ii,
// size 0x0101, offsets 0xFE00FE00, speed base 0x0010 + i, extra word 0xEEEE. Descriptor 7
// differs: offsets 0xFE00FD00 and speed base 0x00FE, whose sum with a speed offset of 2
// or more carries out of the low byte. Descriptor 8 has bit 25 (status bit 9) set already.
void put_descriptors() {
    for (uint32_t i = 0; i < 64; ++i) {
        const uint32_t d = DESCS + 16 * i;
        vxm_test_rom_poke32(BULLET_DESCRIPTORS_B + 4 * i, d);
        vxm_test_rom_poke32(d + 0, (0x8100 + i) << 16 | (0x0300 + i));
        vxm_test_rom_poke16(d + 4, 0x4000 + i);
        vxm_test_rom_poke16(d + 6, 0x0101);
        vxm_test_rom_poke32(d + 8, 0xFE00FE00u);
        vxm_test_rom_poke16(d + 12, 0x0010 + i);
        vxm_test_rom_poke16(d + 14, 0xEEEE);
    }
    vxm_test_rom_poke32(DESCS + 16 * 7 + 8, 0xFE00FD00u);
    vxm_test_rom_poke16(DESCS + 16 * 7 + 12, 0x00FE);
    vxm_test_rom_poke32(DESCS + 16 * 8, 0x83080308u);
}

uint8_t sentinel(uint32_t n, uint32_t i) { return (uint8_t)(0xA0 ^ i ^ (n << 2)); }

// Every byte of every record a sentinel (status words nonzero: in use); then the records
// from `first_free` on free (status 0, x 0xFFFF).
void fill_pool(uint32_t first_free) {
    for (uint32_t n = 0; n < kRecords; ++n)
        for (uint32_t i = 0; i < 64; ++i) vxm_rig_w8(vxm_bullet_record(n) + i, sentinel(n, i));
    for (uint32_t n = first_free; n < kRecords; ++n) {
        vxm_rig_w16(vxm_bullet_record(n), 0);
        vxm_rig_w16(vxm_bullet_record(n) + 6, BULLET_FREE_X);
    }
}

std::vector<uint8_t> pool() {
    std::vector<uint8_t> v;
    for (uint32_t a = w_bullets; a < BULLET_POOL_END; ++a) v.push_back((uint8_t)vxm_rig_r8(a));
    return v;
}

void arrange(uint32_t first_free = 0) {
    vxm_rig_reset();
    put_descriptors();
    fill_pool(first_free);
    vxm_rig_w16(w_fx_level, 1);
}

struct AllocRun {
    int code;
    uint64_t cycles, points;
    uint32_t loop_pc;
};
AllocRun run(uint32_t entry) {
    const uint64_t c = CPU.cycles, p = CPU.boundary_count;
    CPU.loop_pc = 0;
    const int code = vxm_rig_call(entry);
    return {code, CPU.cycles - c, CPU.boundary_count - p, CPU.loop_pc};
}

// The registers of a request: descriptor 7 at speed offset 5, direction 0x25, position
// 0x11223344, no parent; the rest sentinels.
void request_registers() {
    const uint32_t regs[16] = {0x00050047u, 0xAAAABB25u, 0x11223344u, 0, 0x00100200u, 0xD5D5D5D5u,
                               0xD6D6D6D6u, 0xD7D7D7D7u, 0xA0A0A0A0u, 0xA1A1A1A1u, 0xA2A2A2A2u,
                               0xA3A3A3A3u, 0xA4A4A4A4u, 0xA5A5A5A5u, 0xA6A6A6A6u, 0};
    for (int i = 0; i < 8; ++i) CPU.d[i] = regs[i];
    for (int i = 0; i < 7; ++i) CPU.a[i] = regs[8 + i];
}

void expect_registers_kept(const uint32_t (&d)[8], const uint32_t (&a)[8]) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
}

// ---- refusal -----------------------------------------------------------------------------

TEST(BulletAlloc, RefusalTest) {
    struct Case {
        uint16_t hold, freeze, timer, cancel;
        bool filled;
        uint64_t cycles, points;
    };
    // Paths: the common head (MOVEM 32, MOVE.W 16, 3 x ADD.W 16) is 96.
    // Straight through: BNE.S 8, LEA 12, MOVE.W # 8, TST.W 16, BNE.S 10, record 0 free
    // (TST.W 8, BEQ.S 10), the fill 174, no parent (MOVE.L 16, BEQ.S 10, MOVEM 44, TST.W 4,
    // RTS 16) 90: 432. Let through: BNE.S 10, TST.W 16, BPL.S 8, BTST 20, BNE.S 10, then
    // from the LEA on as above: 488. Refused with bit 15 clear: BNE.S 10, TST.W 16, BPL.S
    // 10, MOVEM 36, RTS 16: 184; with bit 15 set and bit 0 clear: BPL.S 8, BTST 20, BNE.S 8
    // in place of the taken BPL.S: 210.
    const Case cases[] = {
        {0, 0, 0, 0, true, 432, 0},
        {180, 0, 0, 0x8001, true, 488, 1},
        {0xFFFF, 1, 0, 0, true, 432, 0},   // the sum wraps to 0
        {0, 0, 0, 0x8000, false, 210, 0},
        {0, 0, 0, 0x0001, false, 184, 0},
        {0, 0, 7, 0, false, 184, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hold << " " << c.freeze << " " << c.timer << " " << c.cancel);
        arrange();
        vxm_rig_w16(w_bullet_hold, c.hold);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w16(w_bullet_hold_timer, c.timer);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        const std::vector<uint8_t> before = pool();
        request_registers();
        CPU.flag_c = CPU.flag_v = 1;
        const AllocRun r = run(ALLOC);
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.points, c.points);
        if (c.points) {
            EXPECT_EQ(r.loop_pc, 0x054E9Au);
        }
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_v, 0);
        if (c.filled) {
            EXPECT_EQ(vxm_rig_r16(w_bullets), 0x8107u);
        } else {
            EXPECT_EQ(pool(), before);
        }
    }
}

// ---- scan ---------------------------------------------------------------------------------

TEST(BulletAlloc, ScanTakesTheFirstFreeRecord) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t first_free;     // records below it in use
        uint16_t fx_level;
        uint16_t cancel;         // 0x8001: let through
        int taken;               // -1: none (carry)
        uint64_t points, cycles;
        uint32_t loop_pc;        // the last check point's branch
    };
    // Taking record k: 432 + 24 per record passed (TST.W 8, BEQ.S 8, LEA 8) + 10 per DBF
    // that loops. Full pool: the head 96 + 8, the set-up 46 (48 with MOVEQ), 245 records,
    // 48 loops and the expiry 14, MOVEM 36, ORI to CCR 20, RTS 16.
    const Case cases[] = {
        {"record 0", ALLOC, 0, 1, 0, 0, 0, 432, 0},
        {"record 4, in the first pass", ALLOC, 4, 1, 0, 4, 0, 432 + 4 * 24, 0},
        {"record 5", ALLOC, 5, 1, 0, 5, 1, 432 + 5 * 24 + 10, 0x054E7C},
        {"record 12", ALLOC, 12, 1, 0, 12, 2, 432 + 12 * 24 + 20, 0x054E7C},
        {"record 244", ALLOC, 244, 1, 0, 244, 48, 432 + 244 * 24 + 480, 0x054E7C},
        {"record 7, let through", ALLOC, 7, 1, 0x8001, 7, 2, 488 + 7 * 24 + 10, 0x054E7C},
        {"record 0, let through", ALLOC, 0, 1, 0x8001, 0, 1, 488, 0x054E9A},
        {"all 245 in use", ALLOC, 245, 1, 0, -1, 48, 96 + 8 + 46 + 245 * 24 + 480 + 14 + 72, 0x054E7C},
        {"150 in use, fx level 0", ALLOC, 150, 0, 0, -1, 29, 96 + 8 + 48 + 150 * 24 + 290 + 14 + 72, 0x054E7C},
        {"150 in use, fx level 1", ALLOC, 150, 1, 0, 150, 30, 432 + 150 * 24 + 300, 0x054E7C},
        // The fine form's own check points; its fill costs 30 more (BSET, MOVE.W, BRA.W).
        {"fine, record 12", ALLOC_FINE, 12, 1, 0, 12, 2, 462 + 12 * 24 + 20, 0x054F4E},
        {"fine, record 0, let through", ALLOC_FINE, 0, 1, 0x8001, 0, 1, 488 + 30, 0x054F6C},
        {"fine, all 245 in use", ALLOC_FINE, 245, 1, 0, -1, 48, 96 + 8 + 46 + 245 * 24 + 480 + 14 + 72, 0x054F4E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(c.first_free);
        vxm_rig_w16(w_fx_level, c.fx_level);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        std::vector<uint8_t> want = pool();
        request_registers();
        CPU.flag_c = 0;
        const AllocRun r = run(c.entry);
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(r.points, c.points);
        EXPECT_EQ(r.cycles, c.cycles);
        if (c.points) {
            EXPECT_EQ(r.loop_pc, c.loop_pc);
        }
        EXPECT_EQ(CPU.flag_c, c.taken < 0 ? 1 : 0);
        const std::vector<uint8_t> after = pool();
        for (uint32_t n = 0; n < kRecords; ++n) {
            if ((int)n == c.taken) continue;
            const size_t at = 64 * n;
            EXPECT_TRUE(std::equal(after.begin() + (long)at, after.begin() + (long)at + 64, want.begin() + (long)at))
                << "record " << n;
        }
        if (c.taken >= 0) {
            EXPECT_EQ(vxm_rig_r16(vxm_bullet_record((uint32_t)c.taken)), c.entry == ALLOC ? 0x8107u : 0x8307u);
        }
    }
}

TEST(BulletAlloc, FreeRecordIsTakenWhateverItsX) {
    arrange(kRecords);
    vxm_rig_w16(vxm_bullet_record(3), 0);
    vxm_rig_w16(vxm_bullet_record(3) + 6, 0x1234);
    request_registers();
    ASSERT_EQ(run(ALLOC).code, 0);
    EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(3)), 0x8107u);
    EXPECT_EQ(vxm_rig_r32(vxm_bullet_record(3) + 6), 0x11223344u);
}

// ---- fill ---------------------------------------------------------------------------------

TEST(BulletAlloc, FillFromTheDescriptorAndTheRegisters) {
    struct Field {
        uint32_t offset;
        int size;
        uint32_t value;
    };
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t d0, d1, d3;
        std::vector<Field> fields;   // every other byte keeps its sentinel
        uint64_t cycles;
    };
    // Descriptor 7: 0x81070307, code 0x4007, size 0x0101, offsets 0xFE00FD00, speed
    // 0x00FE + 5 = 0x0103: byte 0x03.
    const std::vector<Field> desc7 = {{0, 4, 0x81070307u}, {4, 2, 0x4007}, {10, 2, 0x0101},
                                      {12, 4, 0xFE00FD00u}, {26, 1, 0x03}};
    auto with = [](std::vector<Field> a, const std::vector<Field>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"no parent: D2 is the position, +36 untouched", ALLOC, 0x00050047u, 0xAAAABB25u, 0,
         with(desc7, {{6, 4, 0x11223344u}, {27, 1, 0x25}, {32, 4, 0}}), 432},
        // The parent step not taken: MOVE.L 16, BEQ.S 8, MOVEA 4, MOVE.L 16, MOVE.L 16,
        // ADD.W, SWAP, SWAP, ADD.W, SWAP 4 each, MOVE.L 16, SWAP 4, then the exit 64.
        {"a parent: its position plus the offset, word by word", ALLOC, 0x00050047u, 0xAAAABB25u, PARENT,
         with(desc7, {{6, 2, 0x1010}, {8, 2, 0x0100}, {27, 1, 0x25}, {32, 4, PARENT}, {36, 4, 0x00100200u}}),
         432 - 90 + 164},
        // BSET 12, MOVE.W 8, BRA.W 10 besides.
        {"fine: status bit 9, the whole direction byte", ALLOC_FINE, 0x00050047u, 0x000000C5u, 0,
         {{0, 4, 0x83070307u}, {4, 2, 0x4007}, {10, 2, 0x0101}, {12, 4, 0xFE00FD00u}, {26, 1, 0x03},
          {6, 4, 0x11223344u}, {27, 1, 0xC5}, {32, 4, 0}},
         432 + 30},
        {"fine with bit 25 already in the descriptor", ALLOC_FINE, 0x00000008u, 0x000000C5u, 0,
         {{0, 4, 0x83080308u}, {4, 2, 0x4008}, {10, 2, 0x0101}, {12, 4, 0xFE00FE00u}, {26, 1, 0x18},
          {6, 4, 0x11223344u}, {27, 1, 0xC5}, {32, 4, 0}},
         432 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange();
        vxm_rig_w16(PARENT + 6, 0x1000);
        vxm_rig_w16(PARENT + 8, 0xFF00);
        const uint32_t rec = vxm_bullet_record(0);
        std::vector<uint8_t> want(64);
        for (uint32_t i = 0; i < 64; ++i) want[i] = (uint8_t)vxm_rig_r8(rec + i);
        for (const Field& f : c.fields)
            for (int b = 0; b < f.size; ++b) want[f.offset + (uint32_t)b] = (uint8_t)(f.value >> (8 * (f.size - 1 - b)));
        request_registers();
        CPU.d[0] = c.d0;
        CPU.d[1] = c.d1;
        CPU.d[3] = c.d3;
        const AllocRun r = run(c.entry);
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(r.cycles, c.cycles);
        std::vector<uint8_t> got(64);
        for (uint32_t i = 0; i < 64; ++i) got[i] = (uint8_t)vxm_rig_r8(rec + i);
        EXPECT_EQ(got, want);
        EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(1)), 0u);   // one record only
    }
}

TEST(BulletAlloc, TwoCallsInARowDifferInSpeed) {
    arrange();
    request_registers();
    ASSERT_EQ(run(ALLOC).code, 0);
    CPU.d[0] += 0x60000;
    ASSERT_EQ(run(ALLOC).code, 0);
    EXPECT_EQ(vxm_rig_r8(vxm_bullet_record(0) + BulletRecord::speed), 0x03u);   // 0x00FE + 5
    EXPECT_EQ(vxm_rig_r8(vxm_bullet_record(1) + BulletRecord::speed), 0x09u);   // 0x00FE + 11
    EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(1)), 0x8107u);
}

// ---- registers and flags --------------------------------------------------------------------

TEST(BulletAlloc, RegistersComeBackAndTheFlags) {
    struct Case {
        const char* name;
        uint32_t entry, d0, d3;
        uint32_t first_free;
        uint16_t hold;
        int n, z, c;
    };
    const Case cases[] = {
        {"fill", ALLOC, 0x00050047u, 0, 0, 0, 0, 0, 0},
        {"fill with a parent, D0.w negative", ALLOC, 0x00058047u, PARENT, 0, 0, 1, 0, 0},
        {"fine fill, D0.w zero", ALLOC_FINE, 0x00050000u, PARENT, 0, 0, 0, 1, 0},
        {"refusal", ALLOC, 0x00050047u, 0, 0, 1, -1, -1, 0},
        {"full pool", ALLOC, 0x00050047u, 0, kRecords, 0, -1, -1, 1},
        {"full pool, fine", ALLOC_FINE, 0x00050047u, 0, kRecords, 0, -1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(c.first_free);
        vxm_rig_w16(w_bullet_hold, c.hold);
        request_registers();
        CPU.d[0] = c.d0;
        CPU.d[3] = c.d3;
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) d[i] = CPU.d[i], a[i] = CPU.a[i];
        CPU.flag_n = CPU.flag_z = CPU.flag_v = 1;
        CPU.flag_c = c.c ? 0 : 1;
        ASSERT_EQ(run(c.entry).code, 0);
        expect_registers_kept(d, a);
        EXPECT_EQ(CPU.flag_c, c.c);
        EXPECT_EQ(CPU.flag_v, 0);
        if (c.n >= 0) {
            EXPECT_EQ(CPU.flag_n, c.n);
            EXPECT_EQ(CPU.flag_z, c.z);
        }
    }
}

// ---- entries ------------------------------------------------------------------------------------

TEST(BulletAlloc, EntriesThroughTheDispatcher) {
    for (const uint32_t e : {ALLOC, ALLOC_FINE}) {
        SCOPED_TRACE(e);
        arrange();
        request_registers();
        EXPECT_EQ(vxm_rig_call(e), 0);
        EXPECT_EQ(vxm_rig_r8(vxm_bullet_record(0)), 0x81u | (e == ALLOC_FINE ? 0x02u : 0u));
    }
    arrange();
    EXPECT_EQ(vxm_rig_call(0x054ECC), VXM_STOP_UNTRACED);   // the shared parent step
    EXPECT_EQ(vxm_untraced_target, 0x054ECCu);
}

}  // namespace
