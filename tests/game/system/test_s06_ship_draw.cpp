// The ship drawing: one table of cases, each a player record and the pass around it, with
// every sprite-list and staging-list entry the call must leave, in order, and the four
// animation counters after it. The ROM tables are planted so that every code names the
// table, list and frame it came from.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The test calls two entry points: the whole ship drawing, and its exhaust part as an entry of its
// own. A row of the table picks one through its entry field.
constexpr uint32_t SHIP_DRAW = 0x058B32, EXHAUST = 0x058C2C;
constexpr uint32_t REC = w_player1;
constexpr uint32_t LIST_BASE = 0x404000, STAGE_BASE = 0x40C000;
// The point is 128 pixels across and 192 down, since 0x2000 / 64 = 128 and 0x3000 / 64 = 192.
constexpr uint32_t X = 0x2000, Y = 0x3000;             // the ship's point, 1/64 pixel
constexpr uint32_t SHIP_ATTR = 0x0123, SHIP_CODE = 0x5A5A, SHIP_SIZE = 0x0202;
// Signed 16-bit words: +0x40 is one pixel right and 0xFF80 is -0x80, two pixels up. The two values
// differ in sign and size, so swapped or dropped offsets change the expected position.
constexpr uint32_t OFF_X = 0x0040, OFF_Y = 0xFF80;
constexpr uint32_t CENTRAL_SIZE = 0x0303, CENTRAL_D = 0xFA00, BEAM = 0x7E00;
// Lies outside the 16-bit range, so it cannot be mistaken for a word value that a row really wants
// to plant, 0 included.
constexpr uint32_t UNSET = 0xFFFFFFFF;

// Planted code lists: exhaust kind k (0 small type 0, 1 small type 2, 2 large type 0,
// 3 large type 2) and bank magnitude n give six words 0xC000 + 0x100k + 0x10n + i; type
// 1's bank b four words 0xD000 + 0x10(b + 8) + i.
constexpr uint32_t LISTS = 0x0A0000;
// The order must match the kind number worked out in exhaust(): 2 for large plus 1 for type 2.
constexpr uint32_t kExhaustTables[4] = {EXHAUST_SMALL_T0, EXHAUST_SMALL_T2, EXHAUST_LARGE_T0, EXHAUST_LARGE_T2};
// The frame byte is a byte offset into a list of words, so half of it is the word's index. Kind 1,
// bank magnitude 8, frame 10 gives 0xC000 + 0x100 + 0x80 + 5 = 0xC185.
uint32_t list_code(int kind, int n, uint32_t frame_byte) { return 0xC000 + 0x100 * kind + 0x10 * n + frame_byte / 2; }
// The bank is moved up by 8 so that -8 to 8 become 0 to 16. Bank -3 at frame 6 gives 0xD000 + 0x50
// + 3 = 0xD053.
uint32_t t1_code(int bank, uint32_t frame_byte) { return 0xD000 + 0x10 * (uint32_t)(bank + 8) + frame_byte / 2; }

// Must agree with the builders of expected entries below: each planted code, attribute and offset
// is worked out there a second time from the same formula.
void plant_tables() {
    for (uint32_t t = 0; t < 3; ++t) {
        vxm_test_rom_poke16(OVERLAY48_ATTRS + 2 * t, 0x0A10 + t);        // 64 x 48 overlay attribute
        vxm_test_rom_poke16(OVERLAY64_ATTRS + 2 * t, 0x0B10 + t);        // 64 x 64 overlay attribute
        // A value is planted for type 1 as well, though exhaust_t1() expects a fixed x of its own;
        // reading this table for type 1 would shift the sprite and fail.
        vxm_test_rom_poke16(EXHAUST_SMALL_X + 2 * t, 0x0040 * (t + 1));  // small exhaust x offset
        vxm_test_rom_poke16(EXHAUST_LARGE_X + 2 * t, 0x0080 * (t + 1));  // large exhaust x offset
    }
    // Four codes serve the frame bytes 0, 2, 4 and 6.
    for (uint32_t j = 0; j < 4; ++j) {
        vxm_test_rom_poke16(OVERLAY48_CODES + 2 * j, 0x4800 + j);
        vxm_test_rom_poke16(OVERLAY64_CODES + 2 * j, 0x6400 + j);
    }
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n <= 8; ++n) {
            // A list is 12 bytes in a 16-byte step, and nine lists take 0x90 of the 0x200 bytes of
            // a kind, so none overlap. The four kinds end below offset 0x1000, where the type 1
            // lists begin.
            const uint32_t list = LISTS + 0x200 * (uint32_t)k + 0x10 * (uint32_t)n;
            // The pointers run downwards from the table's address: magnitude 0 is the long at the
            // address itself, magnitude 3 the one 12 bytes below it.
            vxm_test_rom_poke32(kExhaustTables[k] - 4 * (uint32_t)n, list);
            for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(list + 2 * i, list_code(k, n, 2 * i));
        }
    for (int b = -8; b <= 8; ++b) {
        const uint32_t list = LISTS + 0x1000 + 0x10 * (uint32_t)(b + 8);
        // Here the bank keeps its sign and the table runs both ways. For a negative bank the
        // unsigned product wraps, so -3 still lands 12 bytes below the table's address.
        vxm_test_rom_poke32(EXHAUST_T1_LISTS + 4 * (uint32_t)b, list);
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(list + 2 * i, t1_code(b, 2 * i));
    }
}

// One entry as handed to the adders: x and y in 1/64 pixel.
struct Entry {
    uint32_t attr, code, x, y, size;
};

// The y sum is 0x3000 + 0xFF80 = 0x12F80; dropping the carry leaves 0x2F80, which is 190 pixels.
Entry ship() { return {SHIP_ATTR, SHIP_CODE, X + OFF_X, (Y + OFF_Y) & 0xFFFF, SHIP_SIZE}; }
// The offset of -0x800 is -32 pixels on both axes, which centres a 64 x 64 picture on the ship's
// point.
Entry overlay64(uint32_t type, uint32_t frame) { return {0x0B10 + type, 0x6400 + frame / 2, X - 0x800, Y - 0x800, 0x0404}; }
// Centred in y only: -0x600 is -24 pixels, half of 48, while -0xA80 in x is -42 pixels, more than
// half of 64.
Entry overlay48(uint32_t type, uint32_t frame) { return {0x0A10 + type, 0x4800 + frame / 2, X - 0xA80, Y - 0x600, 0x0403}; }
Entry exhaust_t1(int bank, uint32_t frame) { return {0x1630, t1_code(bank, frame), X - 0x280, Y - 0x400, 0x0202}; }
// For types 0 and 2. The bank's magnitude picks the list and its sign only the attribute, with 0
// counted as positive. Large, type 2 gives x = 0x180 + 0x2000 - 0x400 = 0x1D80, 118 pixels.
Entry exhaust(uint32_t type, int bank, bool large, uint32_t frame) {
    const int n = bank < 0 ? -bank : bank;
    const int kind = (large ? 2 : 0) + (type == 2 ? 1 : 0);
    const uint32_t x = large ? 0x80 * (type + 1) + X - 0x400 : 0x40 * (type + 1) + X - 0x200;
    return {bank >= 0 ? 0x0934u : 0x0930u, list_code(kind, n, frame), x, Y - 0x400, large ? 0x0202u : 0x0102u};
}
// The offsets are 16-bit words that may stand for negative values, so the sums wrap: dy 0xE400
// gives 0x3000 + 0xE400 = 0x11400, kept as 0x1400.
Entry cell(uint32_t attr, uint32_t code, uint32_t dx, uint32_t dy, uint32_t size) {
    return {attr, code, (X + dx) & 0xFFFF, (Y + dy) & 0xFFFF, size};
}
Entry central(uint32_t code) { return cell(0x1430, code, CENTRAL_D, CENTRAL_D, CENTRAL_SIZE); }
// One code drawn four times with four attributes, 0x1000 (64 pixels) apart. The copies go around
// the square: first the central one, then below it, then below left, then left. The order counts
// because entries are compared by index.
std::vector<Entry> quad(uint32_t code) {
    return {central(code), cell(0x1434, code, CENTRAL_D, CENTRAL_D + 0x1000, CENTRAL_SIZE),
            cell(0x143C, code, CENTRAL_D - 0x1000, CENTRAL_D + 0x1000, CENTRAL_SIZE),
            cell(0x1438, code, CENTRAL_D - 0x1000, CENTRAL_D, CENTRAL_SIZE)};
}
// One cell for each dy, in the order given; that order is part of what the test checks.
std::vector<Entry> beams(uint32_t dx, std::vector<uint32_t> dys, uint32_t size) {
    std::vector<Entry> out;
    for (uint32_t dy : dys) out.push_back(cell(0x1430, BEAM, dx, dy, size));
    return out;
}
std::vector<Entry> join(std::vector<std::vector<Entry>> parts) {
    std::vector<Entry> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The defaults are an even pass of a type 1 ship with no overlay, which draws the ship sprite
// alone and moves no counter, so a row names only what differs. Designated initializers must
// follow the order of the fields here.
struct Row {
    const char* what;
    uint32_t entry = SHIP_DRAW;
    uint32_t status = 0x8000;     // record word +0
    // Set apart from the status so that a row can show which of the two the drawing reads for a
    // given bit.
    uint32_t d0 = UNSET;          // D0.w handed in; UNSET: the status word
    uint32_t code = SHIP_CODE;    // word +4
    uint32_t type = 1;
    int bank = 0;
    // +38 and +39 are the overlay's frame and divider, +58 the exhaust frame of types 0 and 2, +59
    // that of type 1. A nonzero +62 asks for the 64 x 48 overlay on odd passes.
    uint32_t b38 = 6, b39 = 1, b58 = 10, b59 = 6, b62 = 0;
    // The word at +38 covers the same two bytes as b38 and b39, so a row that sets it gives up
    // both.
    uint32_t w38 = UNSET, w44 = CENTRAL_D;   // composite: central code and y word
    bool odd = false;
    uint32_t held = 0;
    uint32_t flow_state = 3;
    bool down = false;
    // An empty list is a claim too: the test then requires that nothing was added.
    std::vector<Entry> list = {};     // expected sprite-list entries, in order
    std::vector<Entry> staged = {};   // expected staging-list-A entries
    // The defaults equal those of b38 to b59, so a row that leaves both alone expects the counters
    // unchanged. A row that changes a starting value must also state the matching result.
    uint32_t e38 = 6, e39 = 1, e58 = 10, e59 = 6;
    uint64_t cycles = 0;          // own cycles where checked (0: not)
};

// A record in composite mode holds the beam code in word +58.
bool composite_record(const Row& r) { return r.w38 != UNSET && (r.status & 0x0100); }

// The order of writes matters: the composite words at +38 and +58 go in after the single bytes
// they cover, otherwise the bytes would overwrite them.
void set_up(const Row& r) {
    vxm_rig_reset();
    plant_tables();
    // Base and write pointer start equal, an empty list, so the distance the pointer moves gives
    // the number of entries added.
    vxm_rig_w32(w_sprite_base, LIST_BASE);
    vxm_rig_w32(w_sprite_ptr, LIST_BASE);
    vxm_rig_trace_entries(true);
    vxm_rig_w32(w_stage_ptr_a, STAGE_BASE);
    vxm_rig_w16(STAGE_BASE, 0);
    vxm_rig_w16(REC + 0, r.status);
    vxm_rig_w16(REC + 2, SHIP_ATTR);
    vxm_rig_w16(REC + 4, r.code);
    vxm_rig_w16(REC + 6, X);
    vxm_rig_w16(REC + 8, Y);
    vxm_rig_w16(REC + 10, SHIP_SIZE);
    vxm_rig_w16(REC + 12, OFF_X);
    vxm_rig_w16(REC + 14, OFF_Y);
    // The cast stores a negative bank as a two's complement word: -3 becomes 0xFFFD.
    vxm_rig_w16(REC + 24, (uint32_t)r.bank & 0xFFFF);
    vxm_rig_w16(REC + 28, r.type);
    vxm_rig_w8(REC + 38, r.b38);
    vxm_rig_w8(REC + 39, r.b39);
    vxm_rig_w16(REC + 40, CENTRAL_SIZE);
    vxm_rig_w16(REC + 42, CENTRAL_D);
    vxm_rig_w16(REC + 44, r.w44);
    vxm_rig_w8(REC + 58, r.b58);
    vxm_rig_w8(REC + 59, r.b59);
    vxm_rig_w8(REC + 62, r.b62);
    if (r.w38 != UNSET) vxm_rig_w16(REC + 38, r.w38);
    if (composite_record(r)) vxm_rig_w16(REC + 58, BEAM);
    // The two counts differ in bit 0 alone, which makes the pass odd or even.
    vxm_rig_w16(w_frame_count, r.odd ? 0x0123 : 0x0122);
    vxm_rig_w16(w_players_held, r.held);
    vxm_rig_w16(w_flow_state, r.flow_state);
    vxm_rig_w8(w_p1_controls, r.down ? 0x02 : 0xFD);   // only bit 1 counts
    // A different pattern in each data register, so that a result resting on a register the caller
    // never set is likely to show.
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    // Only the low word of D0 is the argument; the high word holds filler.
    CPU.d[0] = 0x77770000 | (r.d0 == UNSET ? r.status : r.d0);
    CPU.a[4] = w_p1_controls;
    CPU.a[5] = w_task_records + 64 * 2;
    CPU.a[6] = REC;
}

}  // namespace

TEST(ShipDraw, OverlaysCompositePicturesShipAndExhaustByTheRecordAndThePass) {
    // Frames are drawn before they step down by 2: the overlay goes 6, 4, 2, 0 and back to 6, the
    // first exhaust counter from 10 to 0 and back to 10. With +62 the frame moves only when the
    // divider is 0: frame 2 with divider 0 draws 2 and leaves frame 0, divider 1. The composite
    // codes come in neighbours, such as 0x7C39 and 0x7C3A or 0x7CE1 and 0x7CE2, that sit on either
    // side of a change in the set of pictures.
    const std::vector<Row> rows = {
        // Overlays.
        {.what = "64 x 64 overlay (status bit 7): every pass, frame 6 then 4", .status = 0x8080, .code = 0,
         .list = {overlay64(1, 6)}, .e38 = 4},
        {.what = "bit 7 is taken from D0, not from the record", .status = 0x8000, .d0 = 0x8080, .code = 0,
         .list = {overlay64(1, 6)}, .e38 = 4},
        {.what = "bit 7 with +62 on an odd pass: only the 64 x 64 overlay, +39 stays", .status = 0x8080, .code = 0,
         .type = 2, .b38 = 2, .b39 = 0, .b62 = 255, .odd = true,
         .list = {overlay64(2, 2), exhaust(2, 0, false, 10)}, .e38 = 0, .e39 = 0, .e58 = 8},
        {.what = "64 x 64 overlay at frame 0: next frame 6", .status = 0x8080, .code = 0, .b38 = 0,
         .list = {overlay64(1, 0)}, .e38 = 6},
        {.what = "64 x 64 overlay at frame byte 1: 1 - 2 is negative, next 6", .status = 0x8080, .code = 0, .b38 = 1,
         .list = {{0x0B11, 0x6400, X - 0x800, Y - 0x800, 0x0404}}, .e38 = 6},
        {.what = "+62 on an even pass: no overlay, no counter moves", .code = 0, .b38 = 4, .b39 = 0, .b62 = 255,
         .e38 = 4, .e39 = 0},
        {.what = "+62 on an odd pass, divider 1: frame 4 drawn, divider 0, frame kept", .code = 0, .b38 = 4, .b39 = 1,
         .b62 = 255, .odd = true, .list = {overlay48(1, 4), exhaust_t1(0, 6)}, .e38 = 4, .e39 = 0, .e59 = 4},
        {.what = "+62 on an odd pass, divider 0: frame 2 drawn, divider 1, frame 0", .code = 0, .b38 = 2, .b39 = 0,
         .b62 = 1, .odd = true, .list = {overlay48(1, 2), exhaust_t1(0, 6)}, .e38 = 0, .e39 = 1, .e59 = 4},
        {.what = "+62, divider 0, frame 0: the frame wraps to 6", .code = 0, .b38 = 0, .b39 = 0, .b62 = 1, .odd = true,
         .list = {overlay48(1, 0), exhaust_t1(0, 6)}, .e38 = 6, .e39 = 1, .e59 = 4},
        // Ship sprite.
        {.what = "ship sprite from the record's SpriteHead, with its offsets", .list = {ship()}},
        {.what = "ship code 0: no ship sprite, the exhaust still drawn", .code = 0, .type = 0, .bank = -3,
         .list = {exhaust(0, -3, false, 10)}, .e58 = 8},
        {.what = "players held: no ship sprite, exhaust to staging list A, overlays still direct",
         .status = 0x8080, .type = 0, .bank = -3, .held = 3,
         .list = {overlay64(0, 6)}, .staged = {exhaust(0, -3, false, 10)}, .e38 = 4, .e58 = 8},
        // Exhaust of types 0 and 2.
        {.what = "type 0, bank -3: the list at the table - 12, unflipped", .type = 0, .bank = -3, .b58 = 6,
         .list = {ship(), exhaust(0, -3, false, 6)}, .e58 = 4},
        {.what = "type 0, bank +3: the same list, flipped (0x0934)", .type = 0, .bank = 3, .b58 = 6,
         .list = {ship(), exhaust(0, 3, false, 6)}, .e58 = 4},
        {.what = "type 0, bank 0: the table's own long, flipped", .type = 0, .bank = 0,
         .list = {ship(), exhaust(0, 0, false, 10)}, .e58 = 8},
        {.what = "type 2, bank -8, down held: large exhaust of type 2", .type = 2, .bank = -8, .down = true,
         .list = {ship(), exhaust(2, -8, true, 10)}, .e58 = 8},
        {.what = "type 0, bank 5, down held: large exhaust, flipped", .type = 0, .bank = 5, .b58 = 2, .down = true,
         .list = {ship(), exhaust(0, 5, true, 2)}, .e58 = 0},
        {.what = "flow state 11 with down held: small exhaust", .type = 2, .bank = -1, .flow_state = 11,
         .down = true, .list = {ship(), exhaust(2, -1, false, 10)}, .e58 = 8},
        {.what = "exhaust frame 0: next 10", .type = 0, .bank = 2, .b58 = 0,
         .list = {ship(), exhaust(0, 2, false, 0)}, .e58 = 10},
        // Exhaust of type 1.
        {.what = "type 1 on an even pass: no exhaust, +59 kept", .bank = 4, .list = {ship()}},
        {.what = "type 1, bank -3, odd pass: its own list at -12, never flipped", .bank = -3, .odd = true,
         .list = {ship(), exhaust_t1(-3, 6)}, .e59 = 4},
        {.what = "type 1, bank +3: the list at +12, still unflipped", .bank = 3, .b59 = 2, .odd = true,
         .list = {ship(), exhaust_t1(3, 2)}, .e59 = 0},
        {.what = "type 1 frame 0: next 6; held: to staging list A", .bank = 8, .b59 = 0, .odd = true, .held = 1,
         .staged = {exhaust_t1(8, 0)}, .e59 = 6},
        // Composite mode (status bit 8): the exhaust is never drawn, its counters freeze.
        {.what = "composite code with bit 15: nothing at all", .status = 0x0100, .type = 0, .w38 = 0x8000,
         .cycles = 80},
        {.what = "composite code 0x1234: the central picture, then the ship", .status = 0x0100, .type = 0,
         .w38 = 0x1234, .list = {central(0x1234), ship()}},
        {.what = "composite code 0x7B54: still the central picture alone", .status = 0x8100, .type = 2,
         .w38 = 0x7B54, .odd = true, .list = {central(0x7B54), ship()}},
        {.what = "composite 0x7B55: the 0x7B86 pair, the central picture, the ship", .status = 0x0100,
         .w38 = 0x7B55,
         .list = {cell(0x1430, 0x7B86, 0xFE00, 0xE600, 0x0103), cell(0x1434, 0x7B86, 0xFE00, 0x0E00, 0x0103),
                  central(0x7B55), ship()}},
        {.what = "composite 0x7B89: eight 16 x 48 beam cells, the central picture, the ship", .status = 0x0100,
         .w38 = 0x7B89,
         .list = join({beams(0xFE00, {0xE400, 0xD800, 0xCC00, 0xC000, 0x1000, 0x1C00, 0x2800, 0x3400}, 0x0103),
                       {central(0x7B89), ship()}})},
        {.what = "composite 0x7C39: as 0x7B89", .status = 0x0100, .w38 = 0x7C39,
         .list = join({beams(0xFE00, {0xE400, 0xD800, 0xCC00, 0xC000, 0x1000, 0x1C00, 0x2800, 0x3400}, 0x0103),
                       {central(0x7C39), ship()}})},
        {.what = "composite 0x7C3A: the quad, the 0x7C4A pair, six 32 x 64 beams, no ship", .status = 0x0100,
         .w38 = 0x7C3A,
         .list = join({quad(0x7C3A),
                       {cell(0x1434, 0x7C4A, 0xFC00, 0xF000, 0x0204), cell(0x1430, 0x7C4A, 0xFC00, 0, 0x0204)},
                       beams(0xFC00, {0xE000, 0xD000, 0xC000, 0x1000, 0x2000, 0x3000}, 0x0204)})},
        {.what = "composite 0x7C3B: the quad and eight 16 x 64 beams, no ship", .status = 0x0100, .w38 = 0x7C3B,
         .list = join({quad(0x7C3B),
                       beams(0xFE00, {0xF000, 0xE000, 0xD000, 0xC000, 0, 0x1000, 0x2000, 0x3000}, 0x0104)})},
        {.what = "composite 0x7CE1: as 0x7C3B", .status = 0x0100, .w38 = 0x7CE1,
         .list = join({quad(0x7CE1),
                       beams(0xFE00, {0xF000, 0xE000, 0xD000, 0xC000, 0, 0x1000, 0x2000, 0x3000}, 0x0104)})},
        {.what = "composite 0x7CE2: four copies from the y held in +44, whatever the ship's y", .status = 0x0100,
         .w38 = 0x7CE2, .w44 = 0x1000,
         .list = {{0x1430, 0x7CE2, X + CENTRAL_D - 0x10000, 0x1000, CENTRAL_SIZE},
                  {0x1430, 0x7CE2, X + CENTRAL_D - 0x10000, 0x2000, CENTRAL_SIZE},
                  {0x1430, 0x7CE2, X + CENTRAL_D - 0x10000, 0x3000, CENTRAL_SIZE},
                  {0x1430, 0x7CE2, X + CENTRAL_D - 0x10000, 0x4000, CENTRAL_SIZE}}},
        {.what = "bit 8 in D0 alone: composite drawing, then the exhaust of the record", .status = 0x8000,
         .d0 = 0x0100, .type = 0, .bank = -2, .b58 = 2, .w38 = 0x1234,
         .list = {central(0x1234), ship(), exhaust(0, -2, false, 2)}, .e58 = 0},
        // The exhaust entry of its own.
        {.what = "exhaust entry: the exhaust alone", .entry = EXHAUST, .status = 0x8080, .type = 2, .bank = 1,
         .list = {exhaust(2, 1, false, 10)}, .e58 = 8},
        {.what = "exhaust entry with record bit 8: nothing", .entry = EXHAUST, .status = 0x0100, .type = 2,
         .cycles = 12 + 10 + 16},
        {.what = "even type 1, nothing else: the plain path", .code = 0, .cycles = 208},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        set_up(r);
        // A failed ASSERT leaves the whole test, so later rows do not run; a failed EXPECT lets
        // them go on.
        ASSERT_EQ(vxm_rig_call(r.entry), 0);
        const uint32_t listed = (vxm_rig_r32(w_sprite_ptr) - LIST_BASE) / 16;
        // Must hold before the loop, which reads as many entries as the row expects; an extra
        // entry fails here as well.
        ASSERT_EQ(listed, r.list.size());
        for (size_t i = 0; i < r.list.size(); ++i) {
            SCOPED_TRACE(i);
            const VxmRigSprite s = vxm_rig_sprite(1, (int)i);
            const Entry& e = r.list[i];
            EXPECT_EQ(s.word[0], e.attr);
            EXPECT_EQ(s.word[1], e.code);
            // The sprite list holds whole pixels. The mask comes before the shift so that a carry
            // out of 16 bits cannot reach the result: the ship's x, 0x2040, becomes 0x81, pixel
            // 129.
            EXPECT_EQ(s.word[2], (e.x & 0xFFFF) >> 6);
            EXPECT_EQ(s.word[3], (e.y & 0xFFFF) >> 6);
            EXPECT_EQ(s.word[4], e.size);
        }
        // Checked for every row, so a row without staged entries also proves that nothing went to
        // staging list A.
        ASSERT_EQ((vxm_rig_r32(w_stage_ptr_a) - STAGE_BASE) / 16, r.staged.size());
        for (size_t i = 0; i < r.staged.size(); ++i) {
            SCOPED_TRACE(i);
            const VxmRigSprite s = vxm_rig_sprite(3, (int)i);
            const Entry& e = r.staged[i];
            // A staged entry starts with a word of 0x8000, which puts the other fields one word
            // later than in the sprite list, and it keeps x and y in 1/64 pixel, unshifted.
            EXPECT_EQ(s.word[0], 0x8000);
            EXPECT_EQ(s.word[1], e.attr);
            EXPECT_EQ(s.word[2], e.code);
            EXPECT_EQ(s.word[3], e.x & 0xFFFF);
            EXPECT_EQ(s.word[4], e.y & 0xFFFF);
            EXPECT_EQ(s.word[5], e.size);
            EXPECT_EQ(s.word[6], 0);
            EXPECT_EQ(s.word[7], 0);
        }
        // Where a composite code was planted, the two bytes are its halves and not counters, so
        // the word is compared whole.
        if (r.w38 == UNSET) {
            EXPECT_EQ(vxm_rig_r8(REC + 38), r.e38);
            EXPECT_EQ(vxm_rig_r8(REC + 39), r.e39);
        } else {
            EXPECT_EQ(vxm_rig_r16(REC + 38), r.w38);   // composite words untouched
        }
        // Not the same condition as above: with bit 8 in D0 alone, +38 holds a composite code
        // while +58 and +59 are still exhaust counters, and the exhaust is expected to step.
        if (composite_record(r)) {
            EXPECT_EQ(vxm_rig_r16(REC + 58), BEAM);
        } else {
            EXPECT_EQ(vxm_rig_r8(REC + 58), r.e58);
            EXPECT_EQ(vxm_rig_r8(REC + 59), r.e59);
        }
        // The address registers the caller relies on must come back as set_up() left them, and A7
        // at its starting value shows that the stack is balanced.
        EXPECT_EQ(CPU.a[4], w_p1_controls);
        EXPECT_EQ(CPU.a[5], w_task_records + 64 * 2);
        EXPECT_EQ(CPU.a[6], REC);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        if (r.cycles) {
            // The sprite adders' own cycles are theirs, not the drawing's.
            const uint64_t adders = vxm_rig_entry_cycles(0x05A7B0) + vxm_rig_entry_cycles(0x05A7DC) +
                                    vxm_rig_entry_cycles(0x05A91A);
            // The rows that give a count all expect both lists empty, so what is compared is the
            // cost of the path through the drawing itself.
            EXPECT_EQ(CPU.cycles - adders, r.cycles);
        }
    }
}
