// Developer's probe of the built-in adapter, without the frontend program (only the state
// command borrows the frontend's save-state code):
//   vxm-probe load ROMSET          what the ROM-set loader makes of a set
//   vxm-probe run ROMSET N         runs N frames headless and prints the state hash
//   vxm-probe shot ROMSET N OUT [ARG...]  runs N frames and writes the last picture as
//                                  PPM (ARGs as for watch)
//   vxm-probe watch ROMSET N ARG...  runs N frames and prints each work-RAM word at an
//                                  ARG address (hexadecimal) at frame 1 and whenever it
//                                  changes; an ARG NAME@FIRST-LAST holds player 1's input
//                                  NAME (up down left right btn1 btn2 btn3 start coin
//                                  service) from frame FIRST to LAST, player 2's with
//                                  the NAME prefixed by "p2" (p2start); every frame is
//                                  drawn and the loudest sample pushed is printed; an
//                                  ARG picture@FRAME=PATH writes the picture of that
//                                  frame's end to PATH as PPM (a shot run, which draws
//                                  only its last frame, draws those frames too)
//   vxm-probe coverage ROMSET N [NAME@FIRST-LAST...] [--list FILE]  runs N frames as
//                                  watch does, with the entry trace on from power-on, and
//                                  prints how many routine entries the run entered, in
//                                  all and by subsystem; --list writes the entered
//                                  addresses to FILE, one a line
//   vxm-probe replay ROMSET N [NAME@FIRST-LAST...]  runs N frames fast-forwarded, as a
//                                  state's replay runs them, with the inputs held as
//                                  for watch, and prints the state hash (and, in a build
//                                  that counts them, the 68000 instructions executed)
//   vxm-probe state ROMSET N HOME [NAME@FIRST-LAST...]  runs N frames as replay does,
//                                  with the inputs held as for watch, both players' input
//                                  words going into the frontend's input log, and at the
//                                  last frame end writes the quick-save slot (1) of the
//                                  game with the frontend's own state writer, into the
//                                  frontend's folders under HOME (as HOLVANE_FE_HOME
//                                  names them): a state that the frontend's --bot cannot
//                                  make (player 2's inputs, the service switch)
//   vxm-probe routines             how much of the translation is real
//   vxm-probe romset OUT [FILL [FROM TO]]  writes the synthetic game ROM set of the tests
//                                  as a folder, or as a zip when OUT ends in ".zip"; with
//                                  FILL (hexadecimal, or "random" for bytes of a fixed
//                                  pseudo-random sequence) the program image's bytes that
//                                  no table writes hold FILL (only from FROM up to TO when
//                                  given), to find reads of unwritten data
// "--args FILE" anywhere after the command stands for the words of FILE.
// "--hashes FILE" anywhere after the command writes the state hash at every frame end to
// FILE, a line "FRAME HASH" each (scripts/full_flags_compare.sh compares two builds' runs).
// "--stepped" anywhere after the command turns every shortcut off, as VXM_NO_SHORTCUTS=1
// does: every loop that a run passes in one step runs turn by turn, as a check that both
// forms end in the same machine.
// The EEPROM file of a run goes to a scratch folder, never beside the ROM set or into
// the frontend's saves.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fe_dirs.h"
#include "fe_input_log.h"
#include "fe_platform.h"
#include "fe_state_file.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_dispatch.h"
#include "vxm_romset.h"
#include "vxm_runtime.h"
#include "vxm_one_step.h"
#include "vxm_spin.h"
#include "vxm_test_hooks.h"

namespace {

constexpr int kRoutineEntries = 1966;  // entry addresses of the whole translation
constexpr int kSubsystems = 43;

constexpr int kMaxWatched = 16;
constexpr int kMaxHeld = 16384; // a long game holds a coin, a start and presses for each continue,
                                // the whole game a fight pattern for each stage

struct Held {
    int first, last;  // frames counted like frames_done, inclusive
    uint32_t bits;
    int player;       // 0 or 1
};

// A picture written at the end of a frame on the way (watch and shot runs).
constexpr int kMaxPictures = 64;
struct Picture {
    int frame;
    const char* path;
};

struct InputName {
    const char* name;
    uint32_t bits;
};
constexpr InputName kInputNames[] = {
    {"up", INPUT_UP},     {"down", INPUT_DOWN},   {"left", INPUT_LEFT},   {"right", INPUT_RIGHT},
    {"btn1", INPUT_BTN1}, {"btn2", INPUT_BTN2},   {"btn3", INPUT_BTN3},   {"start", INPUT_START},
    {"coin", INPUT_COIN}, {"service", INPUT_SERVICE},
};

struct Probe {
    int coverage;                    // a coverage run: no picture, the entry trace on
    int frames_wanted;
    int frames_done;
    const char* shot_path;  // nullptr: no picture wanted
    int shot_written;
    int watched;                     // words of work RAM printed when they change
    uint32_t watch_addr[kMaxWatched];
    uint32_t watch_last[kMaxWatched];
    int held_count;
    Held held[kMaxHeld];
    int audio_peak;                  // largest sample magnitude pushed (watch runs)
    int replay;                      // a replay run: every frame fast-forwarded, no trace
    int state;                       // a state run: the inputs logged, the slot written at the end
    int state_written;
    int picture_count;               // pictures wanted on the way ("picture@FRAME=PATH")
    Picture pictures[kMaxPictures];
};

uint32_t work_ram_word(uint32_t address) {
    const uint32_t o = (address - 0x100000) & (VXM_WORK_RAM_SIZE - 2);
    return (uint32_t)vxm_work_ram[o] << 8 | vxm_work_ram[o + 1];
}

void print_watched(Probe* p) {
    for (int i = 0; i < p->watched; ++i) {
        const uint32_t v = work_ram_word(p->watch_addr[i]);
        if (p->frames_done == 1 || v != p->watch_last[i])
            std::printf("frame %d: %06x=%04x\n", p->frames_done, (unsigned)p->watch_addr[i], (unsigned)v);
        p->watch_last[i] = v;
    }
}

// The frame's picture as a raw P6 file; false when it could not be written.
bool write_picture(const char* path, const FrameDesc* frame) {
    FILE* f = fe_plat_fopen(path, "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", frame->width, frame->height);
    for (int y = 0; y < frame->height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(frame->pixels) + (size_t)y * frame->pitch);
        for (int x = 0; x < frame->width; ++x) {
            const uint8_t rgb[3] = {(uint8_t)(row[x] >> 16), (uint8_t)(row[x] >> 8), (uint8_t)row[x]};
            std::fwrite(rgb, 1, 3, f);
        }
    }
    return std::fclose(f) == 0;
}

FILE* hashes_file;   // --hashes: every frame end's state hash

int32_t probe_frame_end(void* user, const FrameDesc* frame) {
    Probe* p = static_cast<Probe*>(user);
    ++p->frames_done;
    if (hashes_file) std::fprintf(hashes_file, "%d %016llx\n", p->frames_done, (unsigned long long)vxm_state_hash());
    print_watched(p);
    for (int i = 0; i < p->picture_count; ++i)
        if (p->pictures[i].frame == p->frames_done && !write_picture(p->pictures[i].path, frame))
            std::fprintf(stderr, "vxm-probe: cannot write %s\n", p->pictures[i].path);
    if (p->frames_done < p->frames_wanted) return 0;
    if (p->state) {
        const AdapterDescriptor* adapter = vxm_adapter_descriptor();
        p->state_written = fe_state_write(adapter->id, FE_STATE_SLOT_QUICK, frame, adapter);
    }
    if (p->shot_path) p->shot_written = write_picture(p->shot_path, frame);
    return 1;
}

void probe_input_poll(void* user, uint32_t out[2]) {
    const Probe* p = static_cast<const Probe*>(user);
    out[0] = out[1] = 0;
    for (int i = 0; i < p->held_count; ++i)
        if (p->held[i].first <= p->frames_done && p->frames_done <= p->held[i].last)
            out[p->held[i].player] |= p->held[i].bits;
    // The frontend logs every frame's words as its input poll hands them out.
    if (p->state) fe_input_log_record(out);
}

// "NAME@FIRST-LAST" or "p2NAME@FIRST-LAST" into h; false when arg is not of that form.
bool parse_held(const char* arg, Held* h) {
    char name[16] = "";
    if (std::sscanf(arg, "%15[a-z0-9]@%d-%d", name, &h->first, &h->last) != 3) return false;
    h->player = std::strncmp(name, "p2", 2) == 0 ? 1 : 0;
    const char* input = name + 2 * h->player;
    for (const InputName& n : kInputNames)
        if (std::strcmp(input, n.name) == 0) {
            h->bits = n.bits;
            return true;
        }
    return false;
}
void probe_audio_push(void* user, const int16_t* samples, int32_t count, int32_t, int32_t) {
    Probe* p = static_cast<Probe*>(user);
    for (int32_t i = 0; i < count; ++i) {
        const int v = samples[i] < 0 ? -samples[i] : samples[i];
        if (v > p->audio_peak) p->audio_peak = v;
    }
}
// Only the last frame of a shot is drawn; a watch run draws every frame, so that its
// sound is pushed and measured; a plain run is as fast as it can be.
int32_t probe_fast_forward(void* user) {
    const Probe* p = static_cast<const Probe*>(user);
    if (p->coverage || p->replay || p->state) return 1;
    // A frame whose picture is wanted on the way is drawn.
    for (int i = 0; i < p->picture_count; ++i)
        if (p->pictures[i].frame == p->frames_done + 1) return 0;
    if (p->watched || p->held_count) return p->shot_path && p->frames_done + 1 < p->frames_wanted;
    return !(p->shot_path && p->frames_done + 1 >= p->frames_wanted);
}
void probe_pace(void*) {}
void probe_log(void*, int32_t level, const char* text) {
    std::fprintf(stderr, "[adapter] %s%s\n", level >= FE_LOG_ERROR ? "error: " : "", text);
}

const char* load_result_text(int r) {
    switch (r) {
        case VXM_ROMSET_OK: return "loaded";
        case VXM_ROMSET_UNREADABLE: return "the ROM set could not be read";
        case VXM_ROMSET_INCOMPLETE: return "a member is missing or has the wrong size";
    }
    return "unknown result";
}

int cmd_load(const char* romset) {
    const int r = vxm_romset_load(romset);
    std::printf("load %s: %d (%s)\n", romset, r, load_result_text(r));
    return r == VXM_ROMSET_OK ? 0 : 1;
}

// A scratch folder for the run's EEPROM file; removed again when the run is over.
bool make_scratch(char (&dir)[FE_PLAT_PATH_CAP]) {
    return fe_plat_make_temp_folder("vxm-probe-", dir, sizeof dir) != 0;
}
void remove_scratch(const char* dir) {
    const std::string file = std::string(dir) + "/nvram.bin";
    fe_plat_remove(file.c_str());
    fe_plat_remove_folder(dir);
}

// The routine entries that the trace saw, one flag per even program address.
uint8_t entered[VXM_PROGRAM_ROM_SIZE / 2];
void note_entry(uint32_t entry) { entered[(entry & (VXM_PROGRAM_ROM_SIZE - 1)) >> 1] = 1; }
// A jump into translated code counts where it lands on a listed entry; other targets are
// labels inside a routine.
uint8_t listed_entry[VXM_PROGRAM_ROM_SIZE / 2];
void note_jump(uint32_t target) {
    static const bool filled = [] {
        for (int i = 0; i < vxm_routine_info_count; ++i)
            listed_entry[(vxm_routine_info[i].address & (VXM_PROGRAM_ROM_SIZE - 1)) >> 1] = 1;
        return true;
    }();
    (void)filled;
    if (listed_entry[(target & (VXM_PROGRAM_ROM_SIZE - 1)) >> 1]) note_entry(target);
}

// What a coverage run entered: the sum, then entered, written (translated) and listed
// entries by subsystem; with a list path, the entered addresses in rising order.
int print_coverage(const char* list_path) {
    int sum = 0;
    int in[kSubsystems] = {}, written[kSubsystems] = {}, listed[kSubsystems] = {};
    FILE* list = list_path ? fe_plat_fopen(list_path, "w") : nullptr;
    if (list_path && !list) {
        std::fprintf(stderr, "vxm-probe: cannot write %s\n", list_path);
        return 1;
    }
    for (int i = 0; i < vxm_routine_info_count; ++i) {
        const VxmRoutineInfo& r = vxm_routine_info[i];
        const int s = r.subsystem >= 0 && r.subsystem < kSubsystems ? r.subsystem : 0;
        ++listed[s];
        written[s] += r.real ? 1 : 0;
        if (!entered[(r.address & (VXM_PROGRAM_ROM_SIZE - 1)) >> 1]) continue;
        ++in[s];
        ++sum;
    }
    // The table is in address order only by the generator's choice: the list is sorted
    // here.
    if (list) {
        for (uint32_t a = 0; a < VXM_PROGRAM_ROM_SIZE; a += 2)
            if (entered[a >> 1]) std::fprintf(list, "%06x\n", (unsigned)a);
        if (std::fclose(list) != 0) {
            std::fprintf(stderr, "vxm-probe: cannot write %s\n", list_path);
            return 1;
        }
    }
    std::printf("coverage: %d of %d entries entered\n", sum, kRoutineEntries);
    for (int s = 0; s < kSubsystems; ++s)
        if (listed[s])
            std::printf("  subsystem %2d: %d entered, %d written, %d listed\n", s, in[s], written[s], listed[s]);
    return 0;
}

int cmd_run(const char* romset, int frames, const char* shot_path, int watched = 0,
            char** watch = nullptr, bool coverage = false, const char* list_path = nullptr,
            bool replay = false, const char* state_home = nullptr) {
    if (frames < 1) {
        std::fprintf(stderr, "vxm-probe: the frame count must be at least 1\n");
        return 2;
    }
    char scratch[FE_PLAT_PATH_CAP];
    if (!make_scratch(scratch)) {
        std::fprintf(stderr, "vxm-probe: cannot make a scratch folder\n");
        return 1;
    }
    vxm_set_nvram_dir(scratch);
    Probe probe = {coverage, frames, 0, shot_path, 0, 0, {}, {}, 0, {}, 0, replay, state_home != nullptr, 0, 0, {}};
    for (int i = 0; i < watched; ++i) {
        if (std::strncmp(watch[i], "picture@", 8) == 0) {
            const char* eq = std::strchr(watch[i], '=');
            if (probe.picture_count == kMaxPictures || !eq || std::atoi(watch[i] + 8) < 1) {
                std::fprintf(stderr, "vxm-probe: not a picture@FRAME=PATH: %s\n", watch[i]);
                return 2;
            }
            probe.pictures[probe.picture_count++] = {std::atoi(watch[i] + 8), eq + 1};
            continue;
        }
        if (std::strchr(watch[i], '@')) {
            if (probe.held_count == kMaxHeld || !parse_held(watch[i], &probe.held[probe.held_count])) {
                std::fprintf(stderr, "vxm-probe: not an input NAME@FIRST-LAST: %s\n", watch[i]);
                return 2;
            }
            ++probe.held_count;
            continue;
        }
        const unsigned long a = std::strtoul(watch[i], nullptr, 16);
        if (probe.watched == kMaxWatched) {
            std::fprintf(stderr, "vxm-probe: at most %d addresses\n", kMaxWatched);
            return 2;
        }
        if (a < 0x100000 || a > 0x10FFFE || (a & 1)) {
            std::fprintf(stderr, "vxm-probe: not an even work-RAM address: %s\n", watch[i]);
            return 2;
        }
        probe.watch_addr[probe.watched++] = (uint32_t)a;
    }
    const HostCallbacks host = {1,          &probe,           probe_frame_end,
                                probe_input_poll, probe_audio_push, probe_fast_forward,
                                probe_pace, probe_log};
    // The log starts as the frontend starts a fresh game's: with the adapter's start
    // data (the EEPROM image of the scratch folder), which a replay powers on from.
    if (state_home) {
        fe_plat_setenv("HOLVANE_FE_HOME", state_home);
        fe_dirs_forget();
        fe_input_log_begin(vxm_adapter_descriptor(), romset);
    }
    // The trace from the reset routine's first entry: vxm_run keeps the flag.
    if (coverage) {
        std::memset(entered, 0, sizeof entered);
        vxm_test_entry_observer = note_entry;
        vxm_test_jump_observer = note_jump;
        vxm_cpu.trace_enabled = 1;
    }
    const int32_t result = vxm_run(&host, romset);
    vxm_cpu.trace_enabled = 0;
    vxm_test_entry_observer = nullptr;
    vxm_test_jump_observer = nullptr;
    remove_scratch(scratch);
    // A run that stopped inside a frame: the watched words as the stop left them, which
    // no frame end has printed.
    if (result != 0)
        for (int i = 0; i < probe.watched; ++i)
            std::printf("stopped: %06x=%04x\n", (unsigned)probe.watch_addr[i], (unsigned)work_ram_word(probe.watch_addr[i]));
    std::printf("run: result %d after %d frames, state hash %016llx\n", result,
                probe.frames_done, (unsigned long long)vxm_state_hash());
    if (watched && !shot_path && !coverage && !replay && !state_home) std::printf("audio: peak %d\n", probe.audio_peak);
#ifdef VXM_COUNT_INSTRUCTIONS
    if (replay) std::printf("replay: %llu 68000 instructions executed, %llu of them in turns charged in bulk\n",
                            (unsigned long long)vxm_insn_count, (unsigned long long)vxm_insn_bulk_count);
#endif
    if (coverage && print_coverage(list_path) != 0) return 1;
    if (state_home) {
        char path[800] = "";
        fe_state_path(vxm_adapter_descriptor()->id, FE_STATE_SLOT_QUICK, path, sizeof path);
        if (!probe.state_written) {
            std::fprintf(stderr, "vxm-probe: no state written to %s\n", path);
            return 1;
        }
        std::printf("state: %s, input frame %u\n", path, fe_input_log_frames());
    }
    if (shot_path) {
        if (!probe.shot_written) {
            std::fprintf(stderr, "vxm-probe: no picture written to %s\n", shot_path);
            return 1;
        }
        std::printf("shot: %s\n", shot_path);
    }
    return result == 0 ? 0 : 1;
}

int cmd_routines() {
    int real = 0;
    int listed[kSubsystems] = {}, done[kSubsystems] = {};
    for (int i = 0; i < vxm_routine_info_count; ++i) {
        const VxmRoutineInfo& r = vxm_routine_info[i];
        const int s = r.subsystem >= 0 && r.subsystem < kSubsystems ? r.subsystem : 0;
        ++listed[s];
        done[s] += r.real ? 1 : 0;
        real += r.real ? 1 : 0;
    }
    std::printf("routines: %d of %d real (%d listed)\n", real, kRoutineEntries,
                vxm_routine_info_count);
    std::printf("complete subsystems (every listed routine real):");
    int complete = 0;
    for (int s = 1; s < kSubsystems; ++s)
        if (listed[s] && done[s] == listed[s]) {
            std::printf(" %d", s);
            ++complete;
        }
    std::printf("%s\n", complete ? "" : " none");
    for (int s = 0; s < kSubsystems; ++s)
        if (listed[s]) std::printf("  subsystem %2d: %d of %d listed real\n", s, done[s], listed[s]);
    return 0;
}

// With a range, only the unwritten bytes from `from` up to `to` hold the fill: halving
// the range finds the table that a run reads without the builder writing it.
int cmd_romset(const std::string& out, int fill, uint32_t from = 0, uint32_t to = VXM_PROGRAM_ROM_SIZE) {
    VxmTestRomset set;
    vxm_test_game_romset(&set, 0);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill, from, to).data());
    VxmTestRomsetOptions opt;
    const bool zip = out.size() > 4 && out.compare(out.size() - 4, 4, ".zip") == 0;
    opt.format = zip ? VXM_TEST_ZIP_DEFLATED : VXM_TEST_FOLDER;
    if (!vxm_test_romset_write(out, set, opt)) {
        std::fprintf(stderr, "vxm-probe: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("romset: %s\n", out.c_str());
    return 0;
}

int parse_fill(const char* arg) {
    return std::strcmp(arg, "random") == 0 ? VXM_TEST_RANDOM_FILL : (int)(std::strtoul(arg, nullptr, 16) & 0xFF);
}

int usage() {
    std::fprintf(stderr,
                 "usage: vxm-probe load ROMSET\n"
                 "       vxm-probe run ROMSET FRAMES\n"
                 "       vxm-probe shot ROMSET FRAMES OUT.ppm [ADDR|NAME@FIRST-LAST...]\n"
                 "       vxm-probe watch ROMSET FRAMES ADDR|NAME@FIRST-LAST|picture@FRAME=OUT.ppm...\n"
                 "       vxm-probe coverage ROMSET FRAMES [NAME@FIRST-LAST...] [--list FILE]\n"
                 "       vxm-probe replay ROMSET FRAMES [NAME@FIRST-LAST...]\n"
                 "       vxm-probe state ROMSET FRAMES HOME [NAME@FIRST-LAST...]\n"
                 "       vxm-probe routines\n"
                 "       vxm-probe romset OUT [FILL|random [FROM TO]]\n"
                 "       (--stepped after the command: every shortcut off, as VXM_NO_SHORTCUTS=1;\n"
                 "        --hashes FILE: every frame end's state hash into FILE)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // --stepped is taken out before the commands read their arguments, and "--args FILE"
    // is replaced by the words of FILE (a whole game's inputs are more than one shell
    // command line takes).
    static std::vector<std::string> words;
    static std::vector<char*> args = {argv[0]};
    std::vector<size_t> ends;   // where each file's words end
    for (int i = 1; i < argc; ++i) {
        if (i > 1 && std::strcmp(argv[i], "--stepped") == 0) {
            vxm_test_set_no_shortcuts(true);
        } else if (i > 1 && i + 1 < argc && std::strcmp(argv[i], "--hashes") == 0) {
            hashes_file = std::fopen(argv[++i], "w");
            if (!hashes_file) {
                std::fprintf(stderr, "vxm-probe: cannot write %s\n", argv[i]);
                return 2;
            }
        } else if (i > 1 && i + 1 < argc && std::strcmp(argv[i], "--args") == 0) {
            FILE* f = fe_plat_fopen(argv[++i], "r");
            if (!f) {
                std::fprintf(stderr, "vxm-probe: cannot read %s\n", argv[i]);
                return 2;
            }
            char word[1024];
            while (std::fscanf(f, "%1023s", word) == 1) words.push_back(word);
            std::fclose(f);
            args.push_back(nullptr);   // a mark, replaced below by the file's words
            ends.push_back(words.size());
        } else {
            args.push_back(argv[i]);
        }
    }
    // The file's words go where the option stood; the pointers are taken once the list
    // no longer grows.
    std::vector<char*> all;
    size_t next = 0, file = 0;
    for (char* a : args)
        if (a) all.push_back(a);
        else
            for (const size_t end = ends[file++]; next < end;) all.push_back(words[next++].data());
    args = all;
    args.push_back(nullptr);
    argc = (int)args.size() - 1;
    argv = args.data();
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    if (cmd == "load" && argc == 3) return cmd_load(argv[2]);
    if (cmd == "run" && argc == 4) return cmd_run(argv[2], std::atoi(argv[3]), nullptr);
    if (cmd == "shot" && argc >= 5) return cmd_run(argv[2], std::atoi(argv[3]), argv[4], argc - 5, argv + 5);
    if (cmd == "watch" && argc >= 5) return cmd_run(argv[2], std::atoi(argv[3]), nullptr, argc - 4, argv + 4);
    if (cmd == "coverage" && argc >= 4) {
        // --list FILE may stand anywhere after the frame count.
        const char* list = nullptr;
        std::vector<char*> held;
        for (int i = 4; i < argc; ++i) {
            if (std::strcmp(argv[i], "--list") != 0) {
                held.push_back(argv[i]);
                continue;
            }
            if (i + 1 >= argc) return usage();
            list = argv[++i];
        }
        for (char* h : held)
            if (!std::strchr(h, '@')) return usage();
        return cmd_run(argv[2], std::atoi(argv[3]), nullptr, (int)held.size(), held.data(), true, list);
    }
    if (cmd == "replay" && argc >= 4) {
        for (int i = 4; i < argc; ++i)
            if (!std::strchr(argv[i], '@')) return usage();
        return cmd_run(argv[2], std::atoi(argv[3]), nullptr, argc - 4, argv + 4, false, nullptr, true);
    }
    if (cmd == "state" && argc >= 5) {
        for (int i = 5; i < argc; ++i)
            if (!std::strchr(argv[i], '@')) return usage();
        return cmd_run(argv[2], std::atoi(argv[3]), nullptr, argc - 5, argv + 5, false, nullptr, false, argv[4]);
    }
    if (cmd == "routines" && argc == 2) return cmd_routines();
    if (cmd == "romset" && (argc == 3 || argc == 4)) return cmd_romset(argv[2], argc == 4 ? parse_fill(argv[3]) : 0);
    if (cmd == "romset" && argc == 6)
        return cmd_romset(argv[2], parse_fill(argv[3]),
                          (uint32_t)std::strtoul(argv[4], nullptr, 16), (uint32_t)std::strtoul(argv[5], nullptr, 16));
    return usage();
}
