// The synthetic game ROM set: the project's own stand-in for the user's ROM set, laid
// out so that the translated program boots and runs its attract screens on it.
//
// The program image holds, at the addresses the game reads them, every table that the
// translated subsystems need on that road, each written by one function named after
// its reader (game_romset.cpp); the tile and sprite chips show recognisable shapes
// (glyphs of the embedded pixel font at the codes the game prints with, icons, a ship:
// game_romset_gfx.cpp); the sample chips hold a few sounds (game_romset_sound.cpp);
// the default EEPROM image holds valid settings, and the checksum balances.
//
//   VxmTestRomset set;
//   vxm_test_game_romset(&set);
//   vxm_test_romset_write(dir, set);                 // or a zip, romset_builder.h
//
// A later table is one more function beside its neighbours, called from
// vxm_test_game_program().
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/romset_builder.h"

// The game's text code is ASCII: the service screens and the hexadecimal printer write
// tile 0x30 + digit and 0x41 + letter. The plain printer shows code c as text-layer tile
// c, the tall printers as tiles 64 + 2c (upper half) and 65 + 2c (lower half), so the
// tall glyphs of ' ' to '_' fill tiles 128-255 above the plain ones. Tiles 0-15 are
// solid squares of pixel value 0-15 (the service menu's colour chart), tile 0x1C the
// service cursor and tile 0x7B a solid square of value 1 (the service background).
uint8_t vxm_test_text_code(char c);
// Further glyphs of the text layer: the tall digits and letters of the ranking and
// score printers (glyph g: upper tile 0x303E + 2g, lower tile 0x303F + 2g, for the
// ASCII codes of ' ' to '_'), and the 16 x 16 name letters of the ranking, four tiles
// each (upper left, upper right, lower left, lower right) from the tile this returns.
uint32_t vxm_test_name_letter_tile(char c);
// The sprite font of the sprite texts: character c is the 16 x 16 sprite of code
// 0xC900 + c; the credit digits n are codes 0xC9FE + n; the credits label is a 16 x 64
// sprite from code 0xC9FA.
constexpr uint32_t VXM_TEST_SPRITE_FONT = 0xC900;
// Character c of the sprite font as the player sees it: 16 x 16 pixel values, row by
// row from the top, the glyph 8 pixels wide in columns 0-7 (the printers set characters
// 8 pixels apart). The sprite chips hold it turned like the tiles.
std::vector<uint8_t> vxm_test_sprite_glyph(char c);
// A 32 x 32 ship, nose up, from sprite code 0x0100 (codes 0x0100-0x0103), and again
// 20 and 40 codes on for the player ships' other two variants. The tiles
// of layers 0 and 1 are framed squares: 16 x 16 tile n in pixel value 1 + n mod 15,
// but for the empty tile 0.
constexpr uint32_t VXM_TEST_SHIP_CODE = 0x0100;
// The ranking's icons on the text layer: the type icon of player type t (0-5) is the
// 2 x 2 block of tiles from VXM_TEST_RANK_TYPE_ICON + 4t, the selection icon of
// selection s (0, 1) the 4 x 2 block from VXM_TEST_RANK_SELECTION_ICON + 8s, each
// counted row by row from the upper left. The ranking's markers are 32 x 32 sprites,
// frame f (0-5) from code VXM_TEST_MARKER_CODE + 4f.
constexpr uint32_t VXM_TEST_RANK_TYPE_ICON = 0x3400;
constexpr uint32_t VXM_TEST_RANK_SELECTION_ICON = 0x3420;
constexpr uint32_t VXM_TEST_MARKER_CODE = 0x0200;
// The title's two text-layer pictures of 30 x 40 tiles, each line's 30 tiles in order:
// the frame of the bursts and the logo.
constexpr uint32_t VXM_TEST_TITLE_FRAME_TILE = 0x238C;
constexpr uint32_t VXM_TEST_TITLE_LOGO_TILE = 0x283C;
// The still picture of the first picture screen: 28 x 8 tiles, each line's in order.
constexpr uint32_t VXM_TEST_STILL_PICTURE_TILE = 0x0398;
// The sprite-grid scene's picture frames: frame f is 13 lines of 11 tiles from
// VXM_TEST_SCENE_FRAME_TILE + 143 f, each line's in order.
constexpr uint32_t VXM_TEST_SCENE_FRAME_TILE = 0x6000;
constexpr int VXM_TEST_SCENE_FRAMES = 8;
// A text in the game's codes, ended by the terminator byte 0x5C.
std::vector<uint8_t> vxm_test_text_bytes(const char* text);

// Where the builder's texts of the messages begin (message n's text is found through
// its table entry).
constexpr uint32_t VXM_TEST_TEXT_POOL = 0x0F0000;
// The attribute words of the builder's messages: colour bank 64 + 0 (white) and
// 64 + 1 (yellow) of the text layer.
constexpr uint32_t VXM_TEST_TEXT_WHITE = 0x0000;
constexpr uint32_t VXM_TEST_TEXT_YELLOW = 0x0100;

// The readable texts the builder gives the messages the boot and the attract screens
// print, by message number (nullptr: the empty text).
const char* vxm_test_message_text(int n);

// The 1 MiB program image, balanced. Every byte that no table of the builder writes
// holds `fill`: a run that reads only the builder's tables does not depend on it.
std::vector<uint8_t> vxm_test_game_program(uint8_t fill = 0);
// The fill that stands for pseudo-random bytes (a byte fill is 0-255).
constexpr int VXM_TEST_RANDOM_FILL = 256;
// The program image, balanced, whose unwritten bytes from `from` up to `to` hold `fill`
// (a byte, or VXM_TEST_RANDOM_FILL: the same pseudo-random sequence on every call); the
// others hold 0. A byte is unwritten where the images filled with 0x00 and 0xFF differ.
std::vector<uint8_t> vxm_test_game_program_filled(int fill, uint32_t from = 0, uint32_t to = 0xFFFFFFFF);
// The same image built table by table (unwritten bytes 0xA5), with a line in `report`
// for every run of bytes that a table function changes after another one had set them.
// `extra`, if given, runs as a last step (to show the check at work).
void vxm_test_game_program_overlaps(std::vector<std::string>* report, void (*extra)(uint8_t* rom) = nullptr);
// The three chips of pictures: u50-u53 (sprites), u60, u61 (layers 0 and 1), u62 (text).
void vxm_test_game_graphics(VxmTestRomset* set);
// The two sample chips u6 and u7.
void vxm_test_game_samples(VxmTestRomset* set);
// The 128-byte default EEPROM image: the settings block with its length and checksum,
// setting byte 1 (option bits 0-7) and setting byte 0 (the game's option byte: the ships by
// bits 4-5, the extends by bits 2-3) as given; the defaults 0 are the builder's set.
std::vector<uint8_t> vxm_test_game_eeprom(uint8_t option_bits = 0x00, uint8_t game_bits = 0x00);

// The sound driver's tables in the program image, kept beside the samples they lead to
// (game_romset_sound.cpp); vxm_test_game_program() calls them.
void vxm_test_voice_descriptors_for_sound_driver(uint8_t* rom);
void vxm_test_sound_scripts_for_sound_requests(uint8_t* rom);
void vxm_test_music_sequence_for_sound_test(uint8_t* rom);
// The scripted sprite sequence of slot 55's object pass (game_romset_object_pass.cpp).
void vxm_test_sequence_for_object_pass(uint8_t* rom);

// The bullet-cancel object's tables of states 1 and 2 (game_romset_cancel.cpp);
// vxm_test_game_program() calls them.
void vxm_test_opening_for_cancel_state2(uint8_t* rom);
void vxm_test_template_for_cancel_state0(uint8_t* rom);
void vxm_test_main_frames_for_cancel_state0(uint8_t* rom);
void vxm_test_template_for_cancel_state4(uint8_t* rom);
void vxm_test_main_frames_for_cancel_state4(uint8_t* rom);
void vxm_test_wobble_for_cancel_part_step(uint8_t* rom);
void vxm_test_slide_for_cancel_part_step(uint8_t* rom);
void vxm_test_mover_templates_for_cancel_state2(uint8_t* rom);
void vxm_test_trail_for_cancel_state2(uint8_t* rom);
void vxm_test_beam_template_for_cancel_state1(uint8_t* rom);
void vxm_test_beam_steps_for_cancel_state1(uint8_t* rom);
void vxm_test_beam_frames_for_cancel_state1(uint8_t* rom);
void vxm_test_beam_segments_for_cancel_state1(uint8_t* rom);
// The bullet-cancel object's tables of states 3 and 5 (game_romset_cancel_beams.cpp).
void vxm_test_beam_template_for_cancel_state3(uint8_t* rom);
void vxm_test_beam_template_for_cancel_state5(uint8_t* rom);
void vxm_test_beam_levels_for_cancel_state3(uint8_t* rom);
void vxm_test_beam_levels_for_cancel_state5(uint8_t* rom);
void vxm_test_beam_frames_for_cancel_state3(uint8_t* rom);
void vxm_test_beam_frames_for_cancel_state5(uint8_t* rom);
void vxm_test_beam_segments_for_cancel_state3(uint8_t* rom);
void vxm_test_beam_segments_for_cancel_state5(uint8_t* rom);

// Set A's enemy-bullet tables: the type descriptors of the fire entries, the frame
// tables of the frame picker and the direction and start-code tables of the type
// initialisers (game_romset_bullets_a.cpp).
void vxm_test_bullet_descriptors_for_bullet_fire_a(uint8_t* rom);
void vxm_test_bullet_frames_1_for_bullet_frame_pick_a(uint8_t* rom);
void vxm_test_bullet_frames_2_for_bullet_frame_pick_a(uint8_t* rom);
void vxm_test_bullet_dir_frame_index_for_bullet_init_a(uint8_t* rom);
void vxm_test_bullet_dir_flips_for_bullet_init_a(uint8_t* rom);
void vxm_test_bullet_start_codes_for_bullet_init_a(uint8_t* rom);
void vxm_test_bullet_t09_flash_for_bullet_update_t09(uint8_t* rom);
void vxm_test_bullet_t13_frames_for_bullet_update_t13(uint8_t* rom);
// A variant of the image for whole-program runs of the set-A bullet types, which only
// enemy code fires by their number: while `first` is not 0 (2-38), the descriptor
// pointers of types 0 and 1, the types that the volleys fire (the target player),
// lead to the descriptors of types first and first + 1. 0: the plain image.
void vxm_test_set_volley_bullet_types(uint32_t first);

// The set-B bullet types that the whole game's second loop fires from its first frames on
// (on its first stage, large object A's): in the first loop no shooter takes them through
// the set-B allocators, so a variant that leads their pointers elsewhere plays the first
// loop as the whole game does.
constexpr uint32_t VXM_TEST_SECOND_LOOP_FIRED_TYPES[] = {5, 35, 0, 38};
// A variant of the whole game for runs of the set-B bullet types, which only enemy code
// fires by their number: while `types` is not empty (at most four), the set-B descriptor
// pointers of VXM_TEST_SECOND_LOOP_FIRED_TYPES, in their order, lead to the descriptors
// of types[0], types[1], ...; empty: the plain image.
void vxm_test_set_second_loop_bullet_types(const std::vector<uint32_t>& types);

// The code-offset tables of the table-walk bullet types of both sets
// (game_romset_bullet_anim.cpp).
void vxm_test_bullet_phase_table_for_bullet_table_walk_a(uint8_t* rom);
void vxm_test_bullet_phase_table_for_bullet_table_walk_b(uint8_t* rom);

// The steered bullet types' tables: set B's direction tables, both sets' type-16 codes
// and the grow records of types 19 and 20 (game_romset_bullet_steered.cpp).
void vxm_test_bullet_dir_frame_index_for_bullet_update_t10_b(uint8_t* rom);
void vxm_test_bullet_dir_flips_for_bullet_update_t10_b(uint8_t* rom);
void vxm_test_bullet_codes_for_bullet_update_t10_b(uint8_t* rom);
void vxm_test_bullet_t16_codes_for_bullet_update_t16(uint8_t* rom);
void vxm_test_bullet_grow_for_bullet_update_t19(uint8_t* rom);

// The attract demo's tables and the stage it plays (game_romset_demo.cpp), with the data
// they point at from VXM_TEST_DEMO_POOL; vxm_test_game_program() calls them.
constexpr uint32_t VXM_TEST_DEMO_POOL = 0x0D0000;
void vxm_test_demo_setups_for_demo_start(uint8_t* rom);
void vxm_test_difficulty_for_stage_controller(uint8_t* rom);
void vxm_test_stage_tables_for_stage_controller(uint8_t* rom);
void vxm_test_spawn_lists_for_spawn_scheduler(uint8_t* rom);
void vxm_test_player_tables_for_player_tasks(uint8_t* rom);
void vxm_test_fade_quarters_for_fade_starters(uint8_t* rom);
void vxm_test_fade_source_for_scene_transition(uint8_t* rom);
void vxm_test_stage_palettes_for_quarter_fades(uint8_t* rom);

// The ranking screen's tables (game_romset_ranking.cpp); vxm_test_game_program() calls
// them.
void vxm_test_rank_attrs_for_ranking_screen(uint8_t* rom);
void vxm_test_rank_icons_for_ranking_screen(uint8_t* rom);
void vxm_test_markers_for_ranking_flow(uint8_t* rom);
void vxm_test_frames_for_sprite_grid_scene(uint8_t* rom);
// The random-number tables (game_romset_random.cpp).
void vxm_test_random_tables_for_random_draws(uint8_t* rom);

// The tables of the players' effect pools (game_romset_player_fx.cpp);
// vxm_test_game_program() calls them.
void vxm_test_fx_templates_for_pool_cf16_init(uint8_t* rom);
void vxm_test_spark_words_for_pool_cf16_init(uint8_t* rom);
void vxm_test_fx_dirs_for_fx_random_dir(uint8_t* rom);
// The attached-effect pool's descriptors (game_romset_attached_fx.cpp).
void vxm_test_descriptors_for_attached_fx_spawn(uint8_t* rom);

// The name entry's tables (game_romset_name_entry.cpp); vxm_test_game_program() calls them.
void vxm_test_grid_tiles_for_name_entry(uint8_t* rom);
void vxm_test_characters_for_name_entry(uint8_t* rom);
void vxm_test_rank_labels_for_name_entry(uint8_t* rom);
void vxm_test_heading_for_name_entry(uint8_t* rom);
void vxm_test_palette_for_name_entry(uint8_t* rom);
void vxm_test_fade_source_for_name_entry(uint8_t* rom);

// The explosion objects' part-count words, the bursts' object kind, the explosion
// kinds' tables and the debris tables and type (game_romset_explosion_objects.cpp);
// vxm_test_game_program() calls them.
void vxm_test_part_counts_for_obj_task(uint8_t* rom);
void vxm_test_explosion_kind_for_obj_task(uint8_t* rom);
// The object kind that a game start launches, the starting lives and the extend
// thresholds (game_romset_game_start.cpp); vxm_test_game_program() calls them.
constexpr uint32_t VXM_TEST_START_KIND = 0xA1;
void vxm_test_start_kind_for_obj_task(uint8_t* rom);
// rc_obj_task: the ObjectTypeTable entry of a kind whose init is the routine at `init`
// (the entry points at the two bytes in front of it, its count word: the number of
// parts minus one, 0 for a one-part kind) and whose update is `update`;
// VXM_TEST_OBJ_TASK_END is the generic object task's end.
constexpr uint32_t VXM_TEST_OBJ_TASK_END = 0x048B0C;
void vxm_test_put_object_kind(uint8_t* rom, uint32_t kind, uint32_t init, uint32_t update, uint32_t count_word);
// One long rc_part_setup template entry at `at`: status and attribute long, code, size,
// then the record's +12..+31 as five longs.
void vxm_test_put_long_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint32_t code, uint32_t size,
                             const uint32_t (&rest)[5]);
void vxm_test_lives_for_start_lives_get(uint8_t* rom);
void vxm_test_extend_tables_for_extend_init(uint8_t* rom);
void vxm_test_script_for_sprite_script_sequence(uint8_t* rom);
// The velocity tables, the trails' direction offsets and the task starters' slot groups
// (game_romset_motion.cpp).
void vxm_test_velocity_tables_for_velocity(uint8_t* rom);
void vxm_test_trail_dirs_for_trail_corner_offset(uint8_t* rom);
void vxm_test_slot_groups_for_task_start(uint8_t* rom);
// The title animation's tables and the fade step table (game_romset_title.cpp).
void vxm_test_bursts_for_title_step(uint8_t* rom);
void vxm_test_animations_for_title_step(uint8_t* rom);
void vxm_test_letters_for_title_step(uint8_t* rom);
void vxm_test_spark_origins_for_title_step(uint8_t* rom);
void vxm_test_fade_steps_for_pal16_fade(uint8_t* rom);
// The players' shadow, overlay and exhaust tables (game_romset_demo.cpp) and the
// satellites' first-run templates and beam-tip words (game_romset_subrecs.cpp).
void vxm_test_shadow_tables_for_player_shadow_draw(uint8_t* rom);
void vxm_test_exhaust_tables_for_player_ship_draw(uint8_t* rom);
void vxm_test_templates_for_subrec_driver(uint8_t* rom);
void vxm_test_tip_words_for_subrec_driver(uint8_t* rom);
void vxm_test_explosion_tables_for_objtab_explode_start(uint8_t* rom);
void vxm_test_debris_type_for_objtab_spawn(uint8_t* rom);
void vxm_test_debris_table_for_debris_spawn_a(uint8_t* rom);
void vxm_test_debris_table_for_debris_spawn_b(uint8_t* rom);
void vxm_test_debris_table_for_debris_spawn_c(uint8_t* rom);
// The per-player pools' kind-6 scripts, cell attributes and beam-tip picture lists
// (game_romset_player_pools.cpp); vxm_test_game_program() calls them.
void vxm_test_k6_scripts_for_plpool_k6(uint8_t* rom);
void vxm_test_cell_attrs_for_plpool_beam_start_k6(uint8_t* rom);
void vxm_test_tip_lists_for_beam_tip_start(uint8_t* rom);
// The start-up templates, the kinds 0-2 start-up scripts and their cells' attributes.
void vxm_test_startup_templates_for_beam_startup_fill(uint8_t* rom);
void vxm_test_startup_scripts_for_plpool_k0_k2(uint8_t* rom);
void vxm_test_cell_attrs_for_plpool_beam_start(uint8_t* rom);
// The style-0 beam's segment and end-effect templates, code-offset steps and end bytes,
// and the glow cell's frames.
void vxm_test_segment_templates_for_subrec_beam_step(uint8_t* rom);
void vxm_test_end_templates_for_subrec_beam_step(uint8_t* rom);
void vxm_test_code_limits_for_subrec_beam_step(uint8_t* rom);
void vxm_test_frames_for_plpool_k4(uint8_t* rom);
void vxm_test_startup_template_for_beam_startup_fill_s1(uint8_t* rom);
void vxm_test_beam_tables_for_subrec_beam_step_s1(uint8_t* rom);
void vxm_test_frames_for_plpool_k8(uint8_t* rom);
// The play tables (game_romset_play.cpp), with the data they point at from
// VXM_TEST_PLAY_POOL: the player carrier that every stage's spawn list starts first, in
// the kind and on the path given here, and the stick's directions; vxm_test_game_program()
// calls them.
// The pool's low word stays below 0x8000: the title's sparks read the path tables'
// low words as direction offsets (rc_velocity_64 does not mask its direction).
constexpr uint32_t VXM_TEST_PLAY_POOL = 0x0C1000;
constexpr uint32_t VXM_TEST_CARRIER_KIND = 0x20;
constexpr uint32_t VXM_TEST_CARRIER_PATH = 0;
void vxm_test_carrier_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_carrier_init(uint8_t* rom);
void vxm_test_slide_script_for_carrier_bay_step(uint8_t* rom);
void vxm_test_paths_for_motion_path_start(uint8_t* rom);
void vxm_test_stick_dirs_for_ship_move(uint8_t* rom);
void vxm_test_bomb_sounds_for_player_bomb(uint8_t* rom);
void vxm_test_shake_offsets_for_ship_move(uint8_t* rom);
void vxm_test_down_tables_for_ship_down(uint8_t* rom);
void vxm_test_shadow_stages_for_shadows(uint8_t* rom);
void vxm_test_map_bases_for_bg_tile_at(uint8_t* rom);
void vxm_test_spark_codes_for_player_sparks(uint8_t* rom);
void vxm_test_park_template_for_subrec_driver(uint8_t* rom);   // game_romset_subrecs.cpp
// The bonus pool's descriptors and points-display tables, and the remains pool's
// descriptors (game_romset_bonus.cpp).
void vxm_test_descriptors_for_bonus_spawn(uint8_t* rom);
void vxm_test_points_tables_for_bonus_convert(uint8_t* rom);
void vxm_test_descriptors_for_pool_6836_init(uint8_t* rom);
// The item pool's descriptors and the power-up item's tables (game_romset_item_pool.cpp).
void vxm_test_item_descriptors_for_pool_a9f6_init(uint8_t* rom);
void vxm_test_pickup_tables_for_04e5d4(uint8_t* rom);
// The first stage's volleys: rows of enemy bullets that rise across the play area
// (game_romset_volleys.cpp), objects of their own kinds (one per fire entry, from
// VXM_TEST_VOLLEY_KIND) that fire once and end.
constexpr uint32_t VXM_TEST_VOLLEY_KIND = 0x22;
constexpr uint32_t VXM_TEST_VOLLEY_KINDS = 8;
void vxm_test_volley_kind_for_obj_task(uint8_t* rom);
// The muster of the first stage: objects that fill both slot groups for one pass. Its
// kind is the image's choice (0x2A, behind the volley kinds, is a kind that large object
// B's carried objects start).
constexpr uint32_t VXM_TEST_MUSTER_KIND = 0x84;
void vxm_test_muster_kind_for_obj_task(uint8_t* rom);
void vxm_test_volley_origins_for_bullet_fire(uint8_t* rom);
void vxm_test_volleys_for_spawn_scheduler(uint8_t* rom);  // after the stages' lists
// The image's enemy rows (game_romset_enemies.cpp): objects of the enemy kinds, each
// started by the first stage's spawn list at its trigger of the stage counter and run
// on a path of its own. Row r's path is path 1 + r of every stage (path 0 is the
// carrier's): its start position and MoveScript, written behind the carrier's path by
// vxm_test_paths_for_motion_path_start; vxm_test_volleys_for_spawn_scheduler merges the
// rows' entries by trigger into the first stage's list (a row after the volley entries
// of its trigger). An issue that builds an enemy kind appends its rows, far enough from
// the rows already there that a picture at a row's frames shows its kind alone; the
// kind's ObjectTypeTable entry is the kind's own table function.
struct VxmTestEnemyRow {
    uint32_t kind;                  // the spawn entry's byte +4: the object kind
    uint32_t trigger;               // the first stage's counter value that starts it
    uint32_t obj_flags;             // the spawn entry's byte +5
    uint32_t position;              // the path's start: x in the high word, y in the low
    std::vector<uint8_t> script;    // an optional 0x82 n or 0x83 n prefix, then the MoveScript
};
const std::vector<VxmTestEnemyRow>& vxm_test_enemy_rows();
// Off: the image has no enemy rows (its kinds' tables stay), for runs that pin exact
// figures which every new enemy row would change.
void vxm_test_set_enemy_rows(bool on);
// On: the first stage brings the scoring rows instead (game_romset_enemies.cpp): the
// kinds a bot game can destroy with its bomb for a score that enters the ranking and an
// attack-stock item. Off again for the plain image.
void vxm_test_set_scoring_rows(bool on);
bool vxm_test_scoring_rows();
// A large object's row (its obj_flags bit 7 set, so the spawn scheduler starts it in slot
// group 5) added after the image's rows, or none (nullptr): the builder parameter of the
// variants in which that large object is the first stage's. Large objects share work
// RAM, the gauge, the trail table, slot group 5 and pool b, so a variant has one.
void vxm_test_set_large_object_row(const VxmTestEnemyRow* row);
// Whether the image being built is a large object's variant.
bool vxm_test_large_object_variant();
// Writes the rows' paths from `at` on (each entry at an even address) and their offsets
// from `base` into the path offset table `offsets` at path 1 + r.
void vxm_test_enemy_paths(uint8_t* rom, uint32_t offsets, uint32_t base, uint32_t at);
// The first stage's spawn entries of the rows: trigger word, 0, then the long
// kind << 24 | obj_flags << 16 | path.
struct VxmTestSpawnEntry {
    uint32_t trigger;
    uint32_t entry;
};
std::vector<VxmTestSpawnEntry> vxm_test_enemy_spawn_entries();
// The group-6 enemy types' tables (game_romset_enemies_28.cpp): their kinds, the wreck
// targets' templates and burst tables, the looping effect's template and code tables,
// the ground target's templates. Kinds 21 and 22 are the ground target's own; the
// others are the image's choice.
constexpr uint32_t VXM_TEST_WRECK1_KIND = 0x60;
constexpr uint32_t VXM_TEST_WRECK2_KIND = 0x61;
constexpr uint32_t VXM_TEST_LOOP_FX_KIND = 0x62;
constexpr uint32_t VXM_TEST_GROUND21_KIND = 21;
constexpr uint32_t VXM_TEST_GROUND22_KIND = 22;
constexpr uint32_t VXM_TEST_GROUND_KIND = 0x63;
void vxm_test_group6_kinds_for_obj_task(uint8_t* rom);
// The looping effect's variant: the effect follows a parent that its starter's spawn block
// names, which a spawn list's start does not give; on this variant it serves the shell's
// kind 0x71 too, so that the plain stage's linked type launches it with its own part as
// the parent. Off again for the plain image.
void vxm_test_set_loop_effect_launches(bool on);
bool vxm_test_loop_effect_launches();
// The looping effect's variant set, its program's unwritten bytes `fill`, written as the
// other variants are under "game-romset-loop-effect" ("-<fill>" added for a fill).
std::string vxm_test_game_romset_with_loop_effect_launches(int fill = 0);
void vxm_test_templates_for_wreck_inits(uint8_t* rom);
void vxm_test_bursts_for_wreck_kills(uint8_t* rom);
void vxm_test_effect_tables_for_loop_effect(uint8_t* rom);
void vxm_test_templates_for_ground_target_init(uint8_t* rom);
// The random-spread ground gun, the large ground structure and the counted ground
// target (game_romset_ground_structure_28.cpp): their kinds (the image's choice), the
// templates, the structure's debris table and the target's burst table.
constexpr uint32_t VXM_TEST_SPREAD_GUN_KIND = 0xD4;
constexpr uint32_t VXM_TEST_GROUND_STRUCTURE_KIND = 0xD5;
constexpr uint32_t VXM_TEST_COUNTED_TARGET_KIND = 0xD6;
void vxm_test_ground_structure_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_spread_gun_init(uint8_t* rom);
void vxm_test_template_for_ground_structure_init(uint8_t* rom);
void vxm_test_debris_for_ground_structure_kill(uint8_t* rom);
void vxm_test_template_for_counted_target_init(uint8_t* rom);
void vxm_test_bursts_for_counted_target_kill(uint8_t* rom);
// The bullet tester and the scripted twin-gun gunship (game_romset_enemies_33.cpp):
// their kinds (the image's choice) with their count words, the templates, the tester's
// cadence masks, the gunship's frame table and its timed byte script.
constexpr uint32_t VXM_TEST_GUNSHIP_KIND = 0xE8;
constexpr uint32_t VXM_TEST_BULLET_TESTER_KIND = 0xE9;
void vxm_test_group10_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_bullet_tester_init(uint8_t* rom);
void vxm_test_cadences_for_bullet_tester_update(uint8_t* rom);
void vxm_test_templates_for_gunship_init(uint8_t* rom);
void vxm_test_frames_for_gunship_update(uint8_t* rom);
void vxm_test_script_for_gunship_update(uint8_t* rom);
// The exploding wreck, the four-way burst pod and the dashing gunner
// (game_romset_enemies_33.cpp): their kinds (the image's choice) with their count words,
// the wreck's template and rebuild list and the gunner's frame sets.
constexpr uint32_t VXM_TEST_WRECK_KIND = 0xFA;
constexpr uint32_t VXM_TEST_BURST_POD_KIND = 0x4F;
constexpr uint32_t VXM_TEST_DASHER_KIND = 0xFB;
void vxm_test_wreck_pod_dasher_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_wreck_init(uint8_t* rom);
void vxm_test_list_for_wreck_init(uint8_t* rom);
void vxm_test_frame_sets_for_dasher_update(uint8_t* rom);
// The fan gunner (game_romset_enemies_33.cpp): its kind (the image's choice) with its
// count word and its two part entries.
constexpr uint32_t VXM_TEST_FAN_GUNNER_KIND = 0xFC;
void vxm_test_fan_gunner_kind_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_fan_gunner_init(uint8_t* rom);
// The shutter turret (game_romset_enemies_33.cpp): its kinds (three of those its init
// tells apart; the others are the image's for other types) with their count word, and
// its core and plate entries.
constexpr uint32_t VXM_TEST_SHUTTER_KIND = 0x2F;
constexpr uint32_t VXM_TEST_SHUTTER_HEAVY_KIND = 0x35;
constexpr uint32_t VXM_TEST_SHUTTER_HEAVY2_KIND = 0x36;
void vxm_test_shutter_turret_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_shutter_turret_init(uint8_t* rom);
// The twin-pod gunner (game_romset_enemies_33.cpp): its kind (the image's choice) with its
// count word, its part entries with the spawn list behind them, and its recoil table.
constexpr uint32_t VXM_TEST_TWIN_POD_KIND = 0xFD;
void vxm_test_twin_pod_kind_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_twin_pod_init(uint8_t* rom);
void vxm_test_recoil_for_twin_pod_update(uint8_t* rom);
// The volley twins' tables (game_romset_enemies_28.cpp): their kinds (the image's
// choice) with their count words, their templates and their burst tables.
constexpr uint32_t VXM_TEST_VOLLEY_TWIN1_KIND = 0xA4;
constexpr uint32_t VXM_TEST_VOLLEY_TWIN2_KIND = 0xA5;
void vxm_test_volley_twin_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_volley_twin_inits(uint8_t* rom);
void vxm_test_bursts_for_volley_twin_kills(uint8_t* rom);
// The extending five-part type's (the kind the image's choice): its kind with its count
// word, its five-part template, its burst table and its fan tables.
constexpr uint32_t VXM_TEST_EXTENDING_KIND = 0xA6;
void vxm_test_extending_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_extending_init(uint8_t* rom);
void vxm_test_bursts_for_extending_kill(uint8_t* rom);
void vxm_test_fans_for_extending_update(uint8_t* rom);
// The four-muzzle battery's (the kind the image's choice): its kind, template and burst
// table.
constexpr uint32_t VXM_TEST_MUZZLE_BATTERY_KIND = 0xA7;
void vxm_test_battery_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_battery_init(uint8_t* rom);
void vxm_test_bursts_for_battery_kill(uint8_t* rom);
// The single aimed turret's (the kind the image's choice): its kind and template; its
// muzzle table is the one the two-stage turret's variant 2 reads.
constexpr uint32_t VXM_TEST_SINGLE_TURRET_KIND = 0xAE;
void vxm_test_single_turret_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_single_turret_init(uint8_t* rom);
// The two-phase burst turret's (the kind the image's choice): its kind, its template
// whose start code meets the turret's first frame in steps of 4, and its muzzle table.
constexpr uint32_t VXM_TEST_BURST_TURRET_KIND = 0xAF;
void vxm_test_burst_turret_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_burst_turret_init(uint8_t* rom);
void vxm_test_muzzles_for_burst_turret_update(uint8_t* rom);
// The turret carrier's (the kind the image's choice): its kind with its count word and its
// two-part template; its muzzle table is the one the slow ground gun reads.
constexpr uint32_t VXM_TEST_TURRET_CARRIER_KIND = 0xB0;
void vxm_test_turret_carrier_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_turret_carrier_init(uint8_t* rom);
// The group-2 ground types' tables (game_romset_ground_types_24.cpp): their kinds (the
// image's choice) with their count words, and their templates with the spawn lists
// behind them.
constexpr uint32_t VXM_TEST_VOLLEY_VEHICLE_KIND = 0x7A;
constexpr uint32_t VXM_TEST_COUNTER_TARGET_KIND = 0x7B;
constexpr uint32_t VXM_TEST_MIRROR_TARGET_KIND = 0x7C;
void vxm_test_ground_types_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_volley_vehicle_init(uint8_t* rom);
void vxm_test_template_for_counter_target_init(uint8_t* rom);
void vxm_test_template_for_mirror_target_init(uint8_t* rom);
// The enemy library's tables (game_romset_enemy_library.cpp): the stage distances of
// the shooters' proximity test and object-table type 0x93, the object of the type-0x93
// spawn block. Task kind 0xB3, the kind of the library's task start, is the weaving
// body's (game_romset_enemies_31.cpp).
constexpr uint32_t VXM_TEST_TYPE93 = 0x93;
constexpr uint32_t VXM_TEST_KIND_B3 = 0xB3;
void vxm_test_near_distances_for_near_player_check(uint8_t* rom);
void vxm_test_type93_for_objtab_spawn(uint8_t* rom);
// The group-2 enemy types' tables (game_romset_enemies_24.cpp); the kinds are the
// image's choice (kind 0x69 is the escorts' of large object C, whose init names it).
constexpr uint32_t VXM_TEST_EMPLACEMENT_KIND = 0x68;
constexpr uint32_t VXM_TEST_TURRET3_KIND = 0x91;
void vxm_test_template_for_turret3_init(uint8_t* rom);
void vxm_test_mirror_for_turret3_init(uint8_t* rom);
void vxm_test_sprites_for_group2_guns(VxmTestRomset* set);
void vxm_test_group2_kinds_for_obj_task(uint8_t* rom);
void vxm_test_block_for_emplacement_init(uint8_t* rom);
void vxm_test_template_for_emplacement_init(uint8_t* rom);
void vxm_test_offsets_for_emplacement_burst(uint8_t* rom);
// The group-2 invisible starters and break-ups (game_romset_enemies_24.cpp): the
// formation starter, the script-driven spawner and the three break-up kinds, the image's
// choice; the kinds 0xCA and 0xCB that the formation starter starts and the object-table
// type 0xB4 that it releases, which take kind 5's and type 0x93's entries. Kind 0xCC, which
// large object F's end starts in slot group 5, takes kind 5's entry as well.
constexpr uint32_t VXM_TEST_BREAKUP6_KIND = 0x30;
constexpr uint32_t VXM_TEST_BREAKUP6_ALT_KIND = 0x31;
constexpr uint32_t VXM_TEST_BREAKUP7_KIND = 0x32;
constexpr uint32_t VXM_TEST_FORMATION_KIND = 0x33;
constexpr uint32_t VXM_TEST_SPAWNER_KIND = 0x34;
constexpr uint32_t VXM_TEST_FORMATION_KIND_A = 0xCA;
constexpr uint32_t VXM_TEST_FORMATION_KIND_B = 0xCB;
constexpr uint32_t VXM_TEST_LARGE_F_END_KIND = 0xCC;
constexpr uint32_t VXM_TEST_TYPE_B4 = 0xB4;
void vxm_test_group2_starter_kinds_for_obj_task(uint8_t* rom);
void vxm_test_started_kinds_for_obj_task(uint8_t* rom);
void vxm_test_type_b4_for_objtab_spawn(uint8_t* rom);
void vxm_test_part_block_for_formation_init(uint8_t* rom);
void vxm_test_tables_for_formation_update(uint8_t* rom);
void vxm_test_template_for_spawner_init(uint8_t* rom);
void vxm_test_tables_for_breakup6_init(uint8_t* rom);
void vxm_test_tables_for_breakup7_init(uint8_t* rom);
// The fragment pool's tables (game_romset_fragments.cpp).
void vxm_test_descriptors_for_fragment_init(uint8_t* rom);
void vxm_test_octant_codes_for_fragment_init(uint8_t* rom);
void vxm_test_codes_for_fragment_frame_random(uint8_t* rom);
void vxm_test_spin_ranges_for_04e1f4(uint8_t* rom);
void vxm_test_spin_ranges_for_04e2ce(uint8_t* rom);
// The turning, single-shot and two-barrelled ground guns' templates, muzzle tables and kinds
// (game_romset_ground_guns.cpp); the kind numbers are the image's choice.
constexpr uint32_t VXM_TEST_SHOT_GUN_KIND = 0x64;
constexpr uint32_t VXM_TEST_SLOW_GUN_KIND = 0x65;
constexpr uint32_t VXM_TEST_TWIN_GUN_KIND = 0x66;
constexpr uint32_t VXM_TEST_TURNING_GUN_KIND = 0x67;
void vxm_test_template_for_turning_gun_init(uint8_t* rom);
void vxm_test_sprites_for_turning_gun(VxmTestRomset* set);
void vxm_test_muzzles_for_turning_gun_update(uint8_t* rom);
void vxm_test_template_for_shot_gun_init(uint8_t* rom);
void vxm_test_template_for_slow_gun_init(uint8_t* rom);
void vxm_test_muzzles_for_shot_gun_update(uint8_t* rom);
void vxm_test_muzzles_for_slow_gun_update(uint8_t* rom);
void vxm_test_template_for_twin_gun_init(uint8_t* rom);
void vxm_test_barrels_for_twin_gun_update(uint8_t* rom);
void vxm_test_ground_gun_kinds_for_obj_task(uint8_t* rom);
// The guns' stage distances.
void vxm_test_ranges_for_player_in_stage_range(uint8_t* rom);
// The four-gun emplacement's centre entry and kind (game_romset_ground_guns.cpp); its guns
// use the turning gun's entry and muzzles.
constexpr uint32_t VXM_TEST_FOUR_GUN_KIND = 0x6C;
void vxm_test_centre_for_four_gun_init(uint8_t* rom);
void vxm_test_four_gun_kind_for_obj_task(uint8_t* rom);
// The fixed pair gun's template and kind (game_romset_ground_guns.cpp; the kind is the
// image's choice, 0x6D being the three-part target's); its muzzles are the twin-volley
// turrets' two sector tables.
constexpr uint32_t VXM_TEST_PAIR_GUN_KIND = 0x96;
void vxm_test_template_for_pair_gun_init(uint8_t* rom);
void vxm_test_pair_gun_kind_for_obj_task(uint8_t* rom);
// The twin-muzzle gun's template, its two muzzle tables and its kind
// (game_romset_ground_guns.cpp).
constexpr uint32_t VXM_TEST_TWIN_MUZZLE_GUN_KIND = 0x6E;
void vxm_test_template_for_twin_muzzle_gun_init(uint8_t* rom);
void vxm_test_muzzles_for_twin_muzzle_gun_update(uint8_t* rom);
void vxm_test_twin_muzzle_gun_kind_for_obj_task(uint8_t* rom);
// The homing ground vehicles (game_romset_enemies_23.cpp): their kinds (the image's
// choice; the same kind with bit 4 as well), templates, the turret block's muzzle table,
// and the sprites of their turret, overlay and shadow pictures; the angle table of the
// object library's 64-step aim, which the turret block is the first to read.
constexpr uint32_t VXM_TEST_HOMING7_KIND = 0x07;
constexpr uint32_t VXM_TEST_HOMING8_KIND = 0x08;
void vxm_test_homing_kinds_for_obj_task(uint8_t* rom);
// A kind whose initialiser is the first group's end jump, rc_ground_type_end_now (the image's choice,
// game_romset_enemies_23.cpp): its object is released before its first update.
constexpr uint32_t VXM_TEST_END_JUMP_KIND = 0xC2;
void vxm_test_end_jump_kind_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_homing_init(uint8_t* rom);
// The gun and turret vehicles of types 9-14 (game_romset_enemies_23.cpp): their kinds
// (the image's choice, each also with bit 4, which mirrors the start; the mirrored
// reverser's is its own, since 0x1B is the kind that large object C's launcher names)
// and templates.
constexpr uint32_t VXM_TEST_TURNBACK_KIND = 0x09;
constexpr uint32_t VXM_TEST_CHASER_KIND = 0x0A;
constexpr uint32_t VXM_TEST_REVERSER_KIND = 0x0B;
constexpr uint32_t VXM_TEST_REVERSER_MIRRORED_KIND = 0x92;
constexpr uint32_t VXM_TEST_PATH_TURRET_KIND = 0x0C;
constexpr uint32_t VXM_TEST_BURST_KIND = 0x0D;
constexpr uint32_t VXM_TEST_BREAKAWAY_KIND = 0x0E;
void vxm_test_gun_vehicle_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_gun_vehicle_inits(uint8_t* rom);
void vxm_test_muzzles_for_turret_shot(uint8_t* rom);
void vxm_test_angles_for_dir_to_obj_64(uint8_t* rom);
// The tables of the chain award, of the explosion step's first sound and the hit
// sound's script, which a hit or destroyed vehicle is the first to read
// (game_romset_enemies_23.cpp).
void vxm_test_chain_tables_for_kill_award_chain(uint8_t* rom);
void vxm_test_explosion_sounds_for_explode_step(uint8_t* rom);
void vxm_test_hit_sound_for_kill_award(uint8_t* rom);
void vxm_test_sprites_for_turret_block(VxmTestRomset* set);
// The distance-keeping gun vehicle and the three swivel guns (game_romset_enemies_23.cpp):
// their kinds (the image's choice), templates, muzzle and barrel tables and pictures, and
// the 256-step aim's octant bases, which the swivel gun is the first to read.
constexpr uint32_t VXM_TEST_KEEPER_KIND = 0x57;
constexpr uint32_t VXM_TEST_SWIVEL_GUN_KIND = 0x58;
constexpr uint32_t VXM_TEST_TWIN_SWIVEL_KIND = 0x59;
constexpr uint32_t VXM_TEST_SLOW_SWIVEL_KIND = 0x5A;
void vxm_test_gun_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_gun_inits(uint8_t* rom);
void vxm_test_muzzles_for_swivel_gun_update(uint8_t* rom);
void vxm_test_barrels_for_twin_swivel_update(uint8_t* rom);
void vxm_test_muzzles_for_swivel_volley(uint8_t* rom);
void vxm_test_octant_bases_for_dir_to_player_256(uint8_t* rom);
void vxm_test_sprites_for_gun_types(VxmTestRomset* set);
// The turret tanks (game_romset_enemies_23.cpp): their kinds (the placed kinds 0x9D and
// 0xA3, and path kinds of the image's choice: tank A, tank B, and tank B whose path
// script gives it the priority byte), tank A's work fields, both templates and muzzles.
constexpr uint32_t VXM_TEST_TANK_A_KIND = 0x01;
constexpr uint32_t VXM_TEST_TANK_B_KIND = 0x02;
constexpr uint32_t VXM_TEST_TANK_B_PRIORITY_KIND = 0x12;
void vxm_test_tank_kinds_for_obj_task(uint8_t* rom);
void vxm_test_work_fields_for_tank_a_init(uint8_t* rom);
void vxm_test_templates_for_tank_inits(uint8_t* rom);
void vxm_test_muzzles_for_tank_updates(uint8_t* rom);
// The turret enemies with two-stage destruction (game_romset_turret_enemies_25.cpp): their
// kinds (the placed kinds 0x8C and 0x86 that the game names, and path kinds of the
// image's choice for the three variants), templates, muzzles and variant 3's turret
// animation and offsets.
constexpr uint32_t VXM_TEST_TWO_STAGE1_KIND = 0x40;
constexpr uint32_t VXM_TEST_TWO_STAGE2_KIND = 0x41;
constexpr uint32_t VXM_TEST_TWO_STAGE3_KIND = 0x42;
void vxm_test_two_stage_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_two_stage_inits(uint8_t* rom);
void vxm_test_muzzles_for_two_stage_updates(uint8_t* rom);
void vxm_test_turret_anim_for_two_stage3_update(uint8_t* rom);
void vxm_test_turret_offsets_for_two_stage3_update(uint8_t* rom);
// The twin-gun vehicles (game_romset_enemies_23.cpp): their kinds (the image's choice),
// templates, the two muzzle tables of their volleys and the sprites of their pictures
// and shadows.
constexpr uint32_t VXM_TEST_DASH_TWIN_KIND = 0x0F;
constexpr uint32_t VXM_TEST_PATH_TWIN_KIND = 0x10;
void vxm_test_twin_gun_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_twin_gun_inits(uint8_t* rom);
void vxm_test_muzzles_for_twin_gun_volley(uint8_t* rom);
void vxm_test_sprites_for_twin_guns(VxmTestRomset* set);
// The twin-gun craft and the hidden bonus targets, types 3-6 (game_romset_enemies_23.cpp):
// their kinds (the image's choice), templates (type 5's the revealing variant), the two
// craft's muzzle pair tables and the sprites of their pictures.
constexpr uint32_t VXM_TEST_CRAFT3_KIND = 0x53;
constexpr uint32_t VXM_TEST_SPINNER_KIND = 0x54;
constexpr uint32_t VXM_TEST_REVEAL_TARGET_KIND = 0x55;
constexpr uint32_t VXM_TEST_HIDDEN_TARGET_KIND = 0x56;
void vxm_test_craft_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_craft3_init(uint8_t* rom);
void vxm_test_template_for_spinner_init(uint8_t* rom);
void vxm_test_template_for_reveal_target_init(uint8_t* rom);
void vxm_test_template_for_hidden_target_init(uint8_t* rom);
void vxm_test_muzzles_for_craft3_volley(uint8_t* rom);
void vxm_test_muzzles_for_spinner_volley(uint8_t* rom);
void vxm_test_sprites_for_twin_gun_craft(VxmTestRomset* set);
// The shadowed gunships, types 1-3 of the third enemy group (game_romset_enemies_25.cpp):
// their kinds (0x21 type 3's mirroring kind; the others the image's choice), templates,
// muzzles, shadow and overlay codes, and the frame-16 tables of their shadows.
constexpr uint32_t VXM_TEST_GUNSHIP1_KIND = 0x38;
constexpr uint32_t VXM_TEST_GUNSHIP2_KIND = 0x39;
constexpr uint32_t VXM_TEST_GUNSHIP3_KIND = 0x3A;
constexpr uint32_t VXM_TEST_GUNSHIP3_MIRRORED_KIND = 0x21;
void vxm_test_gunship_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_gunship1_init(uint8_t* rom);
void vxm_test_template_for_gunship2_init(uint8_t* rom);
void vxm_test_template_for_gunship3_init(uint8_t* rom);
void vxm_test_muzzles_for_gunship1_update(uint8_t* rom);
void vxm_test_muzzles_for_gunship2_update(uint8_t* rom);
void vxm_test_muzzles_for_gunship3_update(uint8_t* rom);
void vxm_test_shadows_for_gunship_updates(uint8_t* rom);
void vxm_test_overlays_for_gunship_updates(uint8_t* rom);
void vxm_test_flips_for_dir_to_frame16(uint8_t* rom);
void vxm_test_offsets_for_dir_to_frame16(uint8_t* rom);
// The two ground emplacements with an overlay, the first types of the fifth enemy group
// (game_romset_enemies_27.cpp): their kinds (the image's choice), templates and the
// sweeping one's overlay sequence.
constexpr uint32_t VXM_TEST_SWEEP_EMPLACEMENT_KIND = 0x80;
constexpr uint32_t VXM_TEST_SLIDE_EMPLACEMENT_KIND = 0x81;
void vxm_test_emplacement_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_sweep_emplacement_init(uint8_t* rom);
void vxm_test_template_for_slide_emplacement_init(uint8_t* rom);
void vxm_test_sequence_for_sweep_emplacement_update(uint8_t* rom);
// The seven-part ground enemy with two volley turrets (game_romset_enemies_26.cpp): its
// kind (the image's choice), templates, explosion table, bonus ring and muzzles.
constexpr uint32_t VXM_TEST_TWIN_VOLLEY_KIND = 0x70;
void vxm_test_twin_volley_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_twin_volley_init(uint8_t* rom);
void vxm_test_explosions_for_twin_volley_death(uint8_t* rom);
void vxm_test_offsets_for_twin_volley_ring(uint8_t* rom);
void vxm_test_muzzles_for_twin_volley_turrets(uint8_t* rom);
// The seven-part ground enemy with opening side parts (game_romset_side_opener.cpp): its
// kind (the image's choice) and the copy's kind 0x9E, templates, the wreck's explosion
// entry and the firing points.
constexpr uint32_t VXM_TEST_SIDE_OPENER_KIND = 0x6B;
constexpr uint32_t VXM_TEST_SIDE_OPENER_COPY_KIND = 0x9E;
void vxm_test_side_opener_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_side_opener_init(uint8_t* rom);
void vxm_test_blast_for_side_opener_wreck(uint8_t* rom);
void vxm_test_points_for_side_opener_bursts(uint8_t* rom);
// The five-part twin-turret enemies of the fifth group (game_romset_twin_turrets_27.cpp):
// their kinds (the image's choice), templates and the unit's explosion table.
constexpr uint32_t VXM_TEST_TWIN_TURRET_KIND = 0x82;
void vxm_test_twin_turret_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_twin_turret_init(uint8_t* rom);
void vxm_test_explosions_for_twin_turret_death(uint8_t* rom);
constexpr uint32_t VXM_TEST_SHADOW_TURRET_KIND = 0x83;
void vxm_test_shadow_turret_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_shadow_turret_init(uint8_t* rom);
// The thirteen-part ground enemy with a volley gun (game_romset_enemies_26_volley_gun.cpp):
// its kind (the image's choice), templates, spawn lists and explosion table.
constexpr uint32_t VXM_TEST_VOLLEY_GUN_KIND = 0x74;
void vxm_test_volley_gun_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_volley_gun_init(uint8_t* rom);
void vxm_test_spawn_list_for_volley_gun_update(uint8_t* rom);
void vxm_test_explosions_for_volley_gun_death(uint8_t* rom);
// The fifth group's types tied by the large-enemy flag (game_romset_blocker_types_27.cpp):
// the shadowed two-part enemy's kinds (0x9C and the image's choice) and template.
constexpr uint32_t VXM_TEST_SHADOWED_PAIR_KIND = 0x87;
constexpr uint32_t VXM_TEST_SHADOWED_PAIR_BLOCKED_KIND = 0x9C;
void vxm_test_shadowed_pair_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_shadowed_pair_init(uint8_t* rom);
// The fan-volley unit's kind (the image's choice), its follow-up kind 0x49 and template.
constexpr uint32_t VXM_TEST_FAN_UNIT_KIND = 0x88;
constexpr uint32_t VXM_TEST_FAN_FOLLOW_KIND = 0x49;
void vxm_test_fan_unit_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_fan_unit_init(uint8_t* rom);
// The enemy with opening halves: its kind (the image's choice), template, stage 5's
// spawn list and burst table.
constexpr uint32_t VXM_TEST_HALVES_KIND = 0x89;
void vxm_test_halves_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_halves_init(uint8_t* rom);
void vxm_test_stage5_list_for_halves_init(uint8_t* rom);
void vxm_test_bursts_for_halves_update(uint8_t* rom);
// The static ground target with five colour variants and the two proximity-charged
// score pairs (game_romset_enemies_24_targets.cpp): their kinds (the image's choice),
// the target's variant tables and template, the pairs' part entries and extra sprites.
constexpr uint32_t VXM_TEST_STATIC_TARGET_KIND = 0x7D;
constexpr uint32_t VXM_TEST_SCORE_PAIR1_KIND = 0x7E;
constexpr uint32_t VXM_TEST_SCORE_PAIR2_KIND = 0x7F;
void vxm_test_static_target_kinds_for_obj_task(uint8_t* rom);
void vxm_test_colours_for_static_target_init(uint8_t* rom);
void vxm_test_looks_for_static_target_init(uint8_t* rom);
void vxm_test_template_for_static_target_init(uint8_t* rom);
void vxm_test_part_for_score_pair1_init(uint8_t* rom);
void vxm_test_part_for_score_pair2_init(uint8_t* rom);
void vxm_test_extras_for_score_pair1_update(uint8_t* rom);
void vxm_test_extras_for_score_pair2_update(uint8_t* rom);
// The ground vehicle that waits for a signal and the emplacement whose kill raises it
// (game_romset_signal_enemies.cpp): their kinds (the image's choice), templates and the
// emplacement's follower table.
constexpr uint32_t VXM_TEST_SIGNAL_VEHICLE_KIND = 0x78;
constexpr uint32_t VXM_TEST_SIGNAL_EMPLACEMENT_KIND = 0x79;
void vxm_test_signal_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_signal_vehicle_init(uint8_t* rom);
void vxm_test_template_for_signal_emplacement_init(uint8_t* rom);
void vxm_test_followers_for_signal_emplacement_death(uint8_t* rom);
// The large spiral-volley enemy (game_romset_spiral_volley.cpp): its kind and the kind of
// its wreck's small explosions (both the image's choice; kind 0x72 is the twin
// launcher's pods', which its bays name), templates, phase tables, palette and fade
// sources.
constexpr uint32_t VXM_TEST_SPIRAL_VOLLEY_KIND = 0x51;
constexpr uint32_t VXM_TEST_WRECK_BLAST_KIND = 0x4B;
void vxm_test_spiral_volley_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_spiral_volley_init(uint8_t* rom);
void vxm_test_phases_for_spiral_volley_update(uint8_t* rom);
void vxm_test_palettes_for_spiral_volley(uint8_t* rom);
// The third group's ground types (game_romset_ground_types_25.cpp): the twin-hatch
// gunner's kind (the image's choice), template and hatch frames.
constexpr uint32_t VXM_TEST_HATCH_GUNNER_KIND = 0x43;
void vxm_test_hatch_gunner_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_hatch_gunner_init(uint8_t* rom);
void vxm_test_hatch_frames_for_hatch_gunner_update(uint8_t* rom);
// The ground battery with twin pods: its kind (the image's choice), template (unarmed),
// burst table, pod code sequence (at most 16 words), spread offsets and ring.
constexpr uint32_t VXM_TEST_POD_BATTERY_KIND = 0x44;
void vxm_test_pod_battery_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_pod_battery_init(uint8_t* rom);
void vxm_test_bursts_for_pod_battery_kill(uint8_t* rom);
void vxm_test_pod_codes_for_pod_battery_update(uint8_t* rom);
void vxm_test_spread_for_pod_battery_update(uint8_t* rom);
void vxm_test_ring_for_pod_battery_update(uint8_t* rom);
// The five-part mover with its burst turret: its kind (the image's choice), template and
// explosion table.
constexpr uint32_t VXM_TEST_FIVE_PART_MOVER_KIND = 0x45;
void vxm_test_five_part_mover_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_five_part_mover_init(uint8_t* rom);
void vxm_test_explosions_for_five_part_mover_kill(uint8_t* rom);
// The stationary three-part target: its kind (the image's choice) and its second kind
// 0x6D, whose kill leaves the attack-stock item, template and explosion table.
constexpr uint32_t VXM_TEST_THREE_PART_TARGET_KIND = 0x46;
constexpr uint32_t VXM_TEST_THREE_PART_TARGET_STOCK_KIND = 0x6D;
void vxm_test_three_part_target_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_three_part_target_init(uint8_t* rom);
void vxm_test_explosions_for_three_part_target_kill(uint8_t* rom);
// The scripted movers (game_romset_enemies_28.cpp): the flicker mover under its kinds 168
// and 169 and one more, the mover with attachment under one (those two the image's
// choice), and their templates.
constexpr uint32_t VXM_TEST_FLICKER168_KIND = 168;
constexpr uint32_t VXM_TEST_FLICKER169_KIND = 169;
constexpr uint32_t VXM_TEST_FLICKER_KIND = 0xAA;
constexpr uint32_t VXM_TEST_ATTACHED_KIND = 0xAB;
void vxm_test_mover_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_mover_inits(uint8_t* rom);
// The straight mover and the drifting fragments (game_romset_enemies_29.cpp), under kinds
// of the image's choice: 0xAC, 0xAD (type A) and 0x98 (type B); their templates, the
// mover's look table and the marks' timer table.
constexpr uint32_t VXM_TEST_STRAIGHT_MOVER_KIND = 0xAC;
constexpr uint32_t VXM_TEST_FRAGMENT_A_KIND = 0xAD;
constexpr uint32_t VXM_TEST_FRAGMENT_B_KIND = 0x98;
void vxm_test_aux_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_straight_mover_init(uint8_t* rom);
void vxm_test_looks_for_straight_mover_update(uint8_t* rom);
void vxm_test_templates_for_fragment_inits(uint8_t* rom);
void vxm_test_timers_for_fragment_marks(uint8_t* rom);
// The auxiliary multi-part object (game_romset_enemies_29.cpp): its part count word,
// templates, burst times, colour loads and fade sources.
void vxm_test_template_for_aux_object_init(uint8_t* rom);
void vxm_test_burst_times_for_aux_object_init(uint8_t* rom);
void vxm_test_colour_loads_for_aux_object_opening(uint8_t* rom);
void vxm_test_fade_sources_for_aux_object_opening(uint8_t* rom);
void vxm_test_waypoints_for_aux_object_moves(uint8_t* rom);
// Three one-part types of the eighth group (game_romset_enemies_31.cpp): the fixed
// object under a kind of the image's choice, the drifting animation and the
// accelerating object under the child kinds 0xA0 and 0xD0 (also the image's choice);
// their templates.
constexpr uint32_t VXM_TEST_FIXED_OBJECT_KIND = 0xC6;
constexpr uint32_t VXM_TEST_DRIFT_ANIM_KIND = 0xA0;
constexpr uint32_t VXM_TEST_ACCEL_OBJECT_KIND = 0xD0;
void vxm_test_single_part_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_fixed_object_init(uint8_t* rom);
void vxm_test_template_for_drift_anim_init(uint8_t* rom);
void vxm_test_template_for_accel_object_init(uint8_t* rom);
// The weaving body under kind 0xB3 and the corner sprayer under a kind of the image's
// choice (game_romset_enemies_31.cpp): their kinds, the body's part entry and flames, the
// sprayer's templates with both spawn lists.
constexpr uint32_t VXM_TEST_CORNER_SPRAYER_KIND = 0x4A;
void vxm_test_weaver_and_sprayer_kinds_for_obj_task(uint8_t* rom);
void vxm_test_part_entry_for_weaver_init(uint8_t* rom);
void vxm_test_flames_for_weaver_update(uint8_t* rom);
void vxm_test_templates_for_sprayer_init(uint8_t* rom);
void vxm_test_late_spawns_for_sprayer_init(uint8_t* rom);
// The nine-part and eight-part timeline enemies under kinds of the image's choice
// (game_romset_enemies_31.cpp): their kinds, templates with spawn lists, timelines and
// tables. Their children are the kinds 0xA0, 0x98 and 0xD0 of this image.
constexpr uint32_t VXM_TEST_NINE_PART_KIND = 0x4C;
constexpr uint32_t VXM_TEST_EIGHT_PART_KIND = 0x4D;
void vxm_test_timeline_enemy_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_nine_part_init(uint8_t* rom);
void vxm_test_timeline_for_nine_part_update(uint8_t* rom);
void vxm_test_tables_for_nine_part_update(uint8_t* rom);
void vxm_test_templates_for_eight_part_init(uint8_t* rom);
void vxm_test_timeline_for_eight_part_update(uint8_t* rom);
void vxm_test_mount_tables_for_eight_part_update(uint8_t* rom);
// The indexed targets, the marking and linked types and the destruction markers of
// group 6 (game_romset_enemies_28_indexed.cpp): their kinds (the image's choice) and
// templates.
constexpr uint32_t VXM_TEST_INDEXED_FIRING_KIND = 0xB8;
constexpr uint32_t VXM_TEST_INDEXED_PLAIN_KIND = 0xB9;
constexpr uint32_t VXM_TEST_MARKING_KIND = 0xBA;
constexpr uint32_t VXM_TEST_LINKED_KIND = 0xDE;   // moved off 0xBE, which F's spawns name
constexpr uint32_t VXM_TEST_LOW_MARKER_KIND = 0xBC;
constexpr uint32_t VXM_TEST_HIGH_MARKER_KIND = 0xBD;
void vxm_test_indexed_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_indexed_inits(uint8_t* rom);
void vxm_test_templates_for_marking_inits(uint8_t* rom);
void vxm_test_templates_for_marker_inits(uint8_t* rom);
// Group 7's decelerating four-way shooter and bonus carriers (game_romset_enemies_30.cpp):
// the shooter under the two kinds its spawners start, the carriers' kinds (the image's
// choice), the shooter's template and pattern, the carriers' part entries.
constexpr uint32_t VXM_TEST_SHOOTER_KIND_A = 0xBB;
constexpr uint32_t VXM_TEST_SHOOTER_KIND_B = 0xA2;
constexpr uint32_t VXM_TEST_CARRIER1_KIND = 0xE4;   // copies 1-4: 0xE4-0xE7
constexpr uint32_t VXM_TEST_SHOOTER_CODE = 0xB700;  // the eight spin frames from here
constexpr uint32_t VXM_TEST_CARRIER_CODE = 0xB710;  // copy i's code: + i
void vxm_test_shooter_kinds_for_obj_task(uint8_t* rom);
void vxm_test_carrier_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_shooter_init(uint8_t* rom);
void vxm_test_pattern_for_shooter_update(uint8_t* rom);
void vxm_test_parts_for_carrier_inits(uint8_t* rom);
// Group 7's turret base with pop-up guns and its twin ground targets
// (game_romset_enemies_30.cpp): their kinds (the image's choice), the base's part entries
// and gun sets, the twins' part entries and overlay codes.
constexpr uint32_t VXM_TEST_TURRET_BASE_KIND = 0xC3;
constexpr uint32_t VXM_TEST_TWIN_TARGET1_KIND = 0xC4;   // the second twin: 0xC5
constexpr uint32_t VXM_TEST_TURRET_BASE_CODE = 0xB760;
constexpr uint32_t VXM_TEST_TWIN_OVERLAY_CODE = 0xB768;  // five codes from here
void vxm_test_turret_base_kinds_for_obj_task(uint8_t* rom);
void vxm_test_parts_for_turret_base_init(uint8_t* rom);
void vxm_test_gun_sets_for_turret_base_update(uint8_t* rom);
void vxm_test_parts_for_twin_target_inits(uint8_t* rom);
void vxm_test_overlays_for_twin_target_updates(uint8_t* rom);
// The layer-1 strip clearer and the spiral piece formation (game_romset_enemies_29_formation.cpp):
// their kinds (the image's choice), the clearer's template and thresholds, the
// formation's palette, fade and gauge tables.
constexpr uint32_t VXM_TEST_STRIP_CLEARER_KIND = 0x48;
constexpr uint32_t VXM_TEST_SPIRAL_FORMATION_KIND = 0x47;
void vxm_test_auxiliary_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_strip_clearer_init(uint8_t* rom);
void vxm_test_thresholds_for_strip_clearer_update(uint8_t* rom);
void vxm_test_tables_for_spiral_formation_update(uint8_t* rom);
void vxm_test_sprites_for_spiral_formation(VxmTestRomset* set);
// The group-6 targets with bursts, parts and drops (game_romset_enemies_28.cpp): the
// burst-spray target under a kind other than its kind 24 (the image's mirrored second
// homing kind already), the two-part target, the delayed-drop target, and the remnant
// target under its kind 63 and one more (its kind 64 is the image's first two-stage
// kind already). The other kinds are the image's choice (not 0x3D and 0x3E, which large
// object B starts its carried objects under); their templates, burst tables, drop
// offsets and remnant descriptors.
constexpr uint32_t VXM_TEST_SPRAY_KIND = 0x3B;
constexpr uint32_t VXM_TEST_TWO_PART_KIND = 0x3C;
constexpr uint32_t VXM_TEST_DELAYED_DROP_KIND = 0x76;
constexpr uint32_t VXM_TEST_REMNANT63_KIND = 63;
constexpr uint32_t VXM_TEST_REMNANT_KIND = 0x77;
void vxm_test_target_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_spray_init(uint8_t* rom);
void vxm_test_bursts_for_spray_kill(uint8_t* rom);
void vxm_test_template_for_two_part_init(uint8_t* rom);
void vxm_test_bursts_for_two_part_kill(uint8_t* rom);
void vxm_test_template_for_delayed_drop_init(uint8_t* rom);
void vxm_test_offsets_for_bonus_drop_three(uint8_t* rom);
void vxm_test_template_for_remnant_init(uint8_t* rom);
void vxm_test_descriptors_for_remnant_kill(uint8_t* rom);
// The ground core with four gun pods and the sliding-arm fan turret (game_romset_enemies_31.cpp)
// under kinds of the image's choice; their part entry, overlays, template and fans.
constexpr uint32_t VXM_TEST_GROUND_CORE_KIND = 0xC8;
constexpr uint32_t VXM_TEST_FAN_TURRET_KIND = 0xDF;   // moved off 0xC9, which F's small blasts name
void vxm_test_core_and_turret_kinds_for_obj_task(uint8_t* rom);
void vxm_test_part_entry_for_ground_core_init(uint8_t* rom);
void vxm_test_overlays_for_ground_core_update(uint8_t* rom);
void vxm_test_template_for_fan_turret_init(uint8_t* rom);
void vxm_test_fans_for_fan_turret_update(uint8_t* rom);
// The group-8 countdown, bonus and fragment targets, the sliding-gun emplacement, the
// panel object and the relay object (game_romset_enemies_31.cpp) under kinds of the
// image's choice; their templates, entries, effect bursts, shot offsets and overlays.
constexpr uint32_t VXM_TEST_COUNTDOWN_TARGET_KIND = 0xEA;
constexpr uint32_t VXM_TEST_BONUS_TARGET_KIND = 0xEB;
constexpr uint32_t VXM_TEST_FRAGMENT_TARGET_KIND = 0xEC;
constexpr uint32_t VXM_TEST_SLIDING_GUN_KIND = 0xED;
constexpr uint32_t VXM_TEST_PANEL_OBJECT_KIND = 0xEE;
constexpr uint32_t VXM_TEST_RELAY_OBJECT_KIND = 0xEF;
void vxm_test_ground_target_kinds_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_ground_target_inits(uint8_t* rom);
void vxm_test_bursts_for_ground_target_kills(uint8_t* rom);
void vxm_test_template_for_sliding_gun_init(uint8_t* rom);
void vxm_test_shots_for_sliding_gun_update(uint8_t* rom);
void vxm_test_part_entries_for_panel_object_init(uint8_t* rom);
void vxm_test_bursts_for_panel_object_kill(uint8_t* rom);
void vxm_test_part_entry_for_relay_object_init(uint8_t* rom);
void vxm_test_bursts_for_relay_object_kill(uint8_t* rom);
void vxm_test_overlays_for_relay_object_update(uint8_t* rom);
// Sprite codes [first, end) as framed 16 x 16 squares with a diagonal in value
// 1 + code mod 15 (game_romset_gfx.cpp).
void vxm_test_framed_sprites(VxmTestRomset* set, uint32_t first, uint32_t end);
// The players' shot templates and shot counts (the counts where the player tables'
// pointers lead: after vxm_test_player_tables_for_player_tasks).
void vxm_test_shot_templates_for_player_shots(uint8_t* rom);
void vxm_test_shot_counts_for_player_shots(uint8_t* rom);
// Set B's enemy-bullet tables and both sets' velocity direction offsets
// (game_romset_bullets_b.cpp); vxm_test_game_program() calls them.
void vxm_test_bullet_descriptors_for_bullet_alloc(uint8_t* rom);
void vxm_test_bullet_frames_1_for_bullet_frame_pick_b(uint8_t* rom);
void vxm_test_bullet_frames_2_for_bullet_frame_pick_b(uint8_t* rom);
void vxm_test_bullet_start_codes_for_bullet_init_b(uint8_t* rom);
void vxm_test_vel_offsets_for_bullet_velocity(uint8_t* rom);
// The satellites' orbit and spread tables and the level records of their shots
// (game_romset_subrecs.cpp); vxm_test_game_program() calls them.
void vxm_test_spread_timer_steps_for_subrec_kind1_step(uint8_t* rom);
void vxm_test_spread_limits_for_subrec_kind1_step(uint8_t* rom);
void vxm_test_spread_codes_for_subrec_kind1_step(uint8_t* rom);
void vxm_test_orbit_codes_for_subrec_orbit_draw(uint8_t* rom);
void vxm_test_orbit_offsets_s0_for_subrec_kind0_step(uint8_t* rom);
void vxm_test_orbit_offsets_s1_for_subrec_kind0_step(uint8_t* rom);
void vxm_test_kind0_levels_for_subrec_kind0_shot(uint8_t* rom);
void vxm_test_kind1_levels_for_subrec_kind1_fire(uint8_t* rom);
void vxm_test_kind2_levels_for_subrec_kind2_fire(uint8_t* rom);
// The item pool's series-item tables (game_romset_item_pool.cpp); vxm_test_game_program()
// calls them.
void vxm_test_series_points_for_04f1b2(uint8_t* rom);
void vxm_test_series_forms_for_04f1b2(uint8_t* rom);
void vxm_test_motion_steps_for_04f1b2(uint8_t* rom);
// The player shot handlers' code-offset, code-toggle and impact tables
// (game_romset_shots.cpp);
// vxm_test_game_program() calls them.
void vxm_test_code_offsets_for_shot_kind0_start(uint8_t* rom);
void vxm_test_code_offsets_for_shot_kind1_start(uint8_t* rom);
void vxm_test_code_offsets_for_shot_kind2_start(uint8_t* rom);
void vxm_test_code_offsets_for_shot_kind0_start_f11(uint8_t* rom);
void vxm_test_code_offsets_for_shot_kind1_start_f11(uint8_t* rom);
void vxm_test_code_offsets_for_shot_kind2_start_f11(uint8_t* rom);
void vxm_test_impacts_for_shot_kind11(uint8_t* rom);
void vxm_test_impacts_for_shot_kind12(uint8_t* rom);
void vxm_test_impacts_for_shot_kind13(uint8_t* rom);
void vxm_test_code_toggles_for_shot_kind8(uint8_t* rom);
void vxm_test_code_toggles_for_shot_kind9(uint8_t* rom);
void vxm_test_code_toggles_for_shot_kind10(uint8_t* rom);
void vxm_test_code_toggles_for_shot_kind8_f11(uint8_t* rom);
void vxm_test_code_toggles_for_shot_kind9_f11(uint8_t* rom);
void vxm_test_code_toggles_for_shot_kind10_f11(uint8_t* rom);
void vxm_test_impacts_for_shot_kind8(uint8_t* rom);
void vxm_test_impacts_for_shot_kind9(uint8_t* rom);
void vxm_test_impacts_for_shot_kind10(uint8_t* rom);

// The type-selection screen's background columns, pulse fades and timer digit lists
// (game_romset_type_select.cpp); vxm_test_game_program() calls them, and
// vxm_test_game_graphics() the layer-0 picture.
void vxm_test_columns_for_type_select_screen(uint8_t* rom);
void vxm_test_pulse_fades_for_type_select_screen(uint8_t* rom);
// The fourth stage's palette pulse: its two fade sources (game_romset_stage_pulse.cpp).
void vxm_test_pulse_sources_for_fade_step(uint8_t* rom);
void vxm_test_digit_lists_for_type_select_screen(uint8_t* rom);
void vxm_test_picture_for_type_select_screen(std::vector<uint8_t>& chip);
// The panel tables, and the framed squares of the panels' sprite codes 0x7500-0x77FF.
void vxm_test_panel_tables_for_type_select_screen(uint8_t* rom);
void vxm_test_panel_sprites_for_type_select_screen(VxmTestRomset* set);
// The block curtain's y speeds and scatter fade source (game_romset_curtain.cpp);
// vxm_test_game_program() calls them.
void vxm_test_y_speeds_for_curtain(uint8_t* rom);
void vxm_test_fade_source_for_curtain(uint8_t* rom);
// The edge sprites' codes (game_romset_status.cpp) and the ship-type screen's sprite
// pair codes (game_romset_type_select.cpp); vxm_test_game_program() calls them.
void vxm_test_edge_codes_for_status_sprites_frame(uint8_t* rom);
void vxm_test_timer_codes_for_status_chain_timer_draw(uint8_t* rom);
void vxm_test_codes_for_player_type_select(uint8_t* rom);
// The position and attribute tables of the players' selections during play
// (game_romset_type_select.cpp).
void vxm_test_cursor_tables_for_type_select_cursor(uint8_t* rom);
// The part burst's table of effect-task bytes (game_romset_part_burst.cpp).
void vxm_test_burst_table_for_part_burst(uint8_t* rom);

// The end-of-loop pages' label lines and item mark code lists
// (game_romset_loop_end.cpp); vxm_test_game_program() calls them. The marks are the
// sprite codes VXM_TEST_LOOP_END_MARK to VXM_TEST_LOOP_END_MARK + 3.
constexpr uint32_t VXM_TEST_LOOP_END_MARK = 0x0300;
void vxm_test_label_lines_for_line_printer(uint8_t* rom);
void vxm_test_mark_codes_for_mark_rows(uint8_t* rom);
// The end-of-loop task's message tables (texts of the image's own), its glyphs (the
// sprite font), its loop-test thresholds (0), its two fade sources and the pages' layer-0
// picture of VXM_TEST_LOOP_END_COLUMNS columns (game_romset_loop_end.cpp);
// vxm_test_game_program() calls them.
constexpr uint32_t VXM_TEST_LOOP_END_COLUMNS = 64;
void vxm_test_messages_for_loop_end_task(uint8_t* rom);
void vxm_test_glyphs_for_loop_end_task(uint8_t* rom);
void vxm_test_thresholds_for_loop_end_task(uint8_t* rom);
void vxm_test_fade_sources_for_loop_end_task(uint8_t* rom);
void vxm_test_picture_for_loop_end_task(uint8_t* rom);
// Their sprites and the pictures' text-layer tiles (game_romset_gfx.cpp);
// vxm_test_game_graphics() calls them.
void vxm_test_sprites_for_loop_end_pages(VxmTestRomset* set);
void vxm_test_pictures_for_loop_end_sequence(std::vector<uint8_t>& chip);

// The whole set (its program image's unwritten bytes `fill`).
void vxm_test_game_romset(VxmTestRomset* set, uint8_t fill = 0);

// The whole set with its EEPROM image holding other option bits 0-7, written as a folder
// under a fresh scratch folder; returns its path.
std::string vxm_test_game_romset_with_options(uint8_t option_bits);
// The set with the unwritten bytes of its program image `fill`, written the same way.
std::string vxm_test_game_romset_with_fill(uint8_t fill);
// The variant set whose volleys fire set-A types first and first + 1 (see
// vxm_test_set_volley_bullet_types), written as a folder whose members but the
// program's two chips are links to the plain set's (vxm_test_game_romset_path); its
// program's unwritten bytes `fill` (as vxm_test_game_program_filled takes it).
std::string vxm_test_game_romset_with_volley_types(uint32_t first, int fill = 0);
// The variant set without enemy rows (vxm_test_set_enemy_rows), written the same way.
std::string vxm_test_game_romset_without_enemy_rows();
// The variant set whose first stage brings the scoring rows (vxm_test_set_scoring_rows),
// its program's unwritten bytes `fill` (as vxm_test_game_program_filled takes it),
// written the same way.
std::string vxm_test_game_romset_with_scoring_rows(int fill = 0);
// The variant set in which `row` is the first stage's large object (see
// vxm_test_set_large_object_row), with the image's enemy rows or without them and its
// program's unwritten bytes from `fill_from` on `fill`, written the same way under
// "game-romset-large-<name>" ("-<fill>" added for a fill).
std::string vxm_test_game_romset_with_large_object(const std::string& name, const VxmTestEnemyRow& row,
                                                   bool enemy_rows = true, int fill = 0, uint32_t fill_from = 0);

// The ground-probe variants (game_romset_ground_probes.cpp), k = 0, 1 or 2 (-1: the plain
// image): the first stage's shadows of forms A and B probe the ground under them through
// the k-th handler of their stage tables, the players' shadows through test k mod 2, and
// the rows get a last one, a homing vehicle whose movement script runs the commands that
// no other row's script holds (the image's choice: no other table names these handlers).
void vxm_test_set_ground_probes(int k);
int vxm_test_ground_probes();
// The commands row while a variant is on, else nullptr.
const VxmTestEnemyRow* vxm_test_ground_probes_row();
// The long of `table` (SHADOW_STAGE_TESTS, SHADOW_A_STAGE_HANDLERS or
// SHADOW_B_STAGE_HANDLERS) for `stage`: 0 but on the variants' first stage.
uint32_t vxm_test_ground_probe(uint32_t table, uint32_t stage);
// Variant k's set, its program's unwritten bytes `fill`, written as the other variants
// are under "game-romset-ground-probes-<k>" ("-<fill>" added for a fill).
std::string vxm_test_game_romset_with_ground_probes(int k, int fill = 0);

// The effects' variant (game_romset_effects.cpp): the builders that read the flag write
// the explosion script with every command, the weak indexed targets, the attached-effect
// lists that fall due at once and kind 5 as the tile-clearing explosion object.
void vxm_test_set_effects(bool on);
bool vxm_test_effects();
// The effects' variant set, with `large_row` as the first stage's large object (nullptr:
// none) and the image's enemy rows or without them, its program's unwritten bytes from
// `fill_from` on `fill`, written as vxm_test_game_romset_with_large_object writes its set,
// under "game-romset-effects-<name>" ("-<fill>" added for a fill).
std::string vxm_test_game_romset_with_effects(const std::string& name, const VxmTestEnemyRow* large_row,
                                              bool enemy_rows = true, int fill = 0, uint32_t fill_from = 0);

// The other drops' variants (game_romset_other_drops.cpp): with a bonus-item kind (0-16)
// the builders that read it write the revealing target as the plain form that leaves
// that kind, the remnant and static targets without hit points (the static ones hit by
// the shots), the break-ups' fragment types that
// no plain table names and type 0's fragment descriptor of priority 1 or 2; -1: the plain
// image.
void vxm_test_set_other_drops(int bonus_kind);
int vxm_test_other_drops();
// The variant set for `bonus_kind`, its program's unwritten bytes `fill`, written as the
// other variants are under "game-romset-other-drops-<kind>" ("-<fill>" added for a fill).
std::string vxm_test_game_romset_with_other_drops(int bonus_kind, int fill = 0);
// The kill rows' variant (game_romset_kill_rows.cpp): the templates of the ground types
// whose kills no plain run makes (the sliding-arm fan turret, the ground core with its
// pods, ...) open their hittable parts to the players' shots: `status`, the first long of
// such a template entry, with bits 29 and 24 (byte +0 bits 5 and 0) set while it is on.
void vxm_test_set_kill_rows(bool on);
bool vxm_test_kill_rows();
uint32_t vxm_test_kill_rows_status(uint32_t status);
// The kill rows' variant set with `row` as the first stage's one row (written as
// vxm_test_game_romset_with_large_object writes its set, without the image's enemy rows),
// its program's unwritten bytes from `fill_from` on `fill`, under
// "game-romset-kill-<name>" ("-<fill>" added for a fill).
std::string vxm_test_game_romset_with_kill_row(const std::string& name, const VxmTestEnemyRow& row, int fill = 0,
                                               uint32_t fill_from = 0);

// The whole game (game_romset_whole_game.cpp): the variant in which each of the thirteen
// stages, the first loop's six (w_bullet_set 0) and the second loop's seven, has a spawn
// list of its own with the carrier and the stage's large object, and no enemy rows,
// volleys or muster; its EEPROM gives the most ships. A defeated large object's flags
// start the stage end, which tallies and starts the next stage or ends the loop.
// On: the builder writes the whole game's lists (the plain image's builders call the
// hooks below and leave their own lists out).
void vxm_test_set_whole_game(bool on);
bool vxm_test_whole_game();
// The stages' large objects by loop index (w_stage, + 6 in the second loop), the image's
// choice; empty while the whole game is off. Row k's path is the k-th after the enemy
// rows' (vxm_test_enemy_paths writes them).
const std::vector<VxmTestEnemyRow>& vxm_test_whole_game_rows();
// rc_spawn_scheduler: the thirteen stages' lists and their longs in SPAWN_LIST_TABLE.
void vxm_test_whole_game_spawn_lists(uint8_t* rom);
// The whole game's setting byte 0 (the game's option byte): bits 4-5 = 3, the most ships
// a game starts with (5), the rest as the plain set's.
constexpr uint8_t VXM_TEST_WHOLE_GAME_SETTINGS = 0x30;
// The whole game's set, written as a folder under "game-romset-whole-game" (its program's
// unwritten bytes from `fill_from` on `fill`, as vxm_test_game_program_filled takes it).
std::string vxm_test_game_romset_whole_game(int fill = 0, uint32_t fill_from = 0);
// The whole game's set whose second loop's first stage fires the set-B types `types`
// instead of its own (vxm_test_set_second_loop_bullet_types), written the same way under
// "game-romset-whole-game-types-<types>".
std::string vxm_test_game_romset_whole_game_with_bullet_types(const std::vector<uint32_t>& types, int fill = 0,
                                                              uint32_t fill_from = 0);

// The set as the build wrote it, a folder (like vxm_test_romset_default_path); returns
// its path.
const std::string& vxm_test_game_romset_path();

// Large object H (game_romset_large_h.cpp). The kind is the image's choice, not the ROM
// set's: no routine that starts H names it.
constexpr uint32_t VXM_TEST_LARGE_H_KIND = 0xD1;
constexpr uint32_t VXM_TEST_LARGE_H_TIME_LIMIT = 0x2C0;      // frames after the start delay
constexpr uint32_t VXM_TEST_WHOLE_GAME_H_TIME_LIMIT = 0x80;   // the same on the whole game's variant
constexpr uint32_t VXM_TEST_LARGE_H_ACTIVATION = 48;     // frames after the start delay
constexpr uint32_t VXM_TEST_LARGE_H_STRIP_TILE = 0x3300; // the strip's frame k from + 40 k
void vxm_test_large_h_kind_for_obj_task(uint8_t* rom);
void vxm_test_block_for_large_h_init(uint8_t* rom);
void vxm_test_template_for_large_h_init(uint8_t* rom);
void vxm_test_strip_tiles_for_large_h_update(uint8_t* rom);
void vxm_test_fades_for_large_h_update(uint8_t* rom);
void vxm_test_fan_table_for_large_h_state3(uint8_t* rom);
void vxm_test_step_table_for_large_h_state4(uint8_t* rom);
// The kinds H's attack states start, mapped by the image to the two types whose starters
// they are: the edge-burst projectile and the window-exit fan object.
constexpr uint32_t VXM_TEST_EDGE_BURST_KIND = 0xCF;
constexpr uint32_t VXM_TEST_FAN_OBJECT_KIND = 0xD2;
constexpr uint32_t VXM_TEST_FAN_OBJECT_CODE = 0xC808;    // counts down by 4 to 0xC7F8
void vxm_test_h_children_kinds_for_obj_task(uint8_t* rom);
void vxm_test_template_for_edge_burst_init(uint8_t* rom);
void vxm_test_template_for_fan_object_init(uint8_t* rom);
// The turning gun. No routine of the program is known to start it, so the kind is the
// image's own choice; its tests start it by hand.
constexpr uint32_t VXM_TEST_GUN_OBJECT_KIND = 0xD3;
constexpr uint32_t VXM_TEST_GUN_OBJECT_CODE = 0x5B00;
void vxm_test_gun_object_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_gun_object_init(uint8_t* rom);

// The drifting animated object. No routine of the program is known to start it, so the
// kind is the image's own choice; its tests start it by hand.
constexpr uint32_t VXM_TEST_DRIFTER_KIND = 0xF3;
constexpr uint32_t VXM_TEST_DRIFTER_CODE = 0x5A40;     // frame k shows code + k
void vxm_test_drifter_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_drifter_init(uint8_t* rom);
void vxm_test_frames_for_drifter_update(uint8_t* rom);

// Group 7's stick-steered types and the path shooter with its turret
// (game_romset_enemies_30.cpp), under kinds of the image's choice: their part entries,
// the materialiser's overlays, the gunner's and the shooter's templates.
constexpr uint32_t VXM_TEST_MATERIALISER_KIND = 0xD8;
constexpr uint32_t VXM_TEST_STICK_TWIN1_KIND = 0xD9;   // the second twin: 0xDA
constexpr uint32_t VXM_TEST_HATCH_STEERED_KIND = 0xDB;
constexpr uint32_t VXM_TEST_PATH_SHOOTER_KIND = 0xDC;
constexpr uint32_t VXM_TEST_STICK_STEERED_CODE = 0xB720;   // their codes from here
void vxm_test_stick_steered_kinds_for_obj_task(uint8_t* rom);
void vxm_test_part_entry_for_materialiser_init(uint8_t* rom);
void vxm_test_overlays_for_materialiser_update(uint8_t* rom);
void vxm_test_parts_for_stick_twin_inits(uint8_t* rom);
void vxm_test_template_for_stick_gunner_init(uint8_t* rom);
void vxm_test_template_for_path_shooter_init(uint8_t* rom);
// The moving ground object with an aiming turret (game_romset_enemies_30.cpp), under a
// kind of the image's choice: its kind, body entry, spawn list and body codes.
constexpr uint32_t VXM_TEST_GROUND_TURRET_KIND = 0xDD;
void vxm_test_ground_turret_kind_for_obj_task(uint8_t* rom);
void vxm_test_part_entry_for_ground_turret_init(uint8_t* rom);
void vxm_test_frames_for_ground_turret_update(uint8_t* rom);

// Large object type A (game_romset_large_a.cpp). The kind is the image's choice; the
// tables are those its init, main and defeat routines read.
constexpr uint32_t VXM_TEST_TYPE_A_KIND = 0xF6;
constexpr uint32_t VXM_TEST_TYPE_A_CORE_CODE = 0x6E40;   // part k of the 29 shows code 0x6E20 + k
void vxm_test_type_a_kind_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_type_a_init(uint8_t* rom);
void vxm_test_volley_for_type_a_hatches(uint8_t* rom);
void vxm_test_lists_for_type_a_pods(uint8_t* rom);
void vxm_test_palettes_for_type_a_init(uint8_t* rom);
void vxm_test_kinds_for_type_a_attack_cycle(uint8_t* rom);
void vxm_test_tables_for_type_a_defeat(uint8_t* rom);
// The auxiliary multi-part object's kind (the image's choice).
constexpr uint32_t VXM_TEST_AUX_OBJECT_KIND = 0x97;
void vxm_test_aux_object_kind_for_obj_task(uint8_t* rom);

// Large object F (game_romset_large_f.cpp). The kind is the image's choice, not the ROM
// set's; the tables are those its init and main read.
constexpr uint32_t VXM_TEST_LARGE_F_KIND = 0xF4;
constexpr uint32_t VXM_TEST_LARGE_F_RECORDS = 30;
constexpr uint32_t VXM_TEST_LARGE_F_CORES = 2;          // the head's +22
constexpr uint32_t VXM_TEST_LARGE_F_CODE = 0x7100;      // record k shows code + k
void vxm_test_large_f_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_large_f_init(uint8_t* rom);
void vxm_test_palettes_for_large_f_init(uint8_t* rom);
void vxm_test_strips_for_large_f_main(uint8_t* rom);
// The scripts of records 22 and 23 (steps of i + 2 frames, codes from each script's own
// first code), the station fade, and parts 18-21's explosion offsets and codes.
constexpr uint32_t VXM_TEST_LARGE_F_SCRIPT_STEPS = 3;
constexpr uint32_t VXM_TEST_LARGE_F_STATION_CODE = 0x7340, VXM_TEST_LARGE_F_SCRIPT22_CODE = 0x7350;
constexpr uint32_t VXM_TEST_LARGE_F_SCRIPT23_CODE = 0x7360, VXM_TEST_LARGE_F_VOLLEY_CODE = 0x7370;
constexpr uint32_t VXM_TEST_LARGE_F_PART_CODE = 0x7380;
inline uint16_t vxm_test_large_f_part_dx(uint32_t i) { return (uint16_t)(0x0100 + 0x0110 * i); }
inline uint16_t vxm_test_large_f_part_dy(uint32_t i) { return (uint16_t)(0xFF00 - 0x0130 * i); }
void vxm_test_part_scripts_for_large_f_main(uint8_t* rom);
void vxm_test_fade_for_large_f_station(uint8_t* rom);
void vxm_test_part_tables_for_large_f_parts(uint8_t* rom);
// The cores' codes (0x3953C), record 7's (0x39578) and the state-4 fan's turns (0x394EC).
constexpr uint32_t VXM_TEST_LARGE_F_CORE_CODE = 0x7390, VXM_TEST_LARGE_F_CENTRE_CODE = 0x73A0;
inline uint16_t vxm_test_large_f_wobble(uint32_t i) { return (uint16_t)(5 * i - 100); }
void vxm_test_centre_tables_for_large_f_main(uint8_t* rom);
// Large object G (game_romset_large_g.cpp). The kind is the image's choice, not the ROM
// set's; the tables are those its init and its arrival read.
constexpr uint32_t VXM_TEST_LARGE_G_KIND = 0xBF;
constexpr uint32_t VXM_TEST_LARGE_G_PARTS = 28;
constexpr uint32_t VXM_TEST_LARGE_G_CODE = 0x7300;          // part k of the fighting layout shows code + k
constexpr uint32_t VXM_TEST_LARGE_G_ARRIVAL_CODE = 0x7380;  // part k of the arrival layout shows code + k
constexpr uint32_t VXM_TEST_LARGE_G_APPEAR_CODE = 0x73C0;   // appearance entry i shows code + i
constexpr uint32_t VXM_TEST_LARGE_G_OVERLAY_PART = 10;      // the arrival part coded 0x6EA9
void vxm_test_large_g_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_large_g_init(uint8_t* rom);
void vxm_test_arrival_for_large_g_main(uint8_t* rom);
void vxm_test_palettes_for_large_g_arrival(uint8_t* rom);
void vxm_test_throw_bytes_for_large_g_thrower(uint8_t* rom);
void vxm_test_waypoints_for_large_g_patterns(uint8_t* rom);
void vxm_test_muzzles_for_large_g_turret_guns(uint8_t* rom);
// The body picture's frames (frame i: delay i % 4, code 0x3400 + 0x40 i, the opening frame
// 0x32E1 at i = 12), the guns' codes, and the boxes and strength of guns 1-5 and of side 2's
// core in the template: the box of record k covers its 32 x 32 sprite, which lies (dx, dy)
// off the head.
constexpr uint32_t VXM_TEST_LARGE_F_OPENING_FRAME = 12;
inline uint16_t vxm_test_large_f_frame_delay(uint32_t i) { return (uint16_t)(i % 4); }
inline uint16_t vxm_test_large_f_frame_code(uint32_t i) {
    return (uint16_t)(i == VXM_TEST_LARGE_F_OPENING_FRAME ? 0x32E1 : 0x3400 + 0x40 * i);
}
constexpr uint32_t VXM_TEST_LARGE_F_FAN_GUN_CODE = 0x73D0, VXM_TEST_LARGE_F_PAIR_GUN_CODE = 0x73E0;
constexpr uint32_t VXM_TEST_LARGE_F_GUN_STRENGTH = 0x0040;
// Record 6, side 2's core, lies where its sprite is drawn: (0x0300, 0x0A80) off the head.
constexpr int16_t VXM_TEST_LARGE_F_GUN_DX[7] = {0, 0x09C0, -0x0800, 0x0300, 0x09C0, -0x0800, 0x0300};
constexpr int16_t VXM_TEST_LARGE_F_GUN_DY[7] = {0, -0x2200, -0x1440, -0x1340, 0x1980, 0x0BC0, 0x0A80};
// Box longs +16 (left, right) and +20 (top, bottom): from x + dx to x + dx + 0x800, the same in y.
inline uint32_t vxm_test_large_f_gun_box_x(uint32_t k) {
    return (uint32_t)(uint16_t)(VXM_TEST_LARGE_F_GUN_DX[k] + 0x800) << 16 | (uint16_t)(-VXM_TEST_LARGE_F_GUN_DX[k]);
}
inline uint32_t vxm_test_large_f_gun_box_y(uint32_t k) {
    return (uint32_t)(uint16_t)(VXM_TEST_LARGE_F_GUN_DY[k] + 0x800) << 16 | (uint16_t)(-VXM_TEST_LARGE_F_GUN_DY[k]);
}
void vxm_test_body_tables_for_large_f_main(uint8_t* rom);
// The destroyed sequence's countdown (record 8 +24), the drift's clear countdown (record 22
// +30), the strength of records 10 and 27, the ring offsets (long i), record 28's script
// codes.
constexpr uint32_t VXM_TEST_LARGE_F_END_FRAMES = 40, VXM_TEST_LARGE_F_CLEAR_FRAMES = 30;
constexpr uint32_t VXM_TEST_LARGE_F_CORE_STRENGTH = 0x8000;   // records 10 and 27, the core group's weakest
inline uint32_t vxm_test_large_f_ring_offset(uint32_t i) { return (0x40u * (i + 1)) << 16 | (0x20u * (i + 1)); }
constexpr uint32_t VXM_TEST_LARGE_F_ARM_SCRIPT_CODE = 0x7600;
void vxm_test_opened_tables_for_large_f_main(uint8_t* rom);
// F's turning shooter (game_romset_large_f.cpp), under the kind F's spawns name (which
// kind runs it is the ROM set's choice).
constexpr uint32_t VXM_TEST_TURNING_SHOOTER_KIND = 0xBE;
constexpr uint32_t VXM_TEST_TURNING_SHOOTER_CODE = 0x7200;
constexpr uint32_t VXM_TEST_TURNING_SHOOTER_STRENGTH = 0x0010;
constexpr uint32_t VXM_TEST_TURNING_SHOOTER_DIR = 0x1C;   // the template's direction byte +27
void vxm_test_turning_shooter_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_turning_shooter_init(uint8_t* rom);
// Its sprite tables (game_romset_large_f_children.cpp; H's turning gun reads the same),
// by facing entry e (facing AND 62, halved: 0-31) and phase index i (0-3): the main
// sprite's attribute and code long and offsets long, the second sprite's attribute,
// code, size and offset pair.
constexpr uint32_t vxm_test_turning_facing_look(uint32_t e) { return 0x0030u << 16 | (0x7210 + e); }
constexpr uint32_t vxm_test_turning_facing_offsets(uint32_t e) { return (0xFC00u + e) << 16 | (0xFC00u - e); }
constexpr uint32_t vxm_test_turning_second_attr(uint32_t e) { return 0x2030 + 0x0100 * (e & 7); }
constexpr uint32_t vxm_test_turning_second_code(uint32_t e, uint32_t i) { return 0x7300 + 4 * e + i; }
constexpr uint32_t vxm_test_turning_second_size(uint32_t i) { return 0x0101 + i; }
constexpr uint32_t vxm_test_turning_second_offset(uint32_t e, uint32_t i) {
    return (0x0100u + 0x40 * i + e) << 16 | ((0xFF00u - 0x40 * i - e) & 0xFFFF);
}
void vxm_test_facings_for_turning_shooter_update(uint8_t* rom);
void vxm_test_second_attrs_for_turning_shooter_update(uint8_t* rom);
void vxm_test_second_codes_for_turning_shooter_update(uint8_t* rom);
void vxm_test_second_sizes_for_turning_shooter_update(uint8_t* rom);
void vxm_test_second_offsets_for_turning_shooter_update(uint8_t* rom);
// F's fan shooter, both drift particle types and the explosion column
// (game_romset_large_f_children.cpp), under the kinds F starts them with and the
// object-table type H's exhaust names (which kind or type runs each is the ROM set's
// choice); their templates.
constexpr uint32_t VXM_TEST_FAN_SHOOTER_KIND = 0xC0;
constexpr uint32_t VXM_TEST_FAN_SHOOTER_CODE = 0xC800;        // two opening steps above 0xC7F8
constexpr uint32_t VXM_TEST_FAN_SHOOTER_STRENGTH = 0x0060;
constexpr uint32_t VXM_TEST_FAN_SHOOTER_ENTRY = 24;          // the entry countdown, byte +31
constexpr uint32_t VXM_TEST_DRIFT_PARTICLE_KIND = 0xC9;      // variant A, a generic object task
constexpr uint32_t VXM_TEST_DRIFT_PARTICLE_TYPE = 0xCE;      // variant B, an object-table type
constexpr uint32_t VXM_TEST_DRIFT_PARTICLE_CODE = 0xC493;    // five steps of 6 before 0xC4B1
constexpr uint32_t VXM_TEST_DRIFT_PARTICLE_COUNTDOWN = 2;    // the template's word +28
constexpr uint32_t VXM_TEST_EXPLOSION_COLUMN_KIND = 0xCD;
void vxm_test_fan_shooter_kind_for_obj_task(uint8_t* rom);
void vxm_test_template_for_fan_shooter_init(uint8_t* rom);
void vxm_test_drift_particle_kind_for_obj_task(uint8_t* rom);
void vxm_test_drift_particle_type_for_objtab_spawn(uint8_t* rom);
void vxm_test_template_for_drift_particle_inits(uint8_t* rom);
void vxm_test_explosion_column_kind_for_obj_task(uint8_t* rom);

// Group 7's path-driven turret carrier (game_romset_enemies_30.cpp): a kind of the image's
// choice, its count word and its part entry (the explosion table is the volley gun's).
constexpr uint32_t VXM_TEST_PATH_CARRIER_KIND = 0xF0;
void vxm_test_path_carrier_kind_for_obj_task(uint8_t* rom);
void vxm_test_part_entry_for_path_carrier_init(uint8_t* rom);
// Group 7's animated spawner, cycling launcher and twin-turret craft with opening side pods
// (game_romset_enemies_30.cpp): kinds of the image's choice with their count words, the
// part entry that the spawner and the launcher share, the spawner's particles, the
// launcher's five animation tables, the craft's four part entries and its schedule (its
// barrel tables are the twin volley crawler's).
constexpr uint32_t VXM_TEST_ANIMATED_SPAWNER_KIND = 0x2C;
constexpr uint32_t VXM_TEST_CYCLING_LAUNCHER_KIND = 0x2D;
constexpr uint32_t VXM_TEST_POD_CRAFT_KIND = 0x2E;
constexpr uint32_t VXM_TEST_LAUNCHER_CODE = 0xB780;   // the shared entry's code; the tables' codes from here
constexpr uint32_t VXM_TEST_POD_CRAFT_CODE = 0xB7F0;  // the core's code; + 1 the pods'
void vxm_test_spawner_kinds_for_obj_task(uint8_t* rom);
void vxm_test_part_entry_for_spawner_inits(uint8_t* rom);
void vxm_test_particles_for_spawner_update(uint8_t* rom);
void vxm_test_phase0_for_launcher_update(uint8_t* rom);
void vxm_test_phase1_for_launcher_update(uint8_t* rom);
void vxm_test_phase2_for_launcher_update(uint8_t* rom);
void vxm_test_phase3_for_launcher_update(uint8_t* rom);
void vxm_test_phase6_for_launcher_update(uint8_t* rom);
void vxm_test_parts_for_pod_craft_init(uint8_t* rom);
void vxm_test_schedule_for_pod_craft_update(uint8_t* rom);
// The re-aiming dart (game_romset_enemies_33.cpp): its kind (the image's choice) with its
// count word, its two part entries and the tables of its update.
constexpr uint32_t VXM_TEST_DART_KIND = 0xE1;
void vxm_test_dart_kind_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_dart_init(uint8_t* rom);
void vxm_test_tables_for_dart_update(uint8_t* rom);
// The ball-passing pod formation (game_romset_enemies_33.cpp): its kind (the image's
// choice) with its count word, its templates, home points and throw lists.
constexpr uint32_t VXM_TEST_BALL_FORMATION_KIND = 0x5B;
void vxm_test_ball_formation_kind_for_obj_task(uint8_t* rom);
void vxm_test_templates_for_ball_formation_init(uint8_t* rom);
void vxm_test_homes_and_throws_for_ball_formation_update(uint8_t* rom);
// The twin launcher and its launched pods (game_romset_enemies_33.cpp): the launcher's
// kind (the image's choice) and the pods' kind 0x72, which the launcher's bays start,
// with their count words, the part entries and damage list, and the update's tables.
constexpr uint32_t VXM_TEST_TWIN_LAUNCHER_KIND = 0x52;
constexpr uint32_t VXM_TEST_LAUNCHED_POD_KIND = 0x72;
void vxm_test_twin_launcher_kinds_for_obj_task(uint8_t* rom);
void vxm_test_parts_for_twin_launcher_init(uint8_t* rom);
void vxm_test_tables_for_twin_launcher_update(uint8_t* rom);
// The stage-end sequence (game_romset_stage_end.cpp): its record template, its slides,
// the panels' animated codes, the bonus labels, the per-stage bonus tables, its palettes
// with their colours and its fade sources. Player 1's six animated panel codes are
// VXM_TEST_STAGE_END_PANEL_CODES + 16 k, player 2's the six after them (4 x 4 sprites).
constexpr uint32_t VXM_TEST_STAGE_END_PANEL_CODES = 0x7D20;
void vxm_test_template_for_stage_end_task(uint8_t* rom);
void vxm_test_slides_for_stage_end_task(uint8_t* rom);
void vxm_test_panel_codes_for_stage_end_player_sprites(uint8_t* rom);
void vxm_test_bonus_labels_for_stage_end_bonus_display(uint8_t* rom);
void vxm_test_anim_longs_for_stage_end_task(uint8_t* rom);
void vxm_test_bonus_counts_for_stage_end_task(uint8_t* rom);
void vxm_test_palettes_for_stage_end_task(uint8_t* rom);
void vxm_test_fade_sources_for_stage_end_task(uint8_t* rom);
// The stage-end display's sprites (game_romset_gfx.cpp); vxm_test_game_graphics() calls it.
void vxm_test_sprites_for_stage_end_display(VxmTestRomset* set);
