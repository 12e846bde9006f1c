// The player carrier: its init over the present players, the carrier's fifteen sprites
// with their two light animations, the arrival, one bay's whole sequence from countdown
// to the launched ship's flight, and the end. The routines run as the generic object
// task calls them (A5 = the task record, A6 = part 0), on a synthetic template, stage
// path and slide script.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x04A77C, kUpdate = 0x04A90C, kBayStep = 0x04AC02;
constexpr uint32_t kSoundStart = 0x06D8BE, kIcons = 0x057770, kScript = 0x059DEA;
constexpr uint32_t kFlame = 0x058C2C;
constexpr uint32_t kTemplate = 0x04A864, kSlide = 0x04AD82;
constexpr uint32_t kPathOffsets = 0x059D0E, kPathBases = 0x059D26;
constexpr uint32_t kOffsetTable = 0x070000, kPath = 0x070100;

constexpr uint32_t kRec = 0x100002 + 64 * 5;
constexpr uint32_t M = 0x104AF6;                 // the first cell of part pool a
constexpr uint32_t B1 = M + 32, S1 = M + 64, B2 = M + 96, S2 = M + 128, A = M + 160;
constexpr uint32_t kP1 = 0x102C8C, kP2 = 0x102CCC;
constexpr uint32_t kHeld = 0x10E856, kViewYDelta = 0x10E85C, kStage = 0x101978;
constexpr uint32_t kStagePtrA = 0x101222, kStagePtrB = 0x101226;
constexpr uint32_t kListA = 0x40C000, kListB = 0x40E000;
constexpr uint32_t kSub[4] = {0x102D0C, 0x102D2C, 0x102D4C, 0x102D6C};

// Template entries in the rc_part_setup forms.
uint32_t put_short(uint32_t at, uint32_t first, uint32_t code, uint32_t size, uint32_t offsets) {
    vxm_test_rom_poke32(at, first);
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, size);
    vxm_test_rom_poke32(at + 8, offsets);
    vxm_test_rom_poke32(at + 12, 0);
    return at + 16;
}
uint32_t put_long(uint32_t at, uint32_t first, uint32_t code, uint32_t size, uint32_t offsets,
                  uint32_t l16, uint32_t l20, uint32_t l24, uint32_t l28) {
    vxm_test_rom_poke32(at, first);
    vxm_test_rom_poke16(at + 4, code);
    vxm_test_rom_poke16(at + 6, size);
    const uint32_t longs[5] = {offsets, l16, l20, l24, l28};
    for (int i = 0; i < 5; ++i) vxm_test_rom_poke32(at + 8 + 4 * (uint32_t)i, longs[i]);
    return at + 28;
}

struct CarrierSetup {
    bool p1 = true, p2 = true;
    uint32_t bay_code = 0x65AB;            // two opening steps to 0x65B1
    std::vector<uint8_t> script = {0x60, 0x00};   // arrives on the first update
    std::vector<uint16_t> slide = {0x0100, 0x0000, 0x0200, 0x0000};
};

// Template: carrier M; bay 1 (player 1, countdown 2) and its ship (step 0x40, offset
// 0x800, position out to player 1's +6); bay 2 (player 2, countdown 3) and its ship
// (step -0x40, offset -0x800, out to player 2's +6); the light part (counter 1 at 1,
// code 1 0x6F15, counter 2 at 0, code 2 0x6EE9). Path at (0x4000, 0x5000).
void arrange(const CarrierSetup& s) {
    vxm_rig_reset();
    uint32_t t = kTemplate;
    t = put_short(t, 0x00002000, 0x6000, 0x0101, 0);
    t = put_long(t, 0x80002130, s.bay_code, 0x0303, 0x00000100, 0x00000000, 0x00020000, 0, 0);
    t = put_long(t, 0x80001111, 0x2222, 0x0202, 0, 0x00400000, 0x00000010, 0x2C920000, 0x00000800);
    t = put_long(t, 0x80002134, s.bay_code, 0x0303, 0x00000200, 0x00000001, 0x00030000, 0, 0);
    t = put_long(t, 0x80003333, 0x4444, 0x0202, 0, 0xFFC00000, 0x00000010, 0x2CD20000, 0x0000F800);
    put_short(t, 0x00000001, 0x6F15, 0x0000, 0x6EE90000);
    for (size_t i = 0; i < s.slide.size(); ++i) vxm_test_rom_poke16(kSlide + 2 * (uint32_t)i, s.slide[i]);

    vxm_rig_w16(kStage, 0);
    vxm_test_rom_poke32(kPathOffsets, kOffsetTable);
    vxm_test_rom_poke32(kPathBases, kPath);
    vxm_test_rom_poke16(kOffsetTable, 0);
    vxm_test_rom_poke32(kPath, 0x40005000);
    for (size_t i = 0; i < s.script.size(); ++i) vxm_test_rom_poke8(kPath + 4 + (uint32_t)i, s.script[i]);

    for (uint32_t off = 2; off < 64; off += 2) vxm_rig_w16(kRec + off, 0xFFFF);
    vxm_rig_w16(kRec, 0x8005);
    vxm_rig_w8(kRec + 4, 5);                  // six parts
    vxm_rig_w32(kRec + 6, M);
    vxm_rig_w8(kRec + 13, 0);
    vxm_rig_w16(kRec + 10, 5);                // the start argument that leaves y as the path's
    vxm_rig_w16(kRec + 14, 0);

    // Absent players keep other status bits: only bit 15 counts.
    vxm_rig_w16(kP1, s.p1 ? 0x8000 : 0x0001);
    vxm_rig_w32(kP1 + 2, 0xABCD1234);
    vxm_rig_w32(kP1 + 6, 0x11112222);
    vxm_rig_w16(kP1 + 28, 2);
    vxm_rig_w16(kP2, s.p2 ? 0x8000 : 0x0001);
    vxm_rig_w32(kP2 + 2, 0x56789ABC);
    vxm_rig_w32(kP2 + 6, 0x33334444);
    vxm_rig_w16(kP2 + 28, 1);
    for (uint32_t sub : kSub) vxm_rig_w16(sub, 0x1234);
    vxm_rig_w16(kHeld, 1);                    // as the game flow leaves it
    vxm_rig_w16(kViewYDelta, 0);
    vxm_rig_trace_entries(true);
}

void call(uint32_t entry) {
    CPU.a[5] = kRec;
    CPU.a[6] = M;
    ASSERT_EQ(vxm_rig_call(entry), 0);
}

// A frame of the pass: both staging lists emptied, then the update.
void frame() {
    vxm_rig_w32(kStagePtrA, kListA);
    vxm_rig_w16(kListA, 0);
    vxm_rig_w32(kStagePtrB, kListB);
    vxm_rig_w16(kListB, 0);
    call(kUpdate);
}

struct Entry {
    uint32_t attr, code, x, y, size, offsets;
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << std::hex << "{" << e.attr << " " << e.code << " " << e.x << " " << e.y << " "
              << e.size << " " << e.offsets << "}";
}

// A staging list's entries up to its end word; the pointer must rest on that word.
std::vector<Entry> list(uint32_t base, uint32_t pointer) {
    std::vector<Entry> out;
    uint32_t at = base;
    while (vxm_rig_r16(at) == 0x8000) {
        out.push_back({vxm_rig_r16(at + 2), vxm_rig_r16(at + 4), vxm_rig_r16(at + 6), vxm_rig_r16(at + 8),
                       vxm_rig_r16(at + 10), vxm_rig_r32(at + 12)});
        at += 16;
    }
    EXPECT_EQ(vxm_rig_r16(at), 0u);
    EXPECT_EQ(vxm_rig_r32(pointer), at);
    return out;
}
std::vector<Entry> list_a() { return list(kListA, kStagePtrA); }
std::vector<Entry> list_b() { return list(kListB, kStagePtrB); }

// The carrier's own sprites at (0x4000, 0x5000), worked out from its layout; `lights1`
// false drops the first light pair.
std::vector<Entry> body(uint32_t code1, uint32_t code2, bool lights1) {
    std::vector<Entry> e = {
        {0x2F30, 0x65A4, 0x2000, 0x5400, 0x202, 0}, {0x2F34, 0x65A4, 0x2000, 0x4400, 0x202, 0},
        {0x2F30, 0x6E17, 0x2800, 0x4A00, 0x203, 0}, {0x2130, 0x64A9, 0x3600, 0x6000, 0x301, 0},
        {0x2134, 0x64A9, 0x3600, 0x3C00, 0x301, 0}, {0x2930, 0x64AC, 0x2200, 0x6600, 0x301, 0},
        {0x2934, 0x64AC, 0x2200, 0x3600, 0x301, 0}, {0x2530, 0x6573, 0x2400, 0x5000, 0x707, 0},
        {0x2534, 0x6573, 0x2400, 0x3400, 0x707, 0}, {0x2530, 0x655E, 0x4000, 0x5000, 0x703, 0},
        {0x2534, 0x655E, 0x4000, 0x4400, 0x703, 0},
    };
    if (lights1) {
        e.push_back({0x3230, code1, 0x1200, 0x5800, 0x703, 0});
        e.push_back({0x3234, code1, 0x1200, 0x3C00, 0x703, 0});
    }
    e.push_back({0x3230, code2, 0x4A00, 0x4E00, 0x101, 0});
    e.push_back({0x2530, 0x6EE4, 0x4600, 0x4800, 0x101, 0});
    return e;
}

std::vector<VxmRigCall> entries_of(uint32_t address) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == address) out.push_back(c);
    return out;
}

}  // namespace

TEST(Carrier, InitCarriesThePresentPlayersOnly) {
    struct Case {
        bool p1, p2;
        uint32_t held;
    };
    const Case cases[] = {{false, false, 0x03}, {true, false, 0x17}, {false, true, 0x2B}, {true, true, 0x3F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p1 " << c.p1 << " p2 " << c.p2);
        CarrierSetup s;
        s.p1 = c.p1;
        s.p2 = c.p2;
        arrange(s);
        call(kInit);
        EXPECT_EQ(CPU.a[5], kRec);
        EXPECT_EQ(CPU.a[6], M);
        EXPECT_EQ(vxm_rig_r16(kHeld), c.held);
        EXPECT_EQ(vxm_rig_r16(kRec + 22), 0u);
        EXPECT_EQ(vxm_rig_r32(kRec + 24), 0x107B107Bu);
        EXPECT_EQ(vxm_rig_r8(kRec + 36), 0u);
        EXPECT_EQ(vxm_rig_r16(kRec + 48), 0x1400u);
        const auto sounds = entries_of(kSoundStart);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].d[0] & 0xFFFF, 0x7Cu);

        // The carrier on the path, the other parts on it too, each ship at its offset.
        EXPECT_EQ(vxm_rig_r32(M + 6), 0x40005000u);
        EXPECT_EQ(vxm_rig_r32(B1 + 6), 0x48005000u);
        EXPECT_EQ(vxm_rig_r32(B2 + 6), 0x38005000u);
        EXPECT_EQ(vxm_rig_r32(S1 + 6), c.p1 ? 0x48004B80u : 0x48005000u);
        EXPECT_EQ(vxm_rig_r32(S2 + 6), c.p2 ? 0x38005480u : 0x38005000u);
        EXPECT_EQ(vxm_rig_r32(kP1 + 6), c.p1 ? 0x48004B80u : 0x11112222u);
        EXPECT_EQ(vxm_rig_r32(kP2 + 6), c.p2 ? 0x38005480u : 0x33334444u);
        EXPECT_EQ(vxm_rig_r8(B1) & 1, c.p1 ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(B2) & 1, c.p2 ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(B1 + 16), c.p1 ? 8u : 0u);    // variant 2
        EXPECT_EQ(vxm_rig_r16(B2 + 16), c.p2 ? 4u : 0u);    // variant 1
        EXPECT_EQ(vxm_rig_r32(S1 + 2), c.p1 ? 0xABCD1234u : 0x11112222u);
        EXPECT_EQ(vxm_rig_r32(S2 + 2), c.p2 ? 0x56789ABCu : 0x33334444u);
    }
}

TEST(Carrier, BodyDrawsFifteenSpritesAndItsLightsAlternate) {
    CarrierSetup s;
    s.p1 = s.p2 = false;
    arrange(s);
    call(kInit);
    struct Step {
        uint32_t code1, code2;
        bool lights1;
    };
    // Counter 1 starts at 1: drawn, then a wrap frame (code 1 0x6F15 + 0x15 = 0x6F2A
    // becomes 0x6EEB); counter 2 starts at 0: code 2 0x6EE9 + 1 = 0x6EEA becomes 0x6EE5
    // on the first frame and steps on every other frame.
    const Step steps[] = {{0x6F15, 0x6EE5, true}, {0, 0x6EE5, false}, {0x6EEB, 0x6EE6, true},
                          {0, 0x6EE6, false}, {0x6F00, 0x6EE7, true}};
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << std::hex << "code 1 " << st.code1 << " code 2 " << st.code2);
        frame();
        EXPECT_EQ(list_b(), body(st.code1, st.code2, st.lights1));
        EXPECT_TRUE(list_a().empty());
    }
}

TEST(Carrier, FollowsAnEighthOfTheViewAndCarriesTheShipsWithAllOfIt) {
    CarrierSetup s;
    s.script = {0x50, 0x00};   // never arrives
    arrange(s);
    call(kInit);
    vxm_rig_w16(kViewYDelta, 0xFF00);   // -0x100: the carrier's y + 0x20, the ships' + 0x100
    frame();
    EXPECT_EQ(vxm_rig_r32(M + 6), 0x40005020u);
    EXPECT_EQ(vxm_rig_r32(B1 + 6), 0x40005020u);
    EXPECT_EQ(vxm_rig_r32(B2 + 6), 0x40005020u);
    EXPECT_EQ(vxm_rig_r32(S1 + 6), 0x48004C80u);
    EXPECT_EQ(vxm_rig_r32(S2 + 6), 0x38005580u);
    EXPECT_EQ(vxm_rig_r32(kP1 + 6), 0x48004C80u);
    EXPECT_EQ(vxm_rig_r32(kP2 + 6), 0x38005580u);
    // The ships from their parts into list A; player 2's variant 1 has its flare in list B
    // before its bay; the countdowns wait for the arrival.
    const std::vector<Entry> a = {{0xABCD, 0x1234, 0x4800, 0x4C80, 0x0202, 0},
                                  {0x5678, 0x9ABC, 0x3800, 0x5580, 0x0202, 0}};
    EXPECT_EQ(list_a(), a);
    const std::vector<Entry> b = list_b();
    ASSERT_EQ(b.size(), 18u);
    EXPECT_EQ(b[0], (Entry{0x2130, 0x65AB, 0x4000, 0x5020, 0x0303, 0x00000100}));
    EXPECT_EQ(b[1], (Entry{0x1630, 0x7767, 0x3400, 0x5180, 0x0202, 0}));
    EXPECT_EQ(b[2], (Entry{0x2134, 0x65AB, 0x4000, 0x5020, 0x0303, 0x00000200}));
    EXPECT_EQ(vxm_rig_r16(B1 + 20), 2u);
    EXPECT_EQ(vxm_rig_r16(B2 + 20), 3u);
}

TEST(Carrier, ArrivesWhenItsScriptFaces0x60AndThenStopsFollowingIt) {
    CarrierSetup s;
    s.script = {0x50, 0x02, 0x60, 0x00};   // stand facing 0x50 for two frames, then 0x60
    arrange(s);
    call(kInit);
    const uint32_t arrived_at[] = {0, 0, 1, 1, 1};
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE(f + 1);
        frame();
        EXPECT_EQ(vxm_rig_r8(kRec + 36), arrived_at[f]);
        EXPECT_EQ(vxm_rig_entry_calls(kScript), f < 3 ? f + 1 : 3);
        EXPECT_EQ(vxm_rig_entry_calls(kIcons), f < 2 ? 0 : 1);
        // The countdown starts on the arrival frame.
        EXPECT_EQ(vxm_rig_r16(B1 + 20), f < 2 ? 2u : (uint32_t)(f < 3 ? 3 - f : 0));
    }
    EXPECT_EQ(vxm_rig_r8(M + 27), 0x60u);
}

TEST(Carrier, BaySequenceFromCountdownToTheLaunchedFlight) {
    CarrierSetup s;
    s.p2 = false;
    arrange(s);
    call(kInit);
    struct Frame {
        uint32_t countdown, code, off_y, ship_x, ship_y, bits, in_b, done;
        bool ship_in_a, ship_in_b;
        uint32_t held;
    };
    // Ship 1 starts at (0x4800, 0x4B80): the countdown moves it and the bay's off_y by
    // 0x40 a frame; the opening steps the code by 3 on every other frame; the slide adds
    // 0x100, 0 (the ship goes to list B), 0x200, 0 (done); then the launch frame.
    const Frame frames[] = {
        {1, 0x65AB, 0x140, 0x4800, 0x4BC0, 1, 0, 0, true, false, 0x17},
        {0, 0x65AB, 0x180, 0x4800, 0x4C00, 1, 0, 0, true, false, 0x17},
        {0, 0x65AE, 0x180, 0x4800, 0x4C00, 1, 0, 0, true, false, 0x17},
        {0, 0x65AE, 0x180, 0x4800, 0x4C00, 1, 0, 0, true, false, 0x17},
        {0, 0x65B1, 0x180, 0x4800, 0x4C00, 1, 0, 0, true, false, 0x17},
        {0, 0x65B1, 0x180, 0x4900, 0x4C00, 5, 0, 0, true, false, 0x17},
        {0, 0x65B1, 0x180, 0x4900, 0x4C00, 5, 1, 0, false, true, 0x17},
        {0, 0x65B1, 0x180, 0x4B00, 0x4C00, 5, 1, 0, false, true, 0x17},
        {0, 0x65B1, 0x180, 0x4B00, 0x4C00, 5, 1, 1, false, true, 0x17},
        {0, 0x65B1, 0x180, 0x4B00, 0x4C00, 7, 1, 1, true, false, 0x07},
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(++n);
        frame();
        EXPECT_EQ(vxm_rig_r16(B1 + 20), f.countdown);
        EXPECT_EQ(vxm_rig_r16(B1 + 4), f.code);
        EXPECT_EQ(vxm_rig_r16(B1 + 14), f.off_y);
        EXPECT_EQ(vxm_rig_r16(S1 + 6), f.ship_x);
        EXPECT_EQ(vxm_rig_r16(S1 + 8), f.ship_y);
        EXPECT_EQ(vxm_rig_r8(B1) & 7, f.bits);
        EXPECT_EQ(vxm_rig_r16(B1 + 22), f.in_b);
        EXPECT_EQ(vxm_rig_r16(B1 + 28), f.done);
        EXPECT_EQ(vxm_rig_r16(kHeld), f.held);
        EXPECT_EQ(vxm_rig_r32(kP1 + 6), f.ship_x << 16 | f.ship_y);
        const Entry ship{0xABCD, 0x1234, f.ship_x, f.ship_y, 0x0202, 0};
        const Entry bay{0x2130, f.code, 0x4000, 0x5000, 0x0303, f.off_y};
        const std::vector<Entry> a = list_a(), b = list_b();
        EXPECT_EQ(a, f.ship_in_a ? std::vector<Entry>{ship} : std::vector<Entry>{});
        // The first light pair is missing on every even frame.
        ASSERT_EQ(b.size(), (n % 2 ? 15u : 13u) + (f.ship_in_b ? 2 : 1));
        if (f.ship_in_b) {
            EXPECT_EQ(b[0], ship);
        }
        EXPECT_EQ(b[f.ship_in_b ? 1 : 0], bay);
    }
    EXPECT_EQ(vxm_rig_r16(S1 + 26), 0x40u);          // the saved step
    EXPECT_EQ(vxm_rig_r32(S1 + 16), kSlide + 8u);    // behind the second zero word
    const auto sounds = entries_of(kSoundStart);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].d[0] & 0xFFFF, 0x80u);

    // Launched: the player's x loses 0x10 a frame, the bay's off_y goes back by half the
    // saved step, and the player's own sprite and flame go into list A. Nothing more is
    // carried, so the carrier follows its script again.
    vxm_rig_w32(kP1 + 10, 0x0303ABCD);   // the player's size and off_x, drawn from its record
    for (uint32_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE(testing::Message() << "launched frame " << k);
        frame();
        EXPECT_EQ(vxm_rig_r16(kP1 + 6), 0x4B00 - 0x10 * k);
        EXPECT_EQ(vxm_rig_r16(kP1 + 8), 0x4C00u);
        EXPECT_EQ(vxm_rig_r16(B1 + 14), 0x180 - 0x20 * k);
        EXPECT_EQ(vxm_rig_r16(S1 + 6), 0x4000u);    // no longer placed at its offset
        const std::vector<Entry> a = list_a();
        ASSERT_GE(a.size(), 1u);
        EXPECT_EQ(a[0], (Entry{0xABCD, 0x1234, 0x4B00 - 0x10 * k, 0x4C00, 0x0303, 0xABCD0000}));
        const auto flames = entries_of(kFlame);
        ASSERT_EQ(flames.size(), k);
        EXPECT_EQ(flames.back().a[4], B1 + 16);
        EXPECT_EQ(flames.back().a[6], kP1);
        const std::vector<Entry> b = list_b();
        ASSERT_EQ(b.size(), 1u + (k % 2 ? 15u : 13u));   // frames 11, 12, 13
        EXPECT_EQ(b[0], (Entry{0x2130, 0x65B1, 0x4000, 0x5000, 0x0303, 0x180 - 0x20 * k}));
        EXPECT_EQ(vxm_rig_entry_calls(kScript), (int)(1 + k));
        EXPECT_EQ(vxm_rig_r16(kRec), 0x8005u);
    }
    EXPECT_EQ(entries_of(kSoundStart).size(), 2u);
}

TEST(Carrier, BayCodeThatStepsPastTheOpenCodeNeverSlides) {
    CarrierSetup s;
    s.p2 = false;
    s.bay_code = 0x65AC;
    arrange(s);
    call(kInit);
    for (int f = 0; f < 16; ++f) frame();
    // Two countdown frames, then +3 on every other frame: 7 steps past 0x65B1.
    EXPECT_EQ(vxm_rig_r16(B1 + 4), 0x65AC + 3u * 7);
    EXPECT_EQ(vxm_rig_r8(B1) & 4, 0u);
    EXPECT_EQ(vxm_rig_r16(kHeld), 0x17u);
}

TEST(Carrier, SlideScriptStartingWithZeroTakesTwoZeroWords) {
    CarrierSetup s;
    s.p2 = false;
    s.bay_code = 0x65B1;   // already open
    s.slide = {0x0000, 0x0300, 0x0000};
    arrange(s);
    call(kInit);
    frame();   // countdown 2 -> 1
    frame();   // -> 0
    frame();   // the slide starts on the first zero word: drawn into list B, not done
    EXPECT_EQ(vxm_rig_r16(B1 + 22), 1u);
    EXPECT_EQ(vxm_rig_r16(B1 + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(S1 + 6), 0x4800u);
    frame();
    EXPECT_EQ(vxm_rig_r16(S1 + 6), 0x4B00u);
    EXPECT_EQ(vxm_rig_r16(B1 + 28), 0u);
    frame();
    EXPECT_EQ(vxm_rig_r16(B1 + 28), 1u);
    EXPECT_EQ(vxm_rig_r16(kHeld), 0x17u);
    frame();   // the launch
    EXPECT_EQ(vxm_rig_r16(kHeld), 0x07u);
}

TEST(Carrier, PlayerTwosLaunchClearsBitFive) {
    CarrierSetup s;
    s.p1 = false;
    s.bay_code = 0x65B1;
    s.slide = {0x0000, 0x0000};
    arrange(s);
    call(kInit);
    // Countdown 3, slide start (first zero word), second zero word, then the launch.
    for (int f = 0; f < 5; ++f) frame();
    EXPECT_EQ(vxm_rig_r16(kHeld), 0x2Bu);
    frame();
    EXPECT_EQ(vxm_rig_r16(kHeld), 0x0Bu);
    EXPECT_EQ(vxm_rig_r8(B1) & 1, 0u);
}

TEST(Carrier, EndsOnlyInsideItsXRangeOnceNoShipIsLeftToLaunch) {
    struct Case {
        bool p1, p2;
        uint32_t held;   // after the launches
        uint32_t x;
        bool ends;
    };
    const Case cases[] = {
        {true, false, 0x07, 0x8C00, true},  {true, false, 0x07, 0xDBFF, true},
        {true, false, 0x07, 0x8BFF, false}, {true, false, 0x07, 0xDC00, false},
        {true, true, 0x0F, 0x9000, true},   {false, true, 0x0B, 0x9000, true},
        {false, false, 0x03, 0x8C00, true}, {false, false, 0x03, 0xDC00, false},
        {true, false, 0x17, 0x9000, false},   // player 1 still to launch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "held " << c.held << " x " << c.x);
        CarrierSetup s;
        s.p1 = c.p1;
        s.p2 = c.p2;
        arrange(s);
        call(kInit);
        vxm_rig_w16(kHeld, c.held);
        vxm_rig_w16(M + 6, c.x);
        vxm_rig_w32(kStagePtrA, kListA);
        vxm_rig_w16(kListA, 0);
        vxm_rig_w32(kStagePtrB, kListB);
        vxm_rig_w16(kListB, 0);
        call(kUpdate);
        if (c.ends) {
            EXPECT_EQ(vxm_rig_r16(kHeld), 0u);
            EXPECT_EQ(vxm_rig_r16(kRec), 0u);
            for (uint32_t p = 0; p < 6; ++p) EXPECT_EQ(vxm_rig_r8(M + 32 * p), 1u) << p;
            EXPECT_EQ(vxm_rig_r32(kStagePtrB), kListB);
            EXPECT_EQ(vxm_rig_r32(kStagePtrA), kListA);
            EXPECT_EQ(vxm_rig_r16(kListB), 0u);
        } else {
            EXPECT_EQ(vxm_rig_r16(kHeld), c.held);
            EXPECT_EQ(vxm_rig_r16(kRec), 0x8005u);
            EXPECT_GE(list_b().size(), 15u);
        }
        const bool on1 = c.ends && c.p1, on2 = c.ends && c.p2;
        EXPECT_EQ(vxm_rig_r16(kSub[0]), on1 ? 0x8000u : 0x1234u);
        EXPECT_EQ(vxm_rig_r16(kSub[1]), on1 ? 0x8000u : 0x1234u);
        EXPECT_EQ(vxm_rig_r16(kSub[2]), on2 ? 0x8000u : 0x1234u);
        EXPECT_EQ(vxm_rig_r16(kSub[3]), on2 ? 0x8000u : 0x1234u);
    }
}

TEST(Carrier, BayStepKeepsItsRegisters) {
    CarrierSetup s;
    arrange(s);
    call(kInit);
    frame();
    bool seen = false;
    for (const VxmRigCall& c : vxm_rig_entry_log()) {
        if (c.address != kBayStep) continue;
        seen = true;
        EXPECT_TRUE(c.returned);
        EXPECT_TRUE(c.a[6] == B1 || c.a[6] == B2);
        EXPECT_EQ(c.a[4], M);
        EXPECT_EQ(c.a[5], kRec);
    }
    EXPECT_TRUE(seen);
    // After the steps the body was drawn around part 0, which needs A4 back.
    EXPECT_EQ(CPU.a[4], M);
}

TEST(Carrier, FullStagingListTakesNoMoreThanItsRoom) {
    CarrierSetup s;
    s.p1 = s.p2 = false;
    arrange(s);
    call(kInit);
    constexpr uint32_t kLast = kListB + 0x1FE0, kEndSlot = kListB + 0x1FF0;   // one entry of room left
    for (uint32_t a = kLast; a < kListB + 0x2000; a += 2) vxm_rig_w16(a, 0x5A5A);
    vxm_rig_w32(kStagePtrB, kLast);
    call(kUpdate);
    // The hull's first sprite takes the last entry, the rest are dropped; the end word
    // goes into its own slot and nothing is written past it.
    EXPECT_EQ(vxm_rig_r16(kLast), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(kLast + 2), 0x2F30u);
    EXPECT_EQ(vxm_rig_r16(kLast + 4), 0x65A4u);
    EXPECT_EQ(vxm_rig_r32(kStagePtrB), kEndSlot);
    EXPECT_EQ(vxm_rig_r16(kEndSlot), 0u);
    for (uint32_t a = kEndSlot + 2; a < kListB + 0x2000; a += 2) EXPECT_EQ(vxm_rig_r16(a), 0x5A5Au) << std::hex << a;
    EXPECT_EQ(vxm_rig_r16(kRec), 0x8005u);
}
