// The eight bullet fire entries: set A's two bodies (refusal, search limits, fill, costs
// and check points) and set B's steps against the real allocators (the calls they make,
// the shooter choice, the carry of the last call), every register kept.
//
// Fixture descriptors: type k of set A at 0x0E4000 + 16k, of set B at 0x0E5000 + 16k,
// each {status 0x8100 | k, attr 0x1200 + k, code 0x3000 + k, size 0x0200 + k, offsets
// 0xF000F100 + k, base speed 20}.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

constexpr uint32_t FAST = 0x050DA0, PAIR_SPEEDS = 0x050DBE, PAIR_SPREAD = 0x050DCE, FIRE = 0x050DDC;
constexpr uint32_t FINE_MODE = 0x050EB4, FAST_FINE = 0x050F58, PAIR_SPREAD_FINE = 0x050F86, FIRE_FINE = 0x050F94;
constexpr uint32_t ALLOC = 0x054E22, ALLOC_FINE = 0x054EF4;
constexpr uint32_t kEntries[8] = {FAST, PAIR_SPEEDS, PAIR_SPREAD, FIRE, FINE_MODE, FAST_FINE, PAIR_SPREAD_FINE, FIRE_FINE};
// Relies on the address order: the four 256-step entries lie at FINE_MODE and above, the four
// 64-step ones below it.
bool fine_entry(uint32_t e) { return e >= FINE_MODE; }

constexpr uint32_t DESC_A = 0x0E4000, DESC_B = 0x0E5000;
constexpr uint32_t kShooter = 0x10F800, kPart = 0x10F900, kParent = 0x10F980;

// Pokes identical descriptors for both sets, so the same expected record values hold for set 0 (A)
// and set 1 (B). Leaves the whole pool free and w_fx_level at 1, so a test that wants other values
// has to write them after this call.
void fixtures(uint16_t set) {
    vxm_bullet_rig_reset();
    for (uint32_t k = 0; k < 64; ++k) {
        for (const uint32_t base : {DESC_A, DESC_B}) {
            const uint32_t d = base + 16 * k;
            vxm_test_rom_poke32(d, (0x8100u | k) << 16 | (0x1200 + k));
            vxm_test_rom_poke16(d + 4, 0x3000 + k);
            vxm_test_rom_poke16(d + 6, 0x0200 + k);
            vxm_test_rom_poke32(d + 8, 0xF000F100 + k);
            vxm_test_rom_poke16(d + 12, 20);
            vxm_test_rom_poke16(d + 14, 0x7777);
        }
        vxm_test_rom_poke32(BULLET_DESCRIPTORS_A + 4 * k, DESC_A + 16 * k);
        vxm_test_rom_poke32(BULLET_DESCRIPTORS_B + 4 * k, DESC_B + 16 * k);
    }
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_rig_w16(w_bullet_set, set);
    // At 1, set A may search its full 225 records; the limit and cost tests write 0 to shorten the
    // search.
    vxm_rig_w16(w_fx_level, 1);
    // The shooter: its first part at kPart (status bit 1 clear), obj_flags 0.
    vxm_rig_w32(kShooter + 6, kPart);
    vxm_rig_w8(kShooter + 13, 0);
    vxm_rig_w8(kPart, 0);
}
// The top status bit alone makes a record count as in use; the bytes after the status word are
// left as they were.
void use_records(uint32_t first, uint32_t count) {
    for (uint32_t n = first; n < first + count; ++n) vxm_rig_w16(vxm_bullet_record(n), 0x8000);
}

// The caller's registers: D0 type 5 with speed offset 0, D1 direction 0x13, D2 a
// position, no parent; sentinels elsewhere.
struct Regs {
    uint32_t d[8], a[7];
};
// Loads the CPU and returns a copy of what was loaded, for expect_kept() to compare after the
// call. The high word 0x1234 of D1 is filler, as the direction is a byte. A7 is left out, being
// the stack pointer.
Regs seed(uint32_t d0 = 0x00000005, uint32_t d1 = 0x12340013, uint32_t d3 = 0, uint32_t d4 = 0x00400080) {
    const Regs r = {{d0, d1, 0x10002000, d3, d4, 0x55555555, 0x66666666, 0x77777777},
                    {0x00A00000, 0x00A10000, 0x00A20000, 0x00A30000, 0x00A40000, kShooter, 0x00A60000}};
    for (int i = 0; i < 8; ++i) CPU.d[i] = r.d[i];
    for (int i = 0; i < 7; ++i) CPU.a[i] = r.a[i];
    return r;
}
void expect_kept(const Regs& r) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], r.d[i]) << "D" << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.a[i], r.a[i]) << "A" << i;
}

// One fire: its cycles; carry in CPU.flag_c.
uint64_t fire(uint32_t entry) {
    // EXPECT and not ASSERT, because a gtest ASSERT can stand only in a function returning void.
    const VxmBulletFrame f = vxm_bullet_frame(entry);
    EXPECT_EQ(f.code, 0);
    return f.cycles;
}

std::array<uint8_t, 64> bytes_of(uint32_t rec) {
    std::array<uint8_t, 64> b{};
    for (uint32_t o = 0; o < 64; ++o) b[o] = (uint8_t)vxm_rig_r8(rec + o);
    return b;
}
// Copies the whole pool byte by byte; comparing a copy from before the call with one from after it
// shows that a refused or failed fire changed nothing there.
std::vector<uint8_t> pool() {
    std::vector<uint8_t> b;
    for (uint32_t a = w_bullets; a < BULLET_POOL_END; ++a) b.push_back((uint8_t)vxm_rig_r8(a));
    return b;
}

// The allocator calls of a set-B step: which allocator, D0 and D1's low byte at entry,
// the return address pushed.
struct Call {
    uint32_t at, d0, dir, ret;
    bool operator==(const Call&) const = default;
};
// Keeps the calls to both allocators in the order they were made. Tracing has to be switched on
// before the fire; D1 is cut to its low byte because the expectations name the direction alone.
std::vector<Call> alloc_calls() {
    std::vector<Call> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == ALLOC || c.address == ALLOC_FINE) out.push_back({c.address, c.d[0], c.d[1] & 0xFF, c.ret});
    return out;
}

}  // namespace

TEST(BulletFire, EveryEntryKeepsTheRegistersAndSetsCarryOnlyWhenNothingWasFree) {
    // Three outcomes: a bullet made, a refusal through w_bullet_hold, and a pool with nothing
    // free. The last alone must set carry, so a caller cannot tell a refusal from success by the
    // flag.
    enum Kind { kFill, kRefused, kFull };
    for (const uint16_t set : {0, 1}) {
        for (const uint32_t e : kEntries) {
            for (const Kind kind : {kFill, kRefused, kFull}) {
                SCOPED_TRACE(testing::Message() << "set " << set << ", entry " << std::hex << e << ", case " << kind);
                fixtures(set);
                if (kind == kRefused) vxm_rig_w16(w_bullet_hold, 180);
                if (kind == kFull) use_records(0, BULLET_RECORDS);
                const std::vector<uint8_t> before = pool();
                const Regs r = seed();
                // The flag starts at the opposite of the expected value, so a routine that leaves
                // it alone fails in either direction.
                CPU.flag_c = kind == kFull ? 0 : 1;
                fire(e);
                expect_kept(r);
                EXPECT_EQ(CPU.flag_c, kind == kFull ? 1 : 0);
                if (kind == kFill) {
                    EXPECT_NE(vxm_rig_r16(w_bullets) & BULLET_ALIVE, 0u);
                } else {
                    EXPECT_EQ(pool(), before);
                }
            }
        }
    }
}

TEST(BulletFire, TheFourWordsSumToARefusalUnlessTheCancelObjectLetsThrough) {
    // The cancel word acts twice: it is a term of the sum, and with its top and lowest bits both
    // set it overrides the sum. So 0x8001 fires in spite of hold 180, while 0x8002 and 0x0001
    // refuse just by being non-zero. The wrap row adds 0xFFFF and 1 to get 0x10000, which is 0 in
    // 16 bits.
    struct Case {
        uint16_t hold, freeze, timer, cancel;
        bool fires;
    };
    const Case cases[] = {
        {180, 0, 0, 0, false},         // held
        {180, 0, 0, 0x8001, true},     // the cancel object active in an odd state lets it through
        {0, 0, 0, 0x8002, false},      // active in an even state
        {0xFFFF, 1, 0, 0, true},       // the 16-bit sum wraps to 0
        {0, 0, 3, 0, false},           // the hold countdown
        {0, 0, 0, 0x0001, false},      // inactive, odd
    };
    for (const uint16_t set : {0, 1}) {
        for (const uint32_t e : {FIRE, FIRE_FINE}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "set " << set << ", entry " << std::hex << e << ", hold " << c.hold
                                                << ", freeze " << c.freeze << ", timer " << c.timer << ", cancel "
                                                << c.cancel);
                fixtures(set);
                vxm_rig_w16(w_bullet_hold, c.hold);
                vxm_rig_w16(w_motion_freeze, c.freeze);
                vxm_rig_w16(w_bullet_hold_timer, c.timer);
                vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
                const std::vector<uint8_t> before = pool();
                seed();
                fire(e);
                // A refusal leaves carry clear too: carry reports that nothing was free, not that
                // no bullet was made.
                EXPECT_EQ(CPU.flag_c, 0);
                if (c.fires) {
                    // The mask drops bits 9, 7 and 6, BULLET_DIR256 among them, so that one
                    // expected value serves both the 64-step and the 256-step entry.
                    EXPECT_EQ(vxm_rig_r16(w_bullets) & 0xFD3F, 0x8105u);
                } else {
                    EXPECT_EQ(pool(), before);
                }
            }
        }
    }
}

TEST(BulletFire, SetASearchesItsOwnRecordsWithinItsLimits) {
    // All 225 of set A's records in use: nothing free although 225-244 are.
    for (const uint32_t e : kEntries) {
        SCOPED_TRACE(testing::Message() << std::hex << e);
        fixtures(0);
        use_records(0, BULLET_RECORDS_A);
        const std::vector<uint8_t> before = pool();
        const Regs r = seed();
        fire(e);
        EXPECT_EQ(CPU.flag_c, 1);
        EXPECT_EQ(pool(), before);
        expect_kept(r);
    }
    // w_fx_level 0: 95 records for the 64-step body, 205 for the 256-step one.
    struct Limit {
        uint32_t entry, used;
        int taken;   // the record taken, -1 none
    };
    // The rows sit on both sides of each limit: with 94 used, the 64-step body still takes record
    // 94, its last, and with 95 used it fails; the 256-step body takes record 204 and fails at
    // 205. FIRE_FINE with 95 used shows that the shorter limit does not apply to it.
    const Limit limits[] = {{FIRE, 95, -1}, {FAST, 94, 94}, {FIRE_FINE, 95, 95}, {FINE_MODE, 204, 204},
                            {FAST_FINE, 205, -1}, {PAIR_SPREAD_FINE, 205, -1}};
    for (const Limit& l : limits) {
        SCOPED_TRACE(testing::Message() << std::hex << l.entry << std::dec << ", " << l.used << " in use");
        fixtures(0);
        vxm_rig_w16(w_fx_level, 0);
        use_records(0, l.used);
        const std::vector<uint8_t> before = pool();
        seed();
        fire(l.entry);
        EXPECT_EQ(CPU.flag_c, l.taken < 0 ? 1 : 0);
        if (l.taken < 0) {
            EXPECT_EQ(pool(), before);
        } else {
            EXPECT_EQ(vxm_rig_r16(vxm_bullet_record((uint32_t)l.taken)) & 0xFD3F, 0x8105u);
        }
    }
}

TEST(BulletFire, SetAFillsTheRecordFromTheDescriptorAndTheRegisters) {
    // A parent at kParent with x 0x3000, y 0x2000; record 0 full of sentinels.
    const uint32_t rec = vxm_bullet_record(0);
    // Fills the record from offset 2 with 0xA0 plus the offset, so each byte that should stay has
    // a value of its own; the status word stays 0, which keeps the record free to be taken. The
    // returned registers are not needed by the callers here.
    auto prepare = [&](uint32_t d0, uint32_t d1, uint32_t d3, uint32_t d4) {
        fixtures(0);
        for (uint32_t o = 2; o < 64; ++o) vxm_rig_w8(rec + o, 0xA0 + o);
        vxm_rig_w32(kParent + 6, 0x30002000);
        return seed(d0, d1, d3, d4);
    };
    // Type 24 (D0 low word 24, high word -5), base speed 20: speed 15. A parent with the
    // offset x -896, y 0: D2 is ignored, the offset is stored.
    for (const uint32_t e : {FIRE, FAST, PAIR_SPEEDS, PAIR_SPREAD, FIRE_FINE, FINE_MODE, FAST_FINE, PAIR_SPREAD_FINE}) {
        SCOPED_TRACE(testing::Message() << std::hex << e);
        prepare(0xFFFB0018, 0x0000002B, kParent, 0xFC800000);
        // Starts from the sentinels and then replaces the bytes the fire should set, so the
        // comparison also proves that the other bytes were left alone.
        std::array<uint8_t, 64> want = bytes_of(rec);
        const uint16_t status = 0x8118 | (fine_entry(e) ? BULLET_DIR256 : 0);
        // Status, attr and code come from descriptor 0x18. x is the parent's plus the offset in 16
        // bits: 0x3000 + 0xFC80 = 0x12C80, kept as 0x2C80; y is 0x2000 + 0. Size and offsets
        // follow from the descriptor.
        const uint8_t head[16] = {(uint8_t)(status >> 8), (uint8_t)status, 0x12, 0x18, 0x30, 0x18,
                                  0x2C, 0x80, 0x20, 0x00, 0x02, 0x18, 0xF0, 0x00, 0xF1, 0x18};
        for (int i = 0; i < 16; ++i) want[i] = head[i];
        want[26] = 15;
        want[27] = 0x2B;
        // The parent pointer 0x0010F980 at offset 32, then D4 as passed at offset 36.
        const uint8_t link[8] = {0x00, 0x10, 0xF9, 0x80, 0xFC, 0x80, 0x00, 0x00};
        for (int i = 0; i < 8; ++i) want[32 + i] = link[i];
        fire(e);
        EXPECT_EQ(bytes_of(rec), want);
        // In set A the pair entries make a single bullet as well, so record 1 has to stay free.
        EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(1)), 0u) << "one bullet only";
    }
    // No parent: x and y from D2, parent_offset keeps its old value; type 64 + 5 acts as
    // type 5; the direction byte stored as passed.
    for (const uint32_t e : {FIRE, FIRE_FINE}) {
        SCOPED_TRACE(testing::Message() << std::hex << e);
        // 0x45 is 69, and its low six bits give type 5; the speed is 20 + 3 = 23. Direction 0xFF
        // lies outside 64 steps, yet the 64-step entry must store it unmasked.
        prepare(0x00030045, 0x000000FF, 0, 0x11112222);
        std::array<uint8_t, 64> want = bytes_of(rec);
        fire(e);
        EXPECT_EQ(vxm_rig_r16(rec), 0x8105u | (fine_entry(e) ? BULLET_DIR256 : 0));
        EXPECT_EQ(vxm_rig_r32(rec + R::x), 0x10002000u);
        EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x3005u);
        EXPECT_EQ(vxm_rig_r8(rec + R::speed), 23u);
        EXPECT_EQ(vxm_rig_r8(rec + R::dir), 0xFFu);
        EXPECT_EQ(vxm_rig_r32(rec + R::parent), 0u);
        // These are the sentinels of bytes 36 to 39: without a parent, D4 must not be stored.
        EXPECT_EQ(vxm_rig_r32(rec + R::parent_offset), 0xC4C5C6C7u);
        for (uint32_t o = 16; o < 64; ++o) {
            if (o != R::speed && o != R::dir && (o < 32 || o >= 36)) {
                EXPECT_EQ(vxm_rig_r8(rec + o), want[o]) << o;
            }
        }
    }
}

TEST(BulletFire, SetACostsAsTheAllocatorBodyWithItsCheckPoints) {
    struct Path {
        const char* what;
        uint32_t entry;
        void (*setup)();
        uint64_t cycles, check_points;
        uint32_t loop_pc;
    };
    // The search costs are built from passes of five records: 225 records take 45 passes, 95 take
    // 19 and 205 take 41, at 130 cycles a pass. Record 7 is two places into the second pass, hence
    // 130 + 2 * 24. A check point falls between passes, so 45 passes give 44; a bullet let through
    // by the cancel object passes one even at record 0.
    const Path paths[] = {
        // 26 for the set choice; then the body.
        {"refused", FIRE, [] { vxm_rig_w16(w_bullet_hold, 180); }, 26 + 184, 0, 0},
        {"refused, even cancel state", FIRE, [] { vxm_rig_w16(w_bullet_cancel_obj, 0x8002); }, 26 + 210, 0, 0},
        {"record 0", FIRE, [] {}, 26 + 150 + 18 + 264, 0, 0},
        {"record 0, 256 steps", FIRE_FINE, [] {}, 26 + 150 + 18 + 264 + 12, 0, 0},
        {"record 7", FAST, [] { use_records(0, 7); }, 26 + 150 + 130 + 2 * 24 + 18 + 264, 1, 0x050EAC},
        {"record 7, 256 steps", FAST_FINE, [] { use_records(0, 7); }, 26 + 150 + 130 + 2 * 24 + 18 + 276, 1,
         0x050FFC},
        {"record 0, w_fx_level 0", PAIR_SPEEDS, [] { vxm_rig_w16(w_fx_level, 0); }, 26 + 152 + 18 + 264, 0, 0},
        {"let through", PAIR_SPREAD, [] { vxm_rig_w16(w_bullet_cancel_obj, 0x8001); }, 26 + 56 + 150 + 18 + 264, 1,
         0x050ECA},
        {"let through, 256 steps", PAIR_SPREAD_FINE, [] { vxm_rig_w16(w_bullet_cancel_obj, 0x8001); },
         26 + 56 + 150 + 18 + 276, 1, 0x05101A},
        {"a parent", FINE_MODE, [] { CPU.d[3] = kParent; }, 26 + 150 + 18 + 264 + 74 + 12, 0, 0},
        {"full, 45 passes", FIRE, [] { use_records(0, 225); }, 26 + 150 + 130 * 45 + 76, 44, 0x050EAC},
        {"full, 19 passes", FIRE, [] { use_records(0, 95); vxm_rig_w16(w_fx_level, 0); }, 26 + 152 + 130 * 19 + 76,
         18, 0x050EAC},
        {"full, 41 passes", FIRE_FINE, [] { use_records(0, 205); vxm_rig_w16(w_fx_level, 0); },
         26 + 152 + 130 * 41 + 76, 40, 0x050FFC},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        fixtures(0);
        seed();
        // Runs after fixtures() and seed(), which would otherwise overwrite w_fx_level and D3.
        p.setup();
        const VxmBulletCost c = vxm_bullet_cost_of(p.entry);
        ASSERT_EQ(c.code, 0);
        EXPECT_EQ(c.cycles, p.cycles);
        EXPECT_EQ(c.check_points, p.check_points);
        EXPECT_EQ(c.loop_pc, p.loop_pc);
    }
}

TEST(BulletFire, SetBCallsTheAllocatorsStepByStep) {
    // D0 = type 5, speed offset 0x10; D1 = direction 0x13 in its low byte.
    constexpr uint32_t D0 = 0x00100005;
    // Builds an expected call from the speed offset, direction and return address; the type stays
    // 5 because the steps change just the high word of D0.
    auto c = [](uint32_t at, uint32_t high, uint32_t dir, uint32_t ret) { return Call{at, high << 16 | 5, dir, ret}; };
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t part, flags;
        uint16_t fx;
        uint8_t dir;
        std::vector<Call> calls;
    };
    // The speed offset starts at 0x10: fast adds 4, a pair adds 0 and 6, three bullets add 0, 5
    // and 10. A spread pair goes 8 to either side in 256 steps, so a 64-step direction is first
    // multiplied by 4: 0x13 becomes 0x4C and gives 0x44 and 0x54, and 0 gives 248 and 8. With part
    // bit 1 set, flag bit 7 or 0 chooses three bullets, otherwise the spread; 0x7E holds the other
    // six bits.
    const std::vector<Case> cases = {
        {"fast", FAST, 0, 0, 1, 0x13, {c(ALLOC, 0x14, 0x13, 0x050DB8)}},
        {"fast fine", FAST_FINE, 0, 0, 1, 0x13, {c(ALLOC_FINE, 0x14, 0x13, 0x050F70)}},
        {"pair of speeds", PAIR_SPEEDS, 0, 0, 1, 0x13,
         {c(ALLOC, 0x10, 0x13, 0x050E28), c(ALLOC, 0x16, 0x13, 0x050E32)}},
        {"spread pair from 64 steps", PAIR_SPREAD, 0, 0, 1, 0,
         {c(ALLOC_FINE, 0x10, 248, 0x050E44), c(ALLOC_FINE, 0x10, 8, 0x050E4C)}},
        {"spread pair from 64 steps, 0x13", PAIR_SPREAD, 0, 0, 1, 0x13,
         {c(ALLOC_FINE, 0x10, 0x44, 0x050E44), c(ALLOC_FINE, 0x10, 0x54, 0x050E4C)}},
        {"spread pair, 256 steps", PAIR_SPREAD_FINE, 0, 0, 1, 4,
         {c(ALLOC_FINE, 0x10, 252, 0x050F36), c(ALLOC_FINE, 0x10, 12, 0x050F3E)}},
        // The shooter choice: part bit 1 clear, any flags: a pair of speeds.
        {"fire, part clear", FIRE, 0xFD, 0x81, 1, 0x13,
         {c(ALLOC, 0x10, 0x13, 0x050E28), c(ALLOC, 0x16, 0x13, 0x050E32)}},
        {"fire, part set, flags 0x80", FIRE, 0x02, 0x80, 1, 0x13,
         {c(ALLOC, 0x10, 0x13, 0x050E0A), c(ALLOC, 0x15, 0x13, 0x050E14), c(ALLOC, 0x1A, 0x13, 0x050E1E)}},
        {"fire, part set, flags 0x01", FIRE, 0x02, 0x01, 1, 0x13,
         {c(ALLOC, 0x10, 0x13, 0x050E0A), c(ALLOC, 0x15, 0x13, 0x050E14), c(ALLOC, 0x1A, 0x13, 0x050E1E)}},
        {"fire, part set, flags 0x7E", FIRE, 0x02, 0x7E, 1, 0,
         {c(ALLOC_FINE, 0x10, 248, 0x050E44), c(ALLOC_FINE, 0x10, 8, 0x050E4C)}},
        {"fire fine, part clear", FIRE_FINE, 0x00, 0x00, 1, 0x13,
         {c(ALLOC_FINE, 0x10, 0x13, 0x050F1C), c(ALLOC_FINE, 0x16, 0x13, 0x050F26)}},
        {"fire fine, part set, flags 0x81", FIRE_FINE, 0x02, 0x81, 1, 0x13,
         {c(ALLOC_FINE, 0x10, 0x13, 0x050EFE), c(ALLOC_FINE, 0x15, 0x13, 0x050F08),
          c(ALLOC_FINE, 0x1A, 0x13, 0x050F12)}},
        {"fire fine, part set, flags 0", FIRE_FINE, 0x02, 0x00, 1, 4,
         {c(ALLOC_FINE, 0x10, 252, 0x050F36), c(ALLOC_FINE, 0x10, 12, 0x050F3E)}},
        {"fine mode, w_fx_level 0", FINE_MODE, 0x02, 0x81, 0, 0x13, {c(ALLOC_FINE, 0x14, 0x13, 0x050ED4)}},
        {"fine mode, w_fx_level 1", FINE_MODE, 0x02, 0x00, 1, 4,
         {c(ALLOC_FINE, 0x10, 252, 0x050F36), c(ALLOC_FINE, 0x10, 12, 0x050F3E)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fixtures(1);
        vxm_rig_w8(kPart, k.part);
        vxm_rig_w8(kShooter + 13, k.flags);
        // At level 0, FINE_MODE passes over the shooter choice: part 0x02 and flags 0x81 would
        // give three bullets, yet one fast bullet is expected.
        vxm_rig_w16(w_fx_level, k.fx);
        const Regs r = seed(D0, 0x12340000 | k.dir);
        vxm_rig_trace_entries(true);
        fire(k.entry);
        EXPECT_EQ(alloc_calls(), k.calls);
        expect_kept(r);
        EXPECT_EQ(CPU.flag_c, 0);
        // One record a call, in call order; the spread pairs in 256 steps.
        for (size_t i = 0; i < k.calls.size(); ++i) {
            const uint32_t rec = vxm_bullet_record((uint32_t)i);
            EXPECT_EQ(vxm_rig_r8(rec + R::dir), k.calls[i].dir);
            // The step flag follows the allocator, not the entry: PAIR_SPREAD takes a 64-step
            // direction but its bullets are marked as 256-step.
            EXPECT_EQ((vxm_rig_r16(rec) & BULLET_DIR256) != 0, k.calls[i].at == ALLOC_FINE);
            EXPECT_EQ(vxm_rig_r8(rec + R::speed), (20 + (k.calls[i].d0 >> 16)) & 0xFF);
        }
        EXPECT_EQ(vxm_rig_r16(vxm_bullet_record((uint32_t)k.calls.size())), 0u);
    }

    // Room for one record in a three-speed volley: the first bullet (+0), carry set.
    fixtures(1);
    use_records(1, BULLET_RECORDS - 1);
    vxm_rig_w8(kPart, 0x02);
    vxm_rig_w8(kShooter + 13, 0x80);
    const Regs r = seed(D0);
    vxm_rig_trace_entries(true);
    fire(FIRE);
    // The volley goes on when the pool is full: the second and third calls find nothing, and the
    // carry of the third is what the caller gets.
    EXPECT_EQ(alloc_calls().size(), 3u);
    expect_kept(r);
    EXPECT_EQ(CPU.flag_c, 1);
    EXPECT_EQ(vxm_rig_r16(vxm_bullet_record(0)), 0x8105u);
    // 36, the speed from the first call; the second and third would have given 41 and 46.
    EXPECT_EQ(vxm_rig_r8(vxm_bullet_record(0) + R::speed), 20u + 0x10);
}

TEST(BulletFire, SetBStepsCost) {
    // Every allocator call refused (w_bullet_hold 180): 184 cycles each.
    constexpr uint64_t a = 184;
    struct Path {
        const char* what;
        uint32_t entry;
        uint8_t part, flags;
        uint16_t fx;
        uint64_t cycles;
    };
    // A refused call costs the same for any pool, so the constant part is the step itself: three
    // bullets from FIRE give 272 + 3 * 184 = 824. The FINE_MODE row for three is FIRE_FINE's 282
    // plus 16 for the choice by w_fx_level.
    const Path paths[] = {
        {"fast", FAST, 0, 0, 1, 146 + a},
        {"fast fine", FAST_FINE, 0, 0, 1, 146 + a},
        {"pair of speeds", PAIR_SPEEDS, 0, 0, 1, 174 + 2 * a},
        {"spread pair", PAIR_SPREAD, 0, 0, 1, 180 + 2 * a},
        {"spread pair fine", PAIR_SPREAD_FINE, 0, 0, 1, 170 + 2 * a},
        {"fire: pair", FIRE, 0, 0, 1, 202 + 2 * a},
        {"fire: three", FIRE, 2, 1, 1, 272 + 3 * a},
        {"fire: spread", FIRE, 2, 0, 1, 252 + 2 * a},
        {"fire fine: pair", FIRE_FINE, 0, 0, 1, 212 + 2 * a},
        {"fire fine: three", FIRE_FINE, 2, 1, 1, 282 + 3 * a},
        {"fire fine: spread", FIRE_FINE, 2, 0, 1, 252 + 2 * a},
        {"fine mode, w_fx_level 0", FINE_MODE, 0, 0, 0, 170 + a},
        {"fine mode: three", FINE_MODE, 2, 1, 1, 282 + 16 + 3 * a},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        fixtures(1);
        vxm_rig_w16(w_bullet_hold, 180);
        vxm_rig_w8(kPart, p.part);
        vxm_rig_w8(kShooter + 13, p.flags);
        vxm_rig_w16(w_fx_level, p.fx);
        seed();
        const VxmBulletCost c = vxm_bullet_cost_of(p.entry);
        ASSERT_EQ(c.code, 0);
        EXPECT_EQ(c.cycles, p.cycles);
        // The calls are refused before any record is searched, so no check point between search
        // passes is reached.
        EXPECT_EQ(c.check_points, 0u);
    }
}
