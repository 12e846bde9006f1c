// The status sprites: the digits and labels of every pass, the edge sprites of slot 57
// with their switches and animation, and the countdown screens' two sprites; the entries
// they leave in the sprite list and the registers they return.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DRAW = 0x05A830, FRAME = 0x059158, ANIM = 0x0590F2, FIXED = 0x059134;
constexpr uint32_t COUNTERS = 0x044D48;
constexpr uint32_t BANK = 0x404000;
constexpr uint16_t FILL = 0xA5A5;
constexpr uint32_t RECORD = 0x100002 + 64 * 60;

void begin(uint32_t ptr = BANK + 16 * 4) {
    vxm_rig_reset();
    for (uint32_t i = 0; i < VXM_SPRITE_RAM_SIZE; ++i) vxm_sprite_ram[i] = (i & 1) ? FILL & 0xFF : FILL >> 8;
    vxm_rig_w32(w_sprite_base, BANK);
    vxm_rig_w32(w_sprite_ptr, ptr);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00C00000u + 0x100u * (uint32_t)i;
}

uint32_t listed(uint32_t from = BANK + 16 * 4) { return (vxm_rig_r32(w_sprite_ptr) - from) / 16; }

struct Sprite {
    uint16_t attr, code, x, y, size;
};
void expect_sprite(int index, const Sprite& s) {
    SCOPED_TRACE(index);
    const VxmRigSprite got = vxm_rig_sprite(1, index);
    EXPECT_EQ(got.word[0], s.attr);
    EXPECT_EQ(got.word[1], s.code);
    EXPECT_EQ(got.word[2], s.x);
    EXPECT_EQ(got.word[3], s.y);
    EXPECT_EQ(got.word[4], s.size);
    for (int w = 5; w < 8; ++w) EXPECT_EQ(got.word[w], FILL);
}

int sprite_ptr_writes;
void watch_sprite_ptr(uint32_t address, int, uint32_t) {
    if (address == w_sprite_ptr || address == w_sprite_ptr + 2) ++sprite_ptr_writes;
}

// The 24 digit entries: every third one 0, the others attribute 0x0F30 with code 0x0100 +
// n at (8 n, 200 + n) pixels.
void plant_digits() {
    for (uint32_t n = 0; n < 24; ++n) {
        const uint32_t e = w_score_digits + 8 * n;
        vxm_rig_w32(e, n % 3 == 0 ? 0 : 0x0F300100 + n);
        vxm_rig_w32(e + 4, (8 * n) << 16 | (200 + n));
    }
    vxm_rig_w16(w_p1_continue_code, 0x0AA1);
    vxm_rig_w16(w_continue_digit_hi, 0x0AA2);
    vxm_rig_w16(w_p2_continue_code, 0x0AA3);
}

// The edge sprites' ROM table: word k = 0x3000 + k.
void plant_edge_codes() {
    for (uint32_t k = 0; k < 15; ++k) vxm_test_rom_poke16(EDGE_SPRITE_CODES + 2 * k, 0x3000 + k);
}

}  // namespace

TEST(StatusSprites, DigitsAndLabelsWhileTheDisplayIsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        begin();
        plant_digits();
        vxm_rig_w16(w_status_display, on ? 1 : 0);
        // Player 1 in the game with nothing counting: the counters draw only the best
        // count's glyph and label (the count 0 has no digits) before the digits.
        vxm_rig_w16(w_p1_lives, 1);
        const uint32_t a1 = CPU.a[1], a2 = CPU.a[2];
        sprite_ptr_writes = 0;
        vxm_bus_set_write_watch(watch_sprite_ptr);
        vxm_rig_trace_entries(true);
        const int code = vxm_rig_call(DRAW);
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(vxm_rig_entry_calls(COUNTERS), 1);   // the counters come first either way
        EXPECT_EQ(vxm_rig_returns_of(COUNTERS), std::vector<uint32_t>{DRAW + 6});
        EXPECT_EQ(CPU.a[1], a1);
        EXPECT_EQ(CPU.a[2], a2);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        if (!on) {
            // Switched off, the counters return at once and change nothing.
            EXPECT_EQ(listed(), 0u);
            EXPECT_EQ(sprite_ptr_writes, 0);
            EXPECT_EQ(vxm_rig_sprite(1, 4).word[2], FILL);
            EXPECT_EQ(CPU.d[0], 0x11111111u);
            EXPECT_EQ(CPU.d[3], 0x44444444u);
            EXPECT_EQ(CPU.d[7], 0x88888888u);
            continue;
        }
        // What the counters changed stays changed; D0-D2 and A0-A2 come back from the
        // stack as the counters left them.
        EXPECT_EQ(CPU.d[0], 0x00000000u);   // the points line's empty chain points
        EXPECT_EQ(CPU.d[1], 0x22220F30u);
        EXPECT_EQ(CPU.d[2], 0x0000010Cu);   // the digit loop's MOVEQ #15,D2
        EXPECT_EQ(CPU.d[3], 0x44444740u);
        EXPECT_EQ(listed(), 29u);
        EXPECT_EQ(CPU.d[7], 0x0000FFFFu);   // MOVEQ #23 and the DBRA
        expect_sprite(4, {0x0F30, 0x010E, 0x4740 >> 6, 0x0F40 >> 6, 0x0101});
        expect_sprite(5, {0x0F30, 0x010C, 0x4740 >> 6, 0x03C0 >> 6, 0x0102});
        for (uint32_t n = 0; n < 24; ++n) {
            if (n % 3 == 0) {
                // A digit not shown still takes its entry: x off the picture, size 16 x 16.
                const VxmRigSprite s = vxm_rig_sprite(1, 6 + (int)n);
                const uint16_t want[8] = {FILL, FILL, 0x02A0, FILL, 0x0101, FILL, FILL, FILL};
                for (int w = 0; w < 8; ++w) EXPECT_EQ(s.word[w], want[w]) << n << " " << w;
            } else {
                expect_sprite(6 + (int)n, {0x0F30, (uint16_t)(0x0100 + n), (uint16_t)(8 * n), (uint16_t)(200 + n), 0x0101});
            }
        }
        expect_sprite(30, {0x0F30, 0x0AA1, 296, 64, 0x0101});
        expect_sprite(31, {0x0F30, 0x0AA2, 296, 148, 0x0101});
        expect_sprite(32, {0x0F30, 0x0AA3, 296, 232, 0x0101});
        EXPECT_EQ(vxm_rig_sprite(1, 33).word[0], FILL);
    }
}

TEST(StatusSprites, DigitsStopAtTheEndOfTheBank) {
    begin(BANK + 0x4000 - 16 * 5);
    plant_digits();
    vxm_rig_w16(w_status_display, 1);
    static uint8_t next_bank[0x4000];
    std::memcpy(next_bank, vxm_sprite_ram + 0x8000, sizeof next_bank);
    ASSERT_EQ(vxm_rig_call(DRAW), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), BANK + 0x4000);
    EXPECT_EQ(vxm_rig_sprite(1, 1019).word[2], 0x02A0);       // digit 0, not shown
    EXPECT_EQ(vxm_rig_sprite(1, 1023).word[1], 0x0100 + 4);   // digit 4, the last that fits
    EXPECT_EQ(std::memcmp(next_bank, vxm_sprite_ram + 0x8000, sizeof next_bank), 0);
}

TEST(StatusSprites, EdgeSpritesAreSwitchedOff) {
    struct Case {
        const char* what;
        uint32_t hold, state;
        bool attract;
        bool drawn;
    };
    const Case cases[] = {
        {"in play", 0, 3, false, true},
        {"held", 1, 3, false, false},
        {"flow state 4", 0, 4, false, false},
        {"flow state 11", 0, 11, false, false},
        {"attract mode in state 5", 0, 5, true, true},
        {"attract mode in state 3", 0, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        plant_edge_codes();
        vxm_rig_w16(w_status_sprites_hold, c.hold);
        vxm_rig_w16(w_flow_state, c.state);
        vxm_rig_w16(w_flow_flags, c.attract ? 0x0080 : 0);
        vxm_rig_w16(w_edge_timer, 2);
        ASSERT_EQ(vxm_rig_call(FRAME), 0);
        EXPECT_EQ(listed(), c.drawn ? 3u : 0u);
        EXPECT_EQ(vxm_rig_r16(w_edge_timer), c.drawn ? 1u : 2u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(StatusSprites, EdgeSpritesStepEveryFourthCall) {
    begin();
    plant_edge_codes();
    vxm_rig_w16(w_flow_state, 3);
    vxm_rig_w16(w_hi_score_reached, 1);
    vxm_rig_w16(w_edge_anim_index, 0);
    vxm_rig_w16(w_edge_code3, 539);
    vxm_rig_w16(w_edge_timer, 0);
    struct Step {
        uint32_t index, code3, timer;
    };
    // The first call steps (timer 0), then three count down, then the next steps.
    const Step after[6] = {{28, 521, 3}, {28, 521, 2}, {28, 521, 1}, {28, 521, 0}, {26, 523, 3}, {26, 523, 2}};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const uint32_t from = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(vxm_rig_call(FRAME), 0);
        EXPECT_EQ(vxm_rig_r16(w_edge_anim_index), after[n].index);
        EXPECT_EQ(vxm_rig_r16(w_edge_code3), after[n].code3);
        EXPECT_EQ(vxm_rig_r16(w_edge_timer), after[n].timer);
        const uint16_t code1 = (uint16_t)(0x3000 + after[n].index / 2);
        EXPECT_EQ(vxm_rig_r16(w_edge_code1), code1);
        EXPECT_EQ(vxm_rig_r16(w_edge_code2), code1 + 75u);
        const int first = (int)((from - BANK) / 16);
        expect_sprite(first, {0x0030, code1, 304, 0, 0x0105});
        expect_sprite(first + 1, {0x0230, (uint16_t)(code1 + 75), 304, 160, 0x0105});
        expect_sprite(first + 2, {0x0930, (uint16_t)after[n].code3, 304, 104, 0x0102});
        if (n == 0 || n == 4) {
            EXPECT_EQ(CPU.a[0], EDGE_SPRITE_CODES);
        }
    }
    // D1-D5 as loaded for the last sprite.
    EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x0930u);
    EXPECT_EQ(CPU.d[2] & 0xFFFF, 523u);
    EXPECT_EQ(CPU.d[3] & 0xFFFF, 0x4C00u);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 0x1A00u);
    EXPECT_EQ(CPU.d[5] & 0xFFFF, 0x0102u);
}

TEST(StatusSprites, EdgeSpriteCodesReplacedByModeBitsAndTheHighScore) {
    struct Case {
        uint32_t mode_low;
        uint32_t hi_reached;
        uint16_t code1, code2, code3;
    };
    const Case cases[] = {
        {0x00, 1, 0x3005, 0x3005 + 75, 531}, {0x10, 1, 371, 0x3005 + 75, 531},
        {0x20, 1, 0x3005, 446, 531},         {0x30, 0, 371, 446, 0x209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode_low);
        begin();
        plant_edge_codes();
        vxm_rig_w16(w_flow_state, 3);
        vxm_rig_w16(w_mode_bits, 0xFF00 | c.mode_low);
        vxm_rig_w16(w_hi_score_reached, c.hi_reached);
        vxm_rig_w16(w_edge_timer, 1);
        vxm_rig_w16(w_edge_code1, 0x3005);
        vxm_rig_w16(w_edge_code2, 0x3005 + 75);
        vxm_rig_w16(w_edge_code3, 531);
        ASSERT_EQ(vxm_rig_call(FRAME), 0);
        ASSERT_EQ(listed(), 3u);
        EXPECT_EQ(vxm_rig_sprite(1, 4).word[1], c.code1);
        EXPECT_EQ(vxm_rig_sprite(1, 5).word[1], c.code2);
        EXPECT_EQ(vxm_rig_sprite(1, 6).word[1], c.code3);
    }
}

TEST(StatusSprites, CountdownSpriteStepsEverySevenCallsAndWraps) {
    begin();
    vxm_rig_w16(RECORD + 6, 1099);
    vxm_rig_w16(RECORD + 8, 6);
    CPU.a[5] = RECORD;
    const uint32_t a0 = CPU.a[0];
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(n);
        const uint32_t from = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(vxm_rig_call(ANIM), 0);
        const uint16_t code = (uint16_t)(1099 + 16 * ((n / 7) % 8));
        expect_sprite((int)((from - BANK) / 16), {0x0E30, code, 176, 56, 0x0208});
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x0E30u);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, code);
        EXPECT_EQ(CPU.d[3], 0x44442C00u);
        EXPECT_EQ(CPU.d[4], 0x55550E00u);
        EXPECT_EQ(CPU.d[5], 0x66660208u);
        EXPECT_EQ(CPU.a[0], a0);
    }
    // At 0 on entry the code steps at once and the countdown restarts at 6.
    vxm_rig_w16(RECORD + 6, 1211);
    vxm_rig_w16(RECORD + 8, 0);
    ASSERT_EQ(vxm_rig_call(ANIM), 0);
    EXPECT_EQ(vxm_rig_r16(RECORD + 6), 1099u);
    EXPECT_EQ(vxm_rig_r16(RECORD + 8), 6u);
}

TEST(StatusSprites, FixedCountdownSpriteByTheCodeOffset) {
    for (uint32_t d3 : {0u, 2u, 18u}) {
        SCOPED_TRACE(d3);
        begin();
        CPU.d[3] = 0x44440000 | d3;
        const uint32_t a0 = CPU.a[0];
        ASSERT_EQ(vxm_rig_call(FIXED), 0);
        expect_sprite(4, {0x0030, (uint16_t)(759 - d3), 136, 114, 0x0201});
        EXPECT_EQ(CPU.d[1], 0x22220030u);
        EXPECT_EQ(CPU.d[2], 0x33330000u | (759 - d3));
        EXPECT_EQ(CPU.d[3], 0x44442200u);
        EXPECT_EQ(CPU.d[4], 0x55551C80u);
        EXPECT_EQ(CPU.d[5], 0x66660201u);
        EXPECT_EQ(CPU.a[0], a0);
    }
}

namespace {

// A stop at a cycle limit, with the state a boundary sees there.
struct Stop {
    uint32_t loop_pc;
    uint64_t cycles, check_points;
    uint32_t sr, d7, a0;
    bool operator==(const Stop&) const = default;
};
std::vector<Stop> stops;
void record_stop() {
    stops.push_back({CPU.loop_pc, CPU.cycles, CPU.boundary_count, vxm_sr_word(), CPU.d[7], CPU.a[0]});
    CPU.next_frame_cycle = CPU.cycles + 100000000;
}
int watched_writes;
void count_write(uint32_t, int, uint32_t) { ++watched_writes; }

}  // namespace

// The digit and label loops go in one step where their last check point cannot reach
// the cycle limit; under a write watch, or with a stop among their check points, they
// go instruction by instruction. Both ways end alike. With both players out and no
// event the counters cost 228 and return; with the JSR (20), the push (56), MOVEA.L,
// two LEAs, TST.W, BEQ.W and MOVEQ (76) the digits start 380 cycles in. A shown digit's turn
// costs 90, a parked one's 70, the DBRA 10 (14 at the end); the labels 16 to start,
// 76 a turn and their DBRAs; then the pointer's store 20, the pop 60 and the RTS 16.
TEST(StatusSprites, DigitsAndLabelsEndAlikeInOneStepAndTurnByTurn) {
    struct Case {
        const char* what;
        int zero_every;       // digit n is 0 where n % zero_every == 0 (0: none)
        uint32_t ptr;
        uint32_t entries;     // written
        uint64_t limit;       // cycles into the call of a stop; 0: none
        uint64_t stop_at, stop_checks;
    };
    const Case cases[] = {
        {"every third digit 0", 3, BANK + 16 * 4, 27, 0, 0, 0},
        {"every digit shown", 0, BANK + 16 * 4, 27, 0, 0, 0},
        {"every digit 0", 1, BANK + 16 * 4, 27, 0, 0, 0},
        {"the bank full after ten", 3, BANK + 0x4000 - 16 * 10, 10, 0, 0, 0},
        {"a stop at the first digit's DBRA", 3, BANK + 16 * 4, 27, 380 + 1, 380 + 80, 1},
        {"a stop at the labels' last check point", 3, BANK + 16 * 4, 27, 380 + 2244 + 16 + 2 * 86 - 5,
         380 + 2244 + 16 + 2 * 86, 25},
        {"the limit just past it", 3, BANK + 16 * 4, 27, 380 + 2244 + 16 + 2 * 86 + 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct End {
            uint32_t d[8], a[8], sr;
            uint64_t cycles, checks;
            std::vector<uint8_t> work, sprites;
            std::vector<Stop> stops;
        } ends[2];
        uint32_t shown = 0;
        for (int watched = 0; watched < 2; ++watched) {
            begin(c.ptr);
            shown = 0;
            for (uint32_t n = 0; n < 24; ++n) {
                const bool zero = c.zero_every && n % (uint32_t)c.zero_every == 0;
                shown += !zero;
                vxm_rig_w32(w_score_digits + 8 * n, zero ? 0 : 0x0F300100 + n);
                vxm_rig_w32(w_score_digits + 8 * n + 4, (8 * n) << 16 | (200 + n));
            }
            vxm_rig_w16(w_p1_continue_code, 0x0AA1);
            vxm_rig_w16(w_continue_digit_hi, 0x0AA2);
            vxm_rig_w16(w_p2_continue_code, 0x0AA3);
            vxm_rig_w16(w_status_display, 1);
            stops.clear();
            const uint64_t start = CPU.cycles, checks = CPU.boundary_count;
            if (c.limit) {
                vxm_test_frame_hook = record_stop;
                CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
            }
            watched_writes = 0;
            if (watched) vxm_bus_set_write_watch(count_write);
            const int rc = vxm_rig_call(DRAW);
            vxm_bus_set_write_watch(nullptr);
            ASSERT_EQ(rc, 0);
            if (watched) {
                EXPECT_GT(watched_writes, 0);
            }
            const uint64_t digits = shown * 90 + (24 - shown) * 70 + 23 * 10 + 14;
            EXPECT_EQ(CPU.cycles - start, 380 + digits + 16 + 3 * 76 + 2 * 10 + 14 + 20 + 60 + 16);
            EXPECT_EQ(CPU.boundary_count - checks, 25u);
            if (c.limit && c.stop_checks) {
                ASSERT_EQ(stops.size(), 1u);
                EXPECT_EQ(stops[0].cycles - start, c.stop_at);
                EXPECT_EQ(stops[0].check_points - checks, c.stop_checks);
            } else {
                EXPECT_TRUE(stops.empty());
            }
            End& e = ends[watched];
            std::memcpy(e.d, CPU.d, sizeof e.d);
            std::memcpy(e.a, CPU.a, sizeof e.a);
            e.sr = vxm_sr_word();
            e.cycles = CPU.cycles - start;
            e.checks = CPU.boundary_count - checks;
            e.work.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
            e.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
            e.stops = stops;
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
        EXPECT_EQ(ends[0].sr, ends[1].sr);
        EXPECT_EQ(ends[0].cycles, ends[1].cycles);
        EXPECT_EQ(ends[0].checks, ends[1].checks);
        EXPECT_TRUE(ends[0].work == ends[1].work);
        EXPECT_TRUE(ends[0].sprites == ends[1].sprites);
        EXPECT_EQ(ends[0].stops, ends[1].stops);
        // D7 from MOVEQ #23 and the DBRA; the pointer's store leaves N, Z, V and C clear
        // and the labels' ADDI.W X clear; D0-D2 and A0-A2 as pushed.
        EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
        EXPECT_EQ(ends[0].sr & 0x1F, 0u);
        EXPECT_EQ(CPU.d[0], 0x11111111u);
        EXPECT_EQ(CPU.a[0], 0x00C00000u);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), c.ptr + 16 * c.entries);
        const int first = (int)((c.ptr - BANK) / 16);
        for (uint32_t n = 0; n < c.entries; ++n) {
            SCOPED_TRACE(n);
            const VxmRigSprite s = vxm_rig_sprite(1, first + (int)n);
            const bool zero = n < 24 && c.zero_every && n % (uint32_t)c.zero_every == 0;
            uint16_t want[8] = {FILL, FILL, 0x02A0, FILL, 0x0101, FILL, FILL, FILL};
            if (n >= 24) {
                const uint16_t label[5] = {0x0F30, (uint16_t)(0x0AA1 + n - 24), 296, (uint16_t)(64 + 84 * (n - 24)), 0x0101};
                std::memcpy(want, label, sizeof label);
            } else if (!zero) {
                const uint16_t digit[5] = {0x0F30, (uint16_t)(0x0100 + n), (uint16_t)(8 * n), (uint16_t)(200 + n), 0x0101};
                std::memcpy(want, digit, sizeof digit);
            }
            for (int w = 0; w < 8; ++w) EXPECT_EQ(s.word[w], want[w]) << w;
        }
        if (c.entries == 27) {
            EXPECT_EQ(vxm_rig_sprite(1, first + 27).word[0], FILL);
        }
    }
}
