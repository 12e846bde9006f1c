// Explosion-script commands: each handler's effect on the record and on D1, D2 and D4,
// the end of a script, chains of commands within one step, the offsets that lead to the
// step's own code, and each handler's own cost. Scripts are synthetic ROM data
// (s17_explosion_rig.h).
#include <gtest/gtest.h>

#include <vector>

#include "s17_explosion_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t END = 0x053CA2, SCROLL_OFF = 0x053CAE, COLOUR = 0x053CBE, ATTR_LOW = 0x053CC6,
                   SIZE = 0x053CCE, OFFSETS_SET = 0x053CD4, OFF_Y_ADD = 0x053CDA, OFF_X_ADD = 0x053CEC,
                   WORD_POKE = 0x053CFE, BYTE_POKE = 0x053D08, OFFSETS_ADD = 0x053D1A;
constexpr int KIND = 5;   // sound request 24
constexpr uint32_t D1_IN = 0x12345678u, D2_IN = 0x9ABCDEF0u;

struct Field {
    int32_t offset;   // from the record; may lie below it
    int size;         // 1 or 2
    uint32_t value;
};

void poke(const Field& f) {
    if (f.size == 1) vxm_rig_w8(REC + f.offset, f.value);
    else vxm_rig_w16(REC + f.offset, f.value);
}

// The record and four bytes on either side of it.
constexpr int32_t kLow = -4, kHigh = 36;
std::vector<uint8_t> snapshot() {
    std::vector<uint8_t> v;
    for (int32_t i = kLow; i < kHigh; ++i) v.push_back((uint8_t)vxm_rig_r8(REC + i));
    return v;
}
void apply(std::vector<uint8_t>& image, const Field& f) {
    if (f.size == 2) {
        image[f.offset - kLow] = (uint8_t)(f.value >> 8);
        image[f.offset + 1 - kLow] = (uint8_t)f.value;
    } else {
        image[f.offset - kLow] = (uint8_t)f.value;
    }
}

const VxmRigCall* first_entry_of(uint32_t address) {
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == address) return &e;
    return nullptr;
}

// ---- each handler ----------------------------------------------------------------------

struct CmdCase {
    const char* name;
    uint32_t entry;
    std::vector<uint16_t> operands;
    std::vector<Field> before;   // on top of the base record
    uint32_t d4;                 // D4 on entry
    std::vector<Field> after;    // what the command changes
    uint32_t d1, d2, d4_after;   // when the step goes on reading
};

// The handler is entered with A1 on its operands, which a frame entry (3, 0x0555) follows.
// The base record has flags 0x85 (kind 5), colour 7, attribute low byte 0, code word 0,
// size 0x0202 and both offsets 0x0100. With the code word 0 the step's script read, where
// every handler goes on, requests the kind's sound first: that call shows the registers
// as the handler left them.
TEST(ExplodeCommands, EachHandlersEffect) {
    const CmdCase cases[] = {
        {"scroll follow off with word +18 zero", SCROLL_OFF, {},
         {{0, 1, 0xC0}, {1, 1, 0xC5}, {18, 2, 0x0000}}, 0xABCD12C5u,
         {{1, 1, 0x85}}, 0xFFFFFFBFu, D2_IN, 0xABCD1285u},
        {"scroll follow off after a start (+18 = 10)", SCROLL_OFF, {},
         {{1, 1, 0xC5}, {18, 2, 0x0A00}}, 0xABCD12C5u, {}, D1_IN, D2_IN, 0xABCD12C5u},
        {"scroll follow off with only +19 set", SCROLL_OFF, {},
         {{1, 1, 0xC5}, {18, 2, 0x0004}}, 0xABCD12C5u, {}, D1_IN, D2_IN, 0xABCD12C5u},
        {"colour", COLOUR, {0x3C99}, {}, 0xABCD1285u, {{2, 1, 0x3C}}, 0x12345699u, D2_IN, 0xABCD1285u},
        {"colour 0", COLOUR, {0x0011}, {}, 0xABCD1285u, {{2, 1, 0x00}}, 0x12345611u, D2_IN, 0xABCD1285u},
        {"attribute low byte: route and both flips, the high byte unused", ATTR_LOW, {0xFF2C},
         {{3, 1, 0x0C}}, 0xABCD1285u, {{3, 1, 0x2C}}, D1_IN, 0x9ABCFF2Cu, 0xABCD1285u},
        {"size", SIZE, {0x0304}, {}, 0xABCD1285u, {{10, 2, 0x0304}}, D1_IN, D2_IN, 0xABCD1285u},
        {"offsets set: x from the high word", OFFSETS_SET, {0x0040, 0x0080}, {}, 0xABCD1285u,
         {{12, 2, 0x0040}, {14, 2, 0x0080}}, D1_IN, D2_IN, 0xABCD1285u},
        {"off_y add, flipped in y", OFF_Y_ADD, {0x0040}, {{3, 1, 0x04}}, 0xABCD1285u,
         {{14, 2, 0x00C0}}, 0x1234FFC0u, D2_IN, 0xABCD1285u},
        {"off_y add, flipped in x only", OFF_Y_ADD, {0x0040}, {{3, 1, 0x08}}, 0xABCD1285u,
         {{14, 2, 0x0140}}, 0x12340040u, D2_IN, 0xABCD1285u},
        {"off_x add, flipped in x", OFF_X_ADD, {0x0040}, {{3, 1, 0x08}}, 0xABCD1285u,
         {{12, 2, 0x00C0}}, 0x1234FFC0u, D2_IN, 0xABCD1285u},
        {"off_x add, flipped in y only", OFF_X_ADD, {0x0040}, {{3, 1, 0x04}}, 0xABCD1285u,
         {{12, 2, 0x0140}}, 0x12340040u, D2_IN, 0xABCD1285u},
        {"word store below the record", WORD_POKE, {0xFFFE, 0xBEEF}, {{-2, 2, 0x0000}}, 0xABCD1285u,
         {{-2, 2, 0xBEEF}}, 0x1234FFFEu, 0x9ABCBEEFu, 0xABCD1285u},
        {"word store into the size", WORD_POKE, {0x000A, 0x0506}, {}, 0xABCD1285u,
         {{10, 2, 0x0506}}, 0x1234000Au, 0x9ABC0506u, 0xABCD1285u},
        {"byte store below the record", BYTE_POKE, {0xFFFE, 0x12AB}, {{-2, 2, 0x0000}}, 0xABCD1285u,
         {{-2, 1, 0xAB}}, 0x1234FFFEu, 0x9ABC12ABu, 0xABCD1285u},
        {"byte store into the flags byte leaves D4", BYTE_POKE, {0x0001, 0x0011}, {}, 0xABCD1285u,
         {{1, 1, 0x11}}, 0x12340001u, 0x9ABC0011u, 0xABCD1285u},
        {"offsets add, low word to off_y, whatever the flips", OFFSETS_ADD, {0x0040, 0x0080}, {{3, 1, 0x0C}},
         0xABCD1285u, {{12, 2, 0x0140}, {14, 2, 0x0180}}, 0x00800040u, D2_IN, 0xABCD1285u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        std::vector<uint16_t> script = c.operands;
        script.push_back(3);
        script.push_back(0x0555);
        put_script(KIND, script);
        put_record(0x05, 0x07, 0x00, 0x0000, 0);
        vxm_rig_w8(REC + 1, 0x85);
        vxm_rig_w16(REC + 12, 0x0100);
        vxm_rig_w16(REC + 14, 0x0100);
        for (const Field& f : c.before) poke(f);
        std::vector<uint8_t> want = snapshot();
        for (const Field& f : c.after) apply(want, f);
        const uint32_t script_end = script_of(KIND) + 2 * (uint32_t)script.size();
        apply(want, {4, 2, 0x0555});
        apply(want, {16, 2, 3});
        apply(want, {20, 2, script_end >> 16});
        apply(want, {22, 2, script_end & 0xFFFF});

        CPU.a[1] = script_of(KIND);
        CPU.d[1] = D1_IN;
        CPU.d[2] = D2_IN;
        CPU.d[4] = c.d4;
        drive(c.entry, false);

        const VxmRigCall* sound = first_entry_of(SOUND_PLAY);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sounds(), 1);
        EXPECT_EQ(sound->a[1], script_of(KIND) + 2 * (uint32_t)c.operands.size());
        EXPECT_EQ(sound->d[1], c.d1);
        EXPECT_EQ(sound->d[2], c.d2);
        EXPECT_EQ(sound->d[4], c.d4_after);
        EXPECT_EQ(snapshot(), want);
    }
}

// Colour 0 ends drawing and drift from this step on; the script goes on.
TEST(ExplodeCommands, ColourZeroStopsDrawingAndDrift) {
    begin_rig();
    put_script(KIND, {0, 0x0501, 0x801C, 0x0000, 2, 0x0502});
    put_record(0x85, 0x07, 0x00, 0x5555, 0, 0, 0xF0, 0);
    EXPECT_TRUE(drive(STEP, false).drawn);
    EXPECT_EQ(vxm_rig_entry_calls(MOVE_BY), 1);
    const Row r = drive(STEP, true);
    EXPECT_EQ(r.code, 0x0502);
    EXPECT_EQ(r.countdown, 2);
    EXPECT_FALSE(r.drawn);
    EXPECT_EQ(vxm_rig_entry_calls(MOVE_BY), 1);
    EXPECT_EQ(vxm_rig_r8(REC + 0), 0x80u);   // still allocated
}

// ---- the end of a script -----------------------------------------------------------------

TEST(ExplodeCommands, EndCommandEndsTheScript) {
    struct Case {
        uint16_t command;
        uint8_t flags;   // bit 4: park
    };
    const Case cases[] = {{0x8000, 0x15}, {0xFF00, 0x15}, {0x8000, 0x05}, {0xFF00, 0x05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SCOPED_TRACE(c.flags);
        begin_rig();
        put_script(KIND, {c.command, 7, 0x0777});
        put_record(0x80 | c.flags, 0x07, 0x00, 0x5555, 0);
        const Row r = drive(STEP, false);
        EXPECT_EQ(vxm_rig_entry_calls(END), 1);
        EXPECT_EQ(r.code, 0x0777);   // the frame entry behind the end is stored
        EXPECT_FALSE(r.drawn);
        if (c.flags & 0x10) {
            EXPECT_EQ(r.countdown, 0x7FFF);
            EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(KIND));   // back on the end command
            EXPECT_EQ(vxm_rig_r8(REC + 1), 0x95u);
            EXPECT_EQ(vxm_rig_r8(REC + 2), 0u);
            EXPECT_EQ(CPU.d[4] & 0xFFFF, 0x0095u);
            EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
        } else {
            EXPECT_EQ(r.countdown, 7);
            EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(KIND) + 6);
            EXPECT_EQ(vxm_rig_r8(REC + 1), 0x05u);
            EXPECT_EQ(vxm_rig_entry_calls(TASK_END), 1);
            EXPECT_EQ(vxm_rig_r16(TASK), 0u);
            for (uint32_t p = 0; p < 3; ++p) EXPECT_EQ(vxm_rig_r8(REC + 32 * p), 1u);
        }
    }
}

TEST(ExplodeCommands, ParkedRecordParksAgainAfter32768Steps) {
    begin_rig();
    put_script(KIND, {0x8000, 7, 0x0777});
    put_record(0x95, 0x07, 0x00, 0x5555, 0);
    drive(STEP, false);
    ASSERT_EQ(vxm_rig_r16(REC + 16), 0x7FFFu);
    vxm_rig_trace_entries(false);
    for (int i = 0; i < 32767; ++i) drive(STEP, i % 2 == 0);
    EXPECT_EQ(vxm_rig_r16(REC + 16), 0u);
    vxm_rig_trace_entries(true);
    const Row r = drive(STEP, false);
    EXPECT_EQ(vxm_rig_entry_calls(END), 1);
    EXPECT_EQ(r.code, 0x0777);
    EXPECT_EQ(r.countdown, 0x7FFF);
    EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(KIND));
    EXPECT_EQ(vxm_rig_r8(REC + 1), 0x95u);
}

// ---- chains ------------------------------------------------------------------------------

// Check points of a first step whose script begins with its frame entry: those inside
// the sound request.
uint64_t plain_first_step_points() {
    begin_rig();
    put_script(KIND, {0, 0x0501});
    put_record(0x05, 0x07, 0x00, 0x5555, 0);
    vxm_rig_w8(REC + 1, 0x05);
    const uint64_t points = CPU.boundary_count;
    drive(BEGIN, false);
    return CPU.boundary_count - points;
}

TEST(ExplodeCommands, CommandsAtTheStartOfAScript) {
    const uint64_t plain = plain_first_step_points();
    begin_rig();
    put_script(KIND, {0x802C, 0x0303, 0x801C, 0x0900, 0x8078, 0x0001, 0x0002, 0, 0x0501});
    put_record(0x05, 0x07, 0x00, 0x5555, 0);
    vxm_rig_w8(REC + 1, 0x05);
    const uint64_t points = CPU.boundary_count;
    drive(BEGIN, false);
    EXPECT_EQ(CPU.boundary_count - points, plain + 3);
    EXPECT_EQ(CPU.loop_pc, 0x053D54u);
    EXPECT_EQ(sounds(), 1);
    std::vector<uint32_t> order;
    for (const auto& e : vxm_rig_entry_log())
        if (e.address == SOUND_PLAY || (e.address >= END && e.address < STEP && e.address != CMD_DISPATCH))
            order.push_back(e.address);
    EXPECT_EQ(order, (std::vector<uint32_t>{SOUND_PLAY, SIZE, COLOUR, OFFSETS_ADD}));
    EXPECT_EQ(first_entry_of(SOUND_PLAY)->a[1], script_of(KIND));   // before the first word
    EXPECT_EQ(vxm_rig_r16(REC + 10), 0x0303u);
    EXPECT_EQ(vxm_rig_r8(REC + 2), 0x09u);
    EXPECT_EQ(vxm_rig_r32(REC + 12), 0xFE01FE02u);
    EXPECT_EQ(vxm_rig_r16(REC + 4), 0x0501u);
    EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(KIND) + 18);
}

TEST(ExplodeCommands, ClearedCodeWordRequestsTheSoundAgain) {
    begin_rig();
    put_script(KIND, {0x805C, 0x0004, 0x0000, 0, 0x0501});
    put_record(0x05, 0x07, 0x00, 0x5555, 0);
    vxm_rig_w8(REC + 1, 0x05);
    drive(BEGIN, false);
    EXPECT_EQ(sounds(), 2);
    EXPECT_EQ(vxm_rig_returns_of(SOUND_PLAY), (std::vector<uint32_t>{0x053D52, 0x053D52}));
    EXPECT_EQ(vxm_rig_r16(REC + 4), 0x0501u);
}

// The commands of one step run in a loop of the step's own, not one native call level
// each: the host stack is the same at every frame mark that falls among them.
uintptr_t stack_low, stack_high;
int stack_frames;
void note_stack() {
    const uintptr_t here = (uintptr_t)__builtin_frame_address(0);
    if (!stack_frames++) stack_low = stack_high = here;
    if (here < stack_low) stack_low = here;
    if (here > stack_high) stack_high = here;
}

TEST(ExplodeCommands, ManyCommandsInOneStep) {
    constexpr int kCount = 100000;
    begin_rig();
    vxm_rig_trace_entries(false);
    std::vector<uint16_t> script;
    for (int i = 0; i < kCount; ++i) {
        script.push_back(0x802C);
        script.push_back((uint16_t)i);
    }
    script.push_back(4);
    script.push_back(0x0001);
    put_script(0, script);
    put_record(0x80, 0x07, 0x00, 0x5555, 0);
    stack_frames = 0;
    vxm_rig.on_frame = note_stack;
    const uint64_t points = CPU.boundary_count;
    const Row r = drive(STEP, false);
    vxm_rig.on_frame = nullptr;
    EXPECT_EQ(CPU.boundary_count - points, (uint64_t)kCount);
    EXPECT_EQ(r.code, 0x0001);
    EXPECT_EQ(r.countdown, 4);
    EXPECT_EQ(vxm_rig_r16(REC + 10), (uint32_t)(kCount - 1) & 0xFFFF);
    EXPECT_GE(stack_frames, 30);   // 100,000 turns of 88 cycles
    EXPECT_EQ(stack_high - stack_low, 0u);
}

// ---- offsets that are no commands ------------------------------------------------------------

TEST(ExplodeCommands, StepOffsetsAndStops) {
    // The dispatch onto itself and an offset into a handler stop the run.
    struct Stop {
        uint16_t command;
        uint32_t target;
    };
    for (const Stop s : {Stop{0x8070, 0x053D12}, Stop{0x8002, 0x053CA4}, Stop{0x8084, 0x053D26}}) {
        SCOPED_TRACE(s.command);
        begin_rig();
        put_script(KIND, {s.command, 0, 0x0501});
        put_record(0x85, 0x07, 0x00, 0x5555, 0);
        rc_set_b(CPU.d[4], 0x85);
        EXPECT_EQ(vxm_rig_call(STEP), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, s.target);
        EXPECT_EQ(vxm_rig_entry_calls(CMD_DISPATCH), 0);
    }

    // 0x86: the countdown again, which now runs from 0xFFFF without a borrow; the step
    // goes on with the frame it had. 0xFA: the end code at once.
    begin_rig();
    put_script(KIND, {0x8086, 0, 0x0501});
    put_record(0x85, 0x07, 0x00, 0x5555, 0);
    uint64_t points = CPU.boundary_count;
    Row r = drive(STEP, false);
    EXPECT_EQ(CPU.boundary_count - points, 1u);
    EXPECT_EQ(r.countdown, 0xFFFE);
    EXPECT_EQ(r.code, 0x5555);
    EXPECT_TRUE(r.drawn);
    EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(KIND));
    EXPECT_EQ(vxm_rig_entry_calls(STEP), 1);   // the driver's own call only

    begin_rig();
    put_script(KIND, {0x80FA, 0, 0x0501});
    put_record(0x95, 0x07, 0x00, 0x5555, 0);
    r = drive(STEP, false);
    EXPECT_EQ(r.countdown, 0x7FFF);
    EXPECT_EQ(r.code, 0x5555);
    EXPECT_EQ(vxm_rig_r32(REC + 20), script_of(KIND) - 6);
    EXPECT_EQ(vxm_rig_r8(REC + 2), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(FINISH), 0);

    // 0x8C reads the script again from +20 for ever; every turn passes the step's check
    // point, so frames still end, and the host stack stays where it was.
    begin_rig();
    put_script(KIND, {0x808C, 0, 0x0501});
    put_record(0x85, 0x07, 0x00, 0x5555, 0);
    vxm_rig.frame_limit = 5;
    stack_frames = 0;
    vxm_rig.on_frame = note_stack;
    rc_set_b(CPU.d[4], 0x85);
    EXPECT_EQ(vxm_rig_call(STEP), VXM_STOP_HOST);
    vxm_rig.on_frame = nullptr;
    EXPECT_EQ(stack_frames, 5);
    EXPECT_EQ(stack_high - stack_low, 0u);
    EXPECT_EQ(CPU.loop_pc, 0x053D54u);
    EXPECT_EQ(vxm_rig_entry_calls(ADVANCE), 0);
}

// ---- cycles ----------------------------------------------------------------------------------

// Each handler's own instructions, its branch back included, as the step's computed jump
// reaches it.
TEST(ExplodeCommands, HandlerCycles) {
    struct Case {
        const char* name;
        uint32_t entry;
        std::vector<uint16_t> words;   // the command and its operands
        uint8_t attr_low;
        uint16_t word18;
        uint64_t cycles;
    };
    const Case cases[] = {
        // ANDI.B 8, MOVE.B 12, BRA.W 10
        {"end", END, {0x8000}, 0x00, 0x0A00, 30},
        // TST.W 12, BNE.W taken 10
        {"scroll follow off, +18 set", SCROLL_OFF, {0x800C}, 0x00, 0x0A00, 22},
        // TST.W 12, BNE.W not taken 12, MOVEQ 4, AND.W to (A6) 12, AND.W 4, BRA.S 10
        {"scroll follow off, +18 zero", SCROLL_OFF, {0x800C}, 0x00, 0x0000, 54},
        // MOVE.B (A1)+,d16 16, MOVE.B (A1)+,D1 8, BRA.S 10
        {"colour", COLOUR, {0x801C, 0x0700}, 0x00, 0x0A00, 34},
        // MOVE.W (A1)+,D2 8, MOVE.B D2,d16 12, BRA.S 10
        {"attribute low byte", ATTR_LOW, {0x8024, 0x0000}, 0x00, 0x0A00, 30},
        // MOVE.W (A1)+,d16 16, BRA.S 10
        {"size", SIZE, {0x802C, 0x0202}, 0x00, 0x0A00, 26},
        // MOVE.L (A1)+,d16 24, BRA.S 10
        {"offsets set", OFFSETS_SET, {0x8032, 0, 0}, 0x00, 0x0A00, 34},
        // MOVE.W 8, BTST #,d16 16, BEQ.S taken 10, ADD.W to d16 16, BRA.S 10
        {"off_y add, not flipped", OFF_Y_ADD, {0x8038, 1}, 0x08, 0x0A00, 60},
        // MOVE.W 8, BTST 16, BEQ.S not taken 8, NEG.W 4, ADD.W 16, BRA.S 10
        {"off_y add, flipped", OFF_Y_ADD, {0x8038, 1}, 0x04, 0x0A00, 62},
        {"off_x add, not flipped", OFF_X_ADD, {0x804A, 1}, 0x04, 0x0A00, 60},
        {"off_x add, flipped", OFF_X_ADD, {0x804A, 1}, 0x08, 0x0A00, 62},
        // MOVE.W 8, MOVE.W 8, MOVE to d8(An,Xn) 14, BRA.S 10
        {"word store", WORD_POKE, {0x805C, 10, 0x0202}, 0x00, 0x0A00, 40},
        {"byte store", BYTE_POKE, {0x8066, 10, 0x0002}, 0x00, 0x0A00, 40},
        // MOVE.L (A1)+,D1 12, ADD.W 16, SWAP 4, ADD.W 16, BRA.S 10
        {"offsets add", OFFSETS_ADD, {0x8078, 0, 0}, 0x00, 0x0A00, 58},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        std::vector<uint16_t> script = c.words;
        script.push_back(9);
        script.push_back(0x0501);
        put_script(KIND, script);
        put_record(0x95, 0x07, c.attr_low, 0x5555, 0);
        vxm_rig_w16(REC + 18, c.word18);
        drive(STEP, false);
        EXPECT_EQ(vxm_rig_entry_calls(c.entry), 1);
        EXPECT_EQ(vxm_rig_entry_cycles(c.entry), c.cycles);
        EXPECT_EQ(vxm_rig_r16(REC + 4), 0x0501u);   // the step read on after it
    }
}

}  // namespace
