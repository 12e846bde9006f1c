// The program image's enemy rows: the objects of the enemy kinds that the first stage's
// spawn list starts, each on a path of its own. See game_romset.h.
//
// A row's spawn entry names path 1 + r (path 0 of every stage is the carrier's); its
// kind's ObjectTypeTable entry and tables are written by the kind's own functions.
//
// The homing vehicles of type 7 (game_romset_enemies_23.cpp) come between the volleys
// and before a game's first ship is lost, near the high-x edge of the view, heading
// toward lower x at speed 0x10; they drive on and turn toward the player, kind 0x17
// from a start mirrored away from its target player. Type 8's come between the third
// and the fourth volley, run a short script first and then drive and turn as type 7's
// do.
//
// The turret tanks (game_romset_enemies_23.cpp) come between triggers 785 and 805.
//
// The group-2 ground types of game_romset_ground_types_24.cpp come before the first
// volley, between the triggers 20 and 100.
//
// The twin-gun vehicles (game_romset_enemies_23.cpp) come after the volley of trigger
// 325, the dashing one first, where most of their bursts fly off the screen: their
// bullets, aimed along the pictures at a standing ship, would otherwise take its ships
// long before the rows of the later triggers.
//
// The group-6 ground types (game_romset_enemies_28.cpp) lie between the volleys'
// triggers (75 + 250 k), before the counter value that a bot game's play reaches
// (about 860).
//
// The twin-gun craft and the hidden bonus targets (types 3-6, game_romset_enemies_23.cpp)
// come after the third volley's row and before trigger 600, where the continuing player
// of the two-player game is in play.
//
// The group-2 invisible starters and break-ups (game_romset_enemies_24.cpp) come
// between triggers 600 and 620, after the third volley's row, and are gone long before
// the fourth: each leaves a D3 of its own (a kind or type long) while it lives. The
// block-started ones (the formation starter, the break-ups) find the block as the slot's
// last writer left it, since the spawn scheduler's start copies none.
//
// The shadowed gunships (types 1-3 of the third group, game_romset_enemies_25.cpp) come
// between triggers 645 and 675, after the third volley's row.
//
// The turret enemies with two-stage destruction (game_romset_turret_enemies_25.cpp) come
// between triggers 685 and 695, after the last volley that a scenario meets.
//
// The ground emplacements with an overlay (game_romset_enemies_27.cpp) come between
// triggers 400 and 430 and scroll out of the ground window before the third volley.
//
// The seven-part ground enemy with two volley turrets (game_romset_enemies_26.cpp)
// comes at trigger 676, after the gunships.
//
// The seven-part ground enemy with opening side parts (game_romset_side_opener.cpp)
// comes at trigger 702, after the crawler.
// The five-part twin-turret enemies (game_romset_twin_turrets_27.cpp) come at triggers
// 706 and 708.
// The thirteen-part ground enemy with a volley gun (game_romset_enemies_26_volley_gun.cpp)
// comes at trigger 630, after the third volley's row.
// The types tied by the large-enemy flag (game_romset_blocker_types_27.cpp) come between
// triggers 710 and 712, after the volley of trigger 575.
// The emplacement that raises a signal and the vehicle that waits for it
// (game_romset_signal_enemies.cpp) come at triggers 634 and 636.
// The third group's ground types (game_romset_ground_types_25.cpp) come at triggers
// 460-490 and, those that leave a coordinate in D3, 626-628.
// The four bonus-carrying ground objects (game_romset_enemies_30.cpp) come between
// triggers 718 and 727.
// The stick-steered types, the path shooter with its turret and the aiming ground turret
// (game_romset_enemies_30.cpp) come between triggers 645 and 655.
// The stick-steered types and the path shooter with its turret (game_romset_enemies_30.cpp)
// come between triggers 645 and 653.
// The turret base and the twin ground targets (game_romset_enemies_30.cpp) come at
// triggers 656-664.
// The animated spawner, the cycling launcher and the twin-turret craft
// (game_romset_enemies_30.cpp) come at triggers 742-748.
// The re-aiming dart, the ball-passing pod formation and the twin launcher
// (game_romset_enemies_33.cpp) come at triggers 762-764; the formation and the launcher
// take slot group 5 and part pool B.
//
// A volley object takes its bullets' parent from D3 as the handler before it in the
// slot walk left it (game_romset_volleys.cpp). An object that leaves another value there
// (a shadow or staging-list add from its registers) and is alive when a volley object
// starts in a later slot makes that volley read bytes no table writes, so such rows, and
// rows that stay alive in low slots, come after the volley of trigger 575, the last one
// that a scenario meets.
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"

namespace {
bool rows_on = true;
bool scoring_rows = false;
const VxmTestEnemyRow* large_object_row = nullptr;

// The scoring rows, which the image variant of vxm_test_set_scoring_rows brings instead
// of the stage's: six stick-steered twins, both kinds in turn, at the picture's centre
// (where they stand while player 2's stick rests), and the three-part target of its
// second kind on the ground in view (its template open to the bomb on this variant), all
// at trigger 40, before the first volley. A bomb set off there destroys all seven: the
// twins' kill awards of 100000 points each take the game's score past the ranking's
// defaults, and the target leaves the attack-stock item.
const std::vector<VxmTestEnemyRow>& scoring_rows_list() {
    static const std::vector<VxmTestEnemyRow> rows = {
        {VXM_TEST_STICK_TWIN1_KIND, 40, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND + 1, 40, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND, 40, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND + 1, 40, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND, 40, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND + 1, 40, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_THREE_PART_TARGET_STOCK_KIND, 40, 0x01, 0x40002A00, {0x00, 0x00}},
    };
    return rows;
}

const std::vector<VxmTestEnemyRow>& base_rows() {
    static const std::vector<VxmTestEnemyRow> rows = {
        {VXM_TEST_HOMING7_KIND, 120, 0, 0x48002800, {0xC0, 0x10, 0x20, 0x00}},
        {VXM_TEST_HOMING7_KIND | 0x10, 200, 0, 0x48001800, {0xC0, 0x10, 0x20, 0x00}},
        // Type 8 drives its script (speed 0x10 toward lower x for 48 frames) and then
        // stands, which, inside the ground window, hands it over to the homing drive.
        {VXM_TEST_HOMING8_KIND, 680, 0, 0x48002800, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        {VXM_TEST_HOMING8_KIND | 0x10, 720, 0, 0x48001800, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        // The single-shot ground guns: standing still (direction 0x40 held), near the
        // top of the play area, between the volleys of triggers 75 and 325 and of 325
        // and 575.
        {VXM_TEST_SHOT_GUN_KIND, 200, 0x00, 0x24001400, {0x40, 0x00}},
        {VXM_TEST_SLOW_GUN_KIND, 450, 0x00, 0x44001400, {0x40, 0x00}},
        // The group-6 ground types stand near the high x edge of the play area, y 0x2000
        // after the path start's -0xA00, and scroll down with layer 1.
        {VXM_TEST_WRECK1_KIND, 140, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_WRECK2_KIND, 260, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND21_KIND, 450, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND22_KIND, 640, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND_KIND, 760, 0x01, 0x4C002A00, {0x00, 0x00}},
        // The group-2 ground types before the first volley, near the low x edge, where
        // they leave the ground window soon: the volley vehicle's path makes it hittable
        // and lets its launcher fire (0x82 0), then it drives toward lower x at speed
        // 0x10; the counter targets stand on the near half and (y 0x2000 after the path
        // start, mirrored) on the far half; the mirrored target after them.
        {VXM_TEST_VOLLEY_VEHICLE_KIND, 25, 0x01, 0x18002000, {0x82, 0x00, 0xC0, 0x10, 0x20, 0x00}},
        {VXM_TEST_COUNTER_TARGET_KIND, 45, 0x01, 0x04001A00, {0x00, 0x00}},
        {VXM_TEST_COUNTER_TARGET_KIND, 60, 0x01, 0x04002A00, {0x00, 0x00}},
        {VXM_TEST_MIRROR_TARGET_KIND, 95, 0x01, 0x04002A00, {0x00, 0x00}},
        // The two-barrelled ground gun stands as the single-shot guns do, after the
        // volley of trigger 575.
        {VXM_TEST_TWIN_GUN_KIND, 700, 0x00, 0x34001400, {0x40, 0x00}},
        // The turning ground gun, the same way, near the end of the first stage's
        // counter that a bot game reaches.
        {VXM_TEST_TURNING_GUN_KIND, 780, 0x00, 0x2C001400, {0x40, 0x00}},
        // The opening emplacement, standing the same way.
        {VXM_TEST_EMPLACEMENT_KIND, 800, 0x00, 0x3C001800, {0x40, 0x00}},
        // The three-part turret low in the play area, so mirrored.
        {VXM_TEST_TURRET3_KIND, 820, 0x00, 0x44002C00, {0x40, 0x00}},
        // The turret tanks: tank A, tank B, and tank B whose script's 0x81 command gives
        // it the priority byte. They drive on toward the high x edge for ever at speed
        // 0x10 (the image's templates give them no turret to break, see
        // game_romset_enemies_23.cpp). Like the swivel guns they come after the last
        // volley a scenario meets: alive for ever in low slots, they would put the volley
        // objects after them in slots above an object that leaves a coordinate in D3.
        {VXM_TEST_TANK_A_KIND, 785, 0x01, 0x4C002A00, {0xC0, 0x10, 0x00, 0x00}},
        {VXM_TEST_TANK_B_KIND, 795, 0x01, 0x4C001C00, {0xC0, 0x10, 0x00, 0x00}},
        {VXM_TEST_TANK_B_PRIORITY_KIND, 805, 0x01, 0x4C003800, {0x81, 0x01, 0xC0, 0x10, 0x00, 0x00}},
        // The distance-keeping vehicle drives its path toward lower x for 48 frames; the
        // path then clears its part's byte +31 (command 0x81) and it keeps its distance.
        // The swivel guns stand on the ground, the first at x 0x4000, the turrets in the
        // visible window. Their shadows leave a coordinate in D3, which a volley object in
        // a later slot would take as its bullets' parent: they come after the volley of
        // trigger 575, the last one that a scenario meets.
        {VXM_TEST_KEEPER_KIND, 730, 0x00, 0x48002400, {0xC0, 0x10, 0x20, 0x30, 0x81, 0x00, 0x20, 0x00}},
        {VXM_TEST_SWIVEL_GUN_KIND, 740, 0x01, 0x40002A00, {0xC0, 0x00, 0x20, 0x00}},
        {VXM_TEST_TWIN_SWIVEL_KIND, 750, 0x01, 0x30002A00, {0xC0, 0x00, 0x20, 0x00}},
        {VXM_TEST_SLOW_SWIVEL_KIND, 770, 0x01, 0x38002A00, {0xC0, 0x00, 0x20, 0x00}},
        // The twin-gun vehicles after the volley of trigger 325, off the visible window
        // at its high-x edge, where the bullets they fire leave the screen at once: the
        // dashing one makes its first dash toward higher y from the low corner of the
        // ground window and halts inside it, then dashes toward its target player, in
        // view for its fourth halt; the path one comes 24 pixels in (into view at the
        // edge), turns back and leaves the ground window before its second burst.
        {VXM_TEST_DASH_TWIN_KIND, 360, 0x00, 0x5E005000, {0xC0, 0x00, 0x10, 0x00}},
        {VXM_TEST_PATH_TWIN_KIND, 390, 0x00, 0x54002A00, {0xC0, 0x10, 0x20, 0x18, 0x00, 0x00}},
        // The gun and turret vehicles of types 9-14 just before the volleys of trigger
        // 325, each kind at y 0x2800 and with bit 4 at y 0x1800 (mirrored away from its
        // target player), entering from the high-x edge toward lower x at speed 8. Types
        // 9, 10, 11 and 13 brake to a halt inside the ground window (their updates do not
        // run the script); type 12's script drives, turns, waits and drives off; type
        // 14's drives and then stands, which inside the window lets it go off its path.
        // The volleys' kinds fire from the registers the task before them left (D3 as
        // the parent), so the first row enters further in and at speed 4: it leaves the
        // view before trigger 325 and frees the lowest slot for the volleys.
        {VXM_TEST_TURNBACK_KIND, 300, 0, 0x54002800, {0xC0, 0x04, 0x20, 0x00}},
        {VXM_TEST_CHASER_KIND, 302, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_REVERSER_KIND, 304, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_PATH_TURRET_KIND, 306, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x30, 0x28, 0x20, 0x60, 0x40, 0x18, 0x00}},
        {VXM_TEST_BURST_KIND, 308, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_BREAKAWAY_KIND, 310, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x30, 0x68, 0x00}},
        {VXM_TEST_TURNBACK_KIND | 0x10, 312, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_CHASER_KIND | 0x10, 314, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_REVERSER_MIRRORED_KIND, 316, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_PATH_TURRET_KIND | 0x10, 318, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x30, 0x28, 0x20, 0x60, 0x40, 0x18, 0x00}},
        {VXM_TEST_BURST_KIND | 0x10, 320, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_BREAKAWAY_KIND | 0x10, 322, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x30, 0x68, 0x00}},
        // The craft and the hidden targets come after the third volley's row (triggers
        // 575-588): a volley object started in a later slot than one of them would take
        // the D3 it leaves for its bullet's parent. Type 3 follows its script toward lower
        // x and then flies straight on, homing; type 4 starts at its fixed point whatever
        // its path; the hidden targets stand on the background near the high-x edge, type
        // 5 the revealing variant.
        {VXM_TEST_HIDDEN_TARGET_KIND, 598, 0x01, 0x44001900, {0x00, 0x00}},
        {VXM_TEST_REVEAL_TARGET_KIND, 599, 0x01, 0x4C001E00, {0x00, 0x00}},
        {VXM_TEST_CRAFT3_KIND, 590, 0x00, 0x48002A00, {0xC0, 0x18, 0x20, 0x30, 0x60, 0x00}},
        {VXM_TEST_SPINNER_KIND, 597, 0x00, 0x1E000A00, {0x40, 0x00}},
        // The formation starter, standing on the ground; the spawner, whose script's
        // parameter words start three counter targets 49 frames apart; the three break-ups.
        {VXM_TEST_FORMATION_KIND, 600, 0x01, 0x30002A00, {0x00, 0x00}},
        {VXM_TEST_SPAWNER_KIND, 605, 0x01, 0x38002A00, {0x00, VXM_TEST_COUNTER_TARGET_KIND, 0x00, 0x03, 0x00, 0x30}},
        {VXM_TEST_BREAKUP6_KIND, 610, 0x01, 0x30002000, {0x00, 0x00}},
        {VXM_TEST_BREAKUP6_ALT_KIND, 615, 0x01, 0x30002000, {0x00, 0x00}},
        {VXM_TEST_BREAKUP7_KIND, 620, 0x01, 0x30002000, {0x00, 0x00}},
        // The shadowed gunships come in from beyond the high-x edge of the view toward
        // lower x, brake and attack in view: type 1 and type 2 on either half of the
        // play area, type 3 under its mirroring kind and under another, each in script
        // mode for 48 frames at speed 0x10 before it homes. Their shadows and overlays
        // leave coordinates in D3: they come after the volley of trigger 575, the last
        // one that a scenario meets.
        {VXM_TEST_GUNSHIP1_KIND, 645, 0x00, 0x58002200, {0x20, 0x00}},
        {VXM_TEST_GUNSHIP2_KIND, 655, 0x00, 0x58003600, {0x20, 0x00}},
        {VXM_TEST_GUNSHIP3_MIRRORED_KIND, 665, 0x00, 0x58003400, {0xC0, 0x10, 0x84, 0x01, 0x20, 0x30, 0x40, 0x00}},
        {VXM_TEST_GUNSHIP3_KIND, 675, 0x00, 0x58002400, {0xC0, 0x10, 0x84, 0x01, 0x20, 0x30, 0x40, 0x00}},
        // The turret enemies with two-stage destruction after the last volley a scenario
        // meets (their damage sprites and turrets leave coordinates in D3), in from the
        // high-x edge toward lower x at speed 0x10 for 48 frames, then standing; the
        // paths of variants 2 and 3 set status bit 5 (0x82 0), which lets them fire.
        {VXM_TEST_TWO_STAGE1_KIND, 685, 0x01, 0x4C002A00, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        {VXM_TEST_TWO_STAGE2_KIND, 690, 0x01, 0x4C001C00, {0x82, 0x00, 0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        {VXM_TEST_TWO_STAGE3_KIND, 695, 0x01, 0x4C003400, {0x82, 0x00, 0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        // The ground emplacements with an overlay stand on the ground as the group-6
        // ground types do, inside the x window in which the sweeping one's delay
        // counts, and scroll down with layer 1. Their overlays leave a coordinate in D3;
        // they leave the ground window long before the volley of trigger 575.
        {VXM_TEST_SWEEP_EMPLACEMENT_KIND, 400, 0x01, 0x40002A00, {0x00, 0x00}},
        {VXM_TEST_SLIDE_EMPLACEMENT_KIND, 410, 0x01, 0x30002A00, {0x00, 0x00}},
        {VXM_TEST_SWEEP_EMPLACEMENT_KIND, 420, 0x01, 0x28002A00, {0x00, 0x00}},
        {VXM_TEST_SLIDE_EMPLACEMENT_KIND, 430, 0x01, 0x48002A00, {0x00, 0x00}},
        // The seven-part crawler arms itself on its path (0x82 0) and drives toward lower x
        // at speed 8 from the high-x side of the ground window, its turrets firing
        // volleys at the player, until it leaves the window. Its lean offsets leave D3
        // changed: it comes after the volley of trigger 575.
        {VXM_TEST_TWIN_VOLLEY_KIND, 676, 0x01, 0x48002A00, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}},
        // The seven-part enemy with opening side parts drives toward lower x at speed 8
        // from the high-x side of the ground window, opens its upper group and fires its
        // aimed bursts while the ground carries it out of the window. Its lean offsets
        // and aiming leave D3 changed: it comes after the volley of trigger 575 and is
        // gone before that of trigger 825.
        {VXM_TEST_SIDE_OPENER_KIND, 702, 0x01, 0x48002A00, {0xC0, 0x08, 0x20, 0x00}},
        // The twin-turret unit drives in from the high-x side of the view toward lower x at
        // speed 8, its turrets bursting at the player, until it leaves the wide ground
        // window. Its shadow leaves a coordinate in D3: it comes after the volley of
        // trigger 575 and is gone before the one of trigger 825.
        {VXM_TEST_TWIN_TURRET_KIND, 706, 0x00, 0x54002400, {0xC0, 0x08, 0x20, 0x00}},
        // The twin-turret enemy with shadow the same way on the lower half; killed, it
        // starts kind 0x1E, which the image gives the mirrored breakaway vehicle, on path 1.
        {VXM_TEST_SHADOW_TURRET_KIND, 708, 0x00, 0x54003400, {0xC0, 0x08, 0x20, 0x00}},
        // The thirteen-part ground enemy with a volley gun makes itself hittable on its
        // path (0x82 0) and drives toward lower x at speed 8 from the high-x side of the
        // ground window, its turrets firing pairs and its gun sliding out for its
        // volleys, until it leaves the wide window. Its lean offsets and shots leave D3
        // changed: it comes after the volley of trigger 575 and is gone before 825.
        {VXM_TEST_VOLLEY_GUN_KIND, 630, 0x01, 0x48002A00, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}},
        // The fan-volley unit arms itself on its path (0x82 0) and drives toward lower x
        // at speed 8 from the high-x side of the ground window until it leaves it. While
        // it lives it holds the large-enemy flag, so the shadowed enemy of kind 0x9C one
        // trigger later is not placed. Its shadow leaves a coordinate in D3.
        {VXM_TEST_FAN_UNIT_KIND, 710, 0x01, 0x48002000, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_SHADOWED_PAIR_BLOCKED_KIND, 711, 0x00, 0x4C003400, {0xC0, 0x10, 0x20, 0x00}},
        // The shadowed two-part enemy flies in from the high-x side toward lower x at
        // speed 0x10, firing its pairs and singles, and leaves the ground window on the
        // other side. Its shadow leaves a coordinate in D3: it comes after the volley of
        // trigger 575 and is gone long before the next.
        {VXM_TEST_SHADOWED_PAIR_KIND, 712, 0x00, 0x4C003000, {0xC0, 0x10, 0x20, 0x00}},
        // The enemy with opening halves rides the ground toward lower x at speed 8, its
        // cycle firing down the screen, until it leaves the window; it holds the flag
        // too. Its moves and shots leave D3 changed.
        {VXM_TEST_HALVES_KIND, 712, 0x01, 0x48001000, {0xC0, 0x08, 0x20, 0x00}},
        // The static targets stand on the ground in front of the player's shots and
        // follow layer 1's scroll until they leave the window or are shot.
        {VXM_TEST_STATIC_TARGET_KIND, 100, 0x01, 0x40002000, {0x00, 0x00}},
        {VXM_TEST_STATIC_TARGET_KIND, 108, 0x01, 0x48002A00, {0x00, 0x00}},
        {VXM_TEST_STATIC_TARGET_KIND, 115, 0x01, 0x38001800, {0x00, 0x00}},
        // The score pairs take their position from the block as the task's last user left
        // it (a row's start copies none). Their distance calls leave D3 changed: they come
        // after the volley of trigger 575 and end as they scroll off the low-x edge.
        {VXM_TEST_SCORE_PAIR1_KIND, 714, 0x01, 0x40002000, {0x00, 0x00}},
        {VXM_TEST_SCORE_PAIR2_KIND, 716, 0x01, 0x40002000, {0x00, 0x00}},
        // The emplacement that raises a signal when destroyed stands on the ground near
        // the low-x edge, its body 0x1800 down after the path start (signal word 0 while
        // the view stays at 0), and the eleven-part vehicle waiting for that word behind
        // it; once woken it drives toward lower x at speed 8. Both ride layer 1 out of
        // the ground window within about 200 frames, the emplacement before its first
        // burst. Both leave D3 changed (the vehicle's lean and aim, the emplacement's
        // pieces): they come after the volley of trigger 575 and are gone long before
        // trigger 825.
        {VXM_TEST_SIGNAL_EMPLACEMENT_KIND, 634, 0x01, 0x14002200, {0x00, 0x00}},
        {VXM_TEST_SIGNAL_VEHICLE_KIND, 636, 0x01, 0x20002200, {0xC0, 0x08, 0x20, 0x00}},
        // The large spiral-volley enemy flies in from beyond the high-x edge toward lower x
        // at speed 0x10 for 96 frames, stands for 383 frames arming itself and firing its
        // spiral volleys, then at speed 9 (its leaving speed) heads back toward higher x
        // and ends in its exit zone unless it was destroyed first. Its wreck's spawns and
        // shake leave D3 and random draws behind: it comes after the volley of trigger 575.
        {VXM_TEST_SPIRAL_VOLLEY_KIND, 730, 0x00, 0x58002A00,
         {0xC0, 0x10, 0x20, 0x60, 0x40, 0xFF, 0x40, 0x80, 0xC0, 0x09, 0x00, 0x00}},
        // The twin-hatch gunner stands on the ground inside the x window in which its
        // delay counts, fires its hatch bursts and leaves as the view moves on. Its
        // hatches leave a coordinate in D3: it comes after the volley of trigger 575.
        {VXM_TEST_HATCH_GUNNER_KIND, 626, 0x01, 0x48002A00, {0x00, 0x00}},
        // The battery stands on the ground beside it, unarmed (its template's choice).
        {VXM_TEST_POD_BATTERY_KIND, 627, 0x01, 0x40002A00, {0x00, 0x00}},
        // The five-part mover drives toward lower x along the ground, its turret
        // turning toward the player and firing bursts.
        {VXM_TEST_FIVE_PART_MOVER_KIND, 628, 0x01, 0x48002A00, {0xC0, 0x08, 0x20, 0x00}},
        // The three-part target stands on the ground and scrolls with it until it leaves
        // the ground window.
        {VXM_TEST_THREE_PART_TARGET_KIND, 475, 0x01, 0x40002A00, {0x00, 0x00}},
        // The scripted movers fly their scripts from the high-x side of the view toward
        // lower x and out of the ground window: the flicker mover under kinds 168, 169
        // and its third kind, the mover with attachment with its direction's bit 5 clear
        // (its other heading). Their staging entries and the attachment's burst task
        // leave D3 changed: they come after the volley of trigger 575 and are gone
        // before that of trigger 825.
        {VXM_TEST_FLICKER168_KIND, 750, 0x01, 0x48002400, {0xC0, 0x10, 0x20, 0x00}},
        {VXM_TEST_FLICKER169_KIND, 755, 0x01, 0x48003000, {0xC0, 0x10, 0x1F, 0x00}},
        {VXM_TEST_FLICKER_KIND, 760, 0x01, 0x48002A00, {0xC0, 0x10, 0x20, 0x00}},
        {VXM_TEST_ATTACHED_KIND, 765, 0x01, 0x48002A00, {0xC0, 0x0C, 0x1F, 0x00}},
        // Six counted ground targets stand on the ground across the play area's y as the
        // other group-6 ground types do; they leave D3 as they found it while alive.
        // The large ground structure comes later, so a game that shoots all six meets
        // its bonus item. The structure's sprites from registers and the random-spread
        // gun's shots leave D3 changed: both come after the volley of trigger 575, low
        // in x, so that layer 1 carries them out of the ground window before trigger 825.
        {VXM_TEST_COUNTED_TARGET_KIND, 265, 0x01, 0x4C001600, {0x00, 0x00}},
        {VXM_TEST_COUNTED_TARGET_KIND, 270, 0x01, 0x4C001E00, {0x00, 0x00}},
        {VXM_TEST_COUNTED_TARGET_KIND, 275, 0x01, 0x4C002600, {0x00, 0x00}},
        {VXM_TEST_COUNTED_TARGET_KIND, 280, 0x01, 0x4C002E00, {0x00, 0x00}},
        {VXM_TEST_COUNTED_TARGET_KIND, 285, 0x01, 0x4C003600, {0x00, 0x00}},
        {VXM_TEST_COUNTED_TARGET_KIND, 290, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_SPREAD_GUN_KIND, 786, 0x01, 0x22002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND_STRUCTURE_KIND, 790, 0x01, 0x1C002000, {0x00, 0x00}},
        // The fixed object sets itself down at its one spot (x 0x3800, y 0x1E00) whatever
        // its row holds, takes no part in the hit test, draws nothing and holds its slot,
        // scrolling with the ground, until the stage's clear-out. Its update changes no
        // register, so D3 stays as the handler before it left it.
        {VXM_TEST_FIXED_OBJECT_KIND, 817, 0x01, 0x38001E00, {0x00, 0x00}},
        // The indexed targets stand on the ground and follow layer 1's scroll, far to the
        // side of a ship that stands where it started (so that it never touches them); the
        // firing one (index 3 past trigger 80) fires its fans while a player keeps its
        // distance, the plain one (index 4) only takes hits. A fan leaves D3 at 0 (no
        // parent).
        {VXM_TEST_INDEXED_FIRING_KIND, 150, 0x01, 0x40004000, {0x00, 0x00}},
        {VXM_TEST_INDEXED_PLAIN_KIND, 160, 0x01, 0x48004400, {0x00, 0x00}},
        // The marking and linked types, and the markers of both bytes, after the volley of
        // trigger 575: all of index 3 (the first marker's partner is the firing target of
        // trigger 150). The linked type's shell starts and wreck bursts, and the markers'
        // extra sprites, leave longs and coordinates in D3.
        {VXM_TEST_MARKING_KIND, 766, 0x01, 0x40002000, {0x00, 0x00}},
        {VXM_TEST_LINKED_KIND, 768, 0x01, 0x48002800, {0x00, 0x00}},
        {VXM_TEST_HIGH_MARKER_KIND, 770, 0x01, 0x44003000, {0x00, 0x00}},
        {VXM_TEST_LOW_MARKER_KIND, 772, 0x01, 0x40001400, {0x00, 0x00}},
        // The four bonus carriers stand on the ground near the low-x edge and ride layer 1
        // out of the ground window; copy 4 drives its path's script (speed 8) as it goes.
        // A hit's award and their explosions leave D3 changed, copy 4's script every
        // frame: they come after the volley of trigger 575 and are gone before 825.
        {VXM_TEST_CARRIER1_KIND, 718, 0x01, 0x20002000, {0x00, 0x00}},
        {VXM_TEST_CARRIER1_KIND + 1, 721, 0x01, 0x20002C00, {0x00, 0x00}},
        {VXM_TEST_CARRIER1_KIND + 2, 724, 0x01, 0x24001800, {0x00, 0x00}},
        {VXM_TEST_CARRIER1_KIND + 3, 727, 0x01, 0x24002600, {0xC0, 0x08, 0x20, 0x00}},
        // The spiral formation takes all of part pool C, which is free here; its pieces
        // gather, the pictures show and the pieces scatter within about 360 frames. Its
        // velocity calls leave a coordinate in D3, but it is gone (near trigger 555)
        // well before the volley of trigger 575.
        {VXM_TEST_SPIRAL_FORMATION_KIND, 500, 0x84, 0x30002000, {0x00, 0x00}},
        // The four-gun emplacement stands on the ground and scrolls with it until its
        // centre leaves the ground window; its guns' turns and shots leave D3 changed:
        // it comes after the volley of trigger 575.
        {VXM_TEST_FOUR_GUN_KIND, 813, 0x00, 0x30001400, {0x40, 0x00}},
        // The fixed pair gun beside it, standing in direction 8, the same way.
        {VXM_TEST_PAIR_GUN_KIND, 814, 0x00, 0x38001400, {0x48, 0x00}},
        // The twin-muzzle gun on its other side, turning and firing its pairs, the same way.
        {VXM_TEST_TWIN_MUZZLE_GUN_KIND, 815, 0x00, 0x28001400, {0x40, 0x00}},
        // The group-6 two-part and remnant targets stand near the high x edge like the
        // other group-6 ground types, between the volleys of triggers 75 and 325.
        {VXM_TEST_TWO_PART_KIND, 130, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_REMNANT63_KIND, 134, 0x01, 0x4C002000, {0x00, 0x00}},
        {VXM_TEST_REMNANT_KIND, 138, 0x01, 0x4C003400, {0x00, 0x00}},
        // The burst-spray target draws its extras from registers and the delayed-drop
        // target its extra sprite, leaving a coordinate in D3: they come after the
        // volley of trigger 575, near the low x edge, so that they leave the ground
        // window before the volley of trigger 825.
        {VXM_TEST_SPRAY_KIND, 806, 0x01, 0x20002000, {0x00, 0x00}},
        {VXM_TEST_DELAYED_DROP_KIND, 812, 0x01, 0x20003400, {0x00, 0x00}},
        // The scripted gunship flies in high in x; its path first stores its state word
        // (script running, then hull, flames, overlay and guns) and then flies towards low
        // x until it leaves. The bullet tester comes after it and stays to the end of the
        // stage, printing its two numbers on the text layer every frame. Both leave D3
        // changed (shots, moves), so both come after the volley of trigger 575; the stage
        // ends before the volley of trigger 825.
        {VXM_TEST_GUNSHIP_KIND, 696, 0x00, 0x58002000, {0x85, 56, 0x04, 0x00, 0x00, 0xF0, 0xC0, 10, 0x20, 0x00}},
        {VXM_TEST_BULLET_TESTER_KIND, 701, 0x00, 0x28001E00, {0x40, 0x00}},
        // The volley twins stand on the ground near the high x edge as the other group-6
        // ground types do and fire their volleys while layer 1 carries them through the
        // window. They leave D3 0 after a volley and the burst path after a kill, and a
        // volley object of trigger 325 started in a later slot than theirs would take
        // that D3 for its bullets' parent: they come after the volley of trigger 575.
        {VXM_TEST_VOLLEY_TWIN1_KIND, 774, 0x01, 0x4C004400, {0x00, 0x00}},
        {VXM_TEST_VOLLEY_TWIN2_KIND, 776, 0x01, 0x4C004400, {0x00, 0x00}},
        // The extending five-part type stands on the ground the same way, late in the
        // stage, where its fans change nothing of what comes before. Its fans and its
        // in-line shot leave D3 0, its kill the burst path for the 20 frames of the
        // wreck; layer 1 carries it out of the window before trigger 825.
        {VXM_TEST_EXTENDING_KIND, 778, 0x01, 0x4C004400, {0x00, 0x00}},
        // The four-muzzle battery stands on the ground beside it and fires its aimed
        // bursts at the ship; its shots leave D3 0, its kill the burst path.
        {VXM_TEST_MUZZLE_BATTERY_KIND, 780, 0x01, 0x4C004400, {0x00, 0x00}},
        // The single aimed turret stands on the ground the same way, turning toward the
        // ship and firing when their sectors meet; its aim and shots leave D3 changed.
        {VXM_TEST_SINGLE_TURRET_KIND, 783, 0x01, 0x4C004400, {0x00, 0x00}},
        // The two-phase burst turret opens beside it and then bursts at the ship.
        {VXM_TEST_BURST_TURRET_KIND, 785, 0x01, 0x4C004400, {0x00, 0x00}},
        // The turret carrier stands between them with its turret aimed at the ship.
        {VXM_TEST_TURRET_CARRIER_KIND, 784, 0x01, 0x4C004400, {0x00, 0x00}},
        // The ground core and the fan turret leave D3 changed (the pods' break-off starts
        // and the shots), so they come after the volley of trigger 575, low in x, and
        // layer 1 carries them out of the ground window before trigger 825. The core
        // stands left of the wide x window, so only its right-hand pod fires, until it
        // too scrolls out: further right, the shots of the core and all its pods held the
        // long play's stage counter back below the later rows' triggers. The turret
        // stands below x 0x3000, where it can be killed.
        {VXM_TEST_GROUND_CORE_KIND, 637, 0x01, 0x0B001E00, {0x00, 0x00}},
        {VXM_TEST_FAN_TURRET_KIND, 641, 0x01, 0x20002800, {0x00, 0x00}},
        // The stick-steered types start at the picture's centre whatever their rows hold
        // and stand there while player 2's stick rests; the path shooter stands on the
        // ground near the high x edge and rides layer 1 through the window. Their steps,
        // shots and shadows leave D3 changed: they come after the volley of trigger 575.
        {VXM_TEST_MATERIALISER_KIND, 645, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND, 647, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_STICK_TWIN1_KIND + 1, 649, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_HATCH_STEERED_KIND, 651, 0x00, 0x28001E00, {0x40, 0x00}},
        {VXM_TEST_PATH_SHOOTER_KIND, 653, 0x01, 0x4C002A00, {0x00, 0x00}},
        // The aiming ground turret stands on the ground beside it, rides layer 1 through
        // the window and aims its turret at the ship; its shots leave D3 changed too.
        {VXM_TEST_GROUND_TURRET_KIND, 655, 0x01, 0x48002600, {0x00, 0x00}},
        // The turret base and the twin ground targets stand on the ground and ride layer 1
        // toward low x; the twins open while the ship is within 0x1400. Their aims and
        // distance tests leave D3 changed: they come after the volley of trigger 575, and
        // layer 1 carries them out of the ground window before trigger 825.
        {VXM_TEST_TURRET_BASE_KIND, 656, 0x01, 0x44002A00, {0x40, 0x00}},
        {VXM_TEST_TWIN_TARGET1_KIND, 662, 0x01, 0x40001E00, {0x40, 0x00}},
        {VXM_TEST_TWIN_TARGET1_KIND + 1, 664, 0x01, 0x40003600, {0x40, 0x00}},
        // The group-8 ground targets, the sliding-gun emplacement, the panel object and the
        // relay object stand on the ground and scroll with layer 1. Their kills start effect
        // tasks (kind 5 in D3) and the emplacement's aim leaves D3 changed, so they come
        // after the volley of trigger 575, low in x, and layer 1 carries them out of the
        // ground window before trigger 825; the countdown target, once shot, drops its
        // items 0x40 frames later.
        {VXM_TEST_COUNTDOWN_TARGET_KIND, 666, 0x01, 0x24002000, {0x00, 0x00}},
        {VXM_TEST_BONUS_TARGET_KIND, 667, 0x01, 0x28002400, {0x00, 0x00}},
        {VXM_TEST_FRAGMENT_TARGET_KIND, 668, 0x01, 0x2C002000, {0x00, 0x00}},
        {VXM_TEST_SLIDING_GUN_KIND, 670, 0x01, 0x20002C00, {0x00, 0x00}},
        {VXM_TEST_PANEL_OBJECT_KIND, 672, 0x01, 0x18002000, {0x00, 0x00}},
        {VXM_TEST_RELAY_OBJECT_KIND, 674, 0x01, 0x30002800, {0x00, 0x00}},
        // The shutter turrets stand on the ground near the high x edge as the group-6
        // ground types do, one with the plain plates and one with the heavier core, and
        // open for a player level with them. Their trigger test leaves a coordinate in
        // D3, so they come after the volley of trigger 575; layer 1 carries them out of
        // the ground window before trigger 825.
        {VXM_TEST_SHUTTER_KIND, 732, 0x01, 0x4C002A00, {0x00, 0x00}},
        // The fan gunner stands on the ground between them, below the visible window's x
        // range, so it leaves the ground window soon without a fan: further right, its
        // fans held the long play's stage counter back below trigger 817. Its overlay edit
        // and shadow leave D3 changed.
        {VXM_TEST_FAN_GUNNER_KIND, 734, 0x01, 0x1C002400, {0x00, 0x00}},
        {VXM_TEST_SHUTTER_HEAVY_KIND, 736, 0x01, 0x4C003400, {0x00, 0x00}},
        // The twin-pod gunner stands on the ground the same way; its shots and the
        // staging-list edit of its part 5 leave D3 changed, and layer 1 carries it out of
        // the ground window before trigger 825.
        {VXM_TEST_TWIN_POD_KIND, 740, 0x01, 0x4C002A00, {0x00, 0x00}},
        // The auxiliary multi-part object takes 21 cells of pool A; its phase handlers'
        // shots and its turrets leave D3 changed, so it comes after the volley of
        // trigger 575. It stands where its path starts, inside the players' reach.
        {VXM_TEST_AUX_OBJECT_KIND, 590, 0x00, 0x30002800, {0x00, 0x00}},
        // The corner sprayer flies in from the high-x edge toward lower x at speed 0x10
        // along the low-y side of the view, its spray and aimed bursts firing while it
        // crosses it, and leaves the ground window on the low-x side (nearer the ship's
        // line its shots held the long play's stage counter back below the later rows'
        // triggers). Its shots and moves leave D3 changed: it comes after the volley of
        // trigger 575 and is gone before 825.
        {VXM_TEST_CORNER_SPRAYER_KIND, 754, 0x00, 0x58001000, {0xC0, 0x10, 0x20, 0x00}},
        // The timeline enemies fly in from the high-x edge toward lower x at speed 0x10 for
        // 32 frames, stand (the nine-part enemy 96 frames, the eight-part one 255) and fly
        // on out of their x range. Their cells come from part pool B (obj_flags 0x80),
        // which has room then where pool A, nearly full, has none. Their timelines start
        // their children while they stand: the nine-part enemy's drifting animations from
        // frame 0x10, the eight-part enemy's accelerating object at 0xA0 and drifting
        // fragments from 0xB0, after the ground rows of triggers 778 and 780 have taken
        // their cells in pool A (earlier, those rows found no room); their volleys come
        // only after they have gone. Their shots, moves and children leave D3 changed:
        // they come after the volley of trigger 575.
        {VXM_TEST_NINE_PART_KIND, 755, 0x80, 0x58002000, {0xC0, 0x10, 0x20, 0x20, 0x40, 0x60, 0x20, 0x00}},
        {VXM_TEST_EIGHT_PART_KIND, 756, 0x80, 0x58003400, {0xC0, 0x10, 0x20, 0x20, 0x40, 0xFF, 0x20, 0x00}},
        // The path-driven turret carrier stands on the ground and rides layer 1 through
        // the window; its composition leaves part 0's x in D3, so it comes after the
        // volley of trigger 575, and layer 1 carries it out of the ground window before
        // trigger 825.
        {VXM_TEST_PATH_CARRIER_KIND, 646, 0x01, 0x44002000, {0x00, 0x00}},
        // The animated spawner, the cycling launcher and the twin-turret craft stand on the
        // ground near the low x edge of the view and ride layer 1 out of the ground window
        // within about 150 frames (the launcher after one cycle, ending below x 0x1E00), so
        // they are gone before the busy rows of triggers 780-820: further right, their and
        // their shooters' volleys held the long play's stage counter back below the later
        // rows' triggers. When its opening ends the spawner is already outside the ground
        // window, so the four-way shooter of kind 0xBB that it starts there ends on its
        // first frame; the launcher's shooter of kind 0xA2 flies off along y. Their sprites,
        // starts and shots leave D3 changed: they come after the volley of trigger 575.
        {VXM_TEST_ANIMATED_SPAWNER_KIND, 742, 0x01, 0x04002A00, {0x00, 0x00}},
        {VXM_TEST_CYCLING_LAUNCHER_KIND, 745, 0x01, 0x18000E00, {0x00, 0x00}},
        {VXM_TEST_POD_CRAFT_KIND, 748, 0x01, 0x0C003400, {0x00, 0x00}},
        // The re-aiming dart starts at the picture's centre whatever its row holds, flies
        // off, brakes and turns back toward the ship, and stays until it is shot down or
        // the stage ends. Its moves and aims leave D3 changed: it comes after the volley
        // of trigger 575.
        {VXM_TEST_DART_KIND, 762, 0x00, 0x28001E00, {0x40, 0x00}},
        // The ball-passing pod formation circles the picture's centre whatever its row
        // holds and passes its ball from pod to pod until it is shot down or the stage
        // ends. Its 21 cells come from part pool B (obj_flags bit 7, slot group 5): pool A
        // has no run that long here, and the cells the rows after it take from pool A stay
        // theirs. Its aims leave D3 changed.
        {VXM_TEST_BALL_FORMATION_KIND, 763, 0x80, 0x28001E00, {0x40, 0x00}},
        // The twin launcher comes in from the high-x edge toward lower x at speed 8 for 48
        // frames, then stands, its bays launching pods that fly up past the launcher and
        // down at the ship, firing. It takes pool B too, so that the pods and the shells
        // of the linked type of trigger 768 find their cells in pool A; its bays first
        // open 0xA0 frames in (its template's choice), after the linked type's first
        // shell: sooner, the pods took the pool's last cells from the shell or from the
        // rows of triggers 780-790. Its bays' effects and task starts leave D3 changed.
        {VXM_TEST_TWIN_LAUNCHER_KIND, 764, 0x80, 0x58002800, {0xC0, 0x08, 0x20, 0x30, 0x40, 0x00}},
    };
    return rows;
}

}  // namespace

void vxm_test_set_enemy_rows(bool on) { rows_on = on; }
void vxm_test_set_scoring_rows(bool on) { scoring_rows = on; }
bool vxm_test_scoring_rows() { return scoring_rows; }

void vxm_test_set_large_object_row(const VxmTestEnemyRow* row) { large_object_row = row; }
bool vxm_test_large_object_variant() { return large_object_row != nullptr; }

// The effects' variant's rows: the indexed targets stand in the ship's line of fire, at
// the marking type's height, where its shots kill them (each a little nearer than its
// kill limit in x).
const std::vector<VxmTestEnemyRow>& effects_rows() {
    static const std::vector<VxmTestEnemyRow> rows = [] {
        std::vector<VxmTestEnemyRow> all = base_rows();
        for (VxmTestEnemyRow& r : all) {
            if (r.kind == VXM_TEST_INDEXED_FIRING_KIND) r.position = 0x50002000;
            if (r.kind == VXM_TEST_INDEXED_PLAIN_KIND) r.position = 0x44002000;
        }
        return all;
    }();
    return rows;
}

const std::vector<VxmTestEnemyRow>& vxm_test_enemy_rows() {
    static const std::vector<VxmTestEnemyRow> none;
    const std::vector<VxmTestEnemyRow>& rows = !rows_on        ? none
                                               : scoring_rows  ? scoring_rows_list()
                                               : vxm_test_effects() ? effects_rows()
                                                                    : base_rows();
    const VxmTestEnemyRow* probes_row = vxm_test_ground_probes_row();
    if (!large_object_row && !probes_row) return rows;
    // The large object's row (or the ground-probe variants' commands row) comes last, so
    // every other row keeps its path number. The list is made again only when the
    // setting changed, so a reference a caller holds stays valid while it builds one
    // image.
    static std::vector<VxmTestEnemyRow> with_large;
    static const VxmTestEnemyRow* made_for = nullptr;
    static const VxmTestEnemyRow* made_for_probes = nullptr;
    static const std::vector<VxmTestEnemyRow>* made_with_rows = nullptr;
    if (made_for != large_object_row || made_for_probes != probes_row || made_with_rows != &rows ||
        with_large.empty()) {
        with_large = rows;
        if (large_object_row) with_large.push_back(*large_object_row);
        if (probes_row) with_large.push_back(*probes_row);
        made_for = large_object_row;
        made_for_probes = probes_row;
        made_with_rows = &rows;
    }
    return with_large;
}

// rc_motion_path_start: row r's path (its start long, then the script bytes) from `at`,
// its offset from `base` as the signed word of path 1 + r; the whole game's stage rows
// follow the rows.
void vxm_test_enemy_paths(uint8_t* rom, uint32_t offsets, uint32_t base, uint32_t at) {
    uint32_t path = 1;
    for (const auto* list : {&vxm_test_enemy_rows(), &vxm_test_whole_game_rows()})
        for (const VxmTestEnemyRow& row : *list) {
            vxm_test_poke16(rom, offsets + 2 * path, (at - base) & 0xFFFF);
            vxm_test_poke32(rom, at, row.position);
            vxm_test_poke_bytes(rom, at + 4, row.script);
            at += 4 + (((uint32_t)row.script.size() + 1) & ~1u);
            ++path;
        }
}

// rc_spawn_scheduler: the rows' entries of the first stage's list, in row order.
std::vector<VxmTestSpawnEntry> vxm_test_enemy_spawn_entries() {
    std::vector<VxmTestSpawnEntry> entries;
    uint32_t path = 1;
    for (const VxmTestEnemyRow& row : vxm_test_enemy_rows())
        entries.push_back({row.trigger, row.kind << 24 | (row.obj_flags & 0xFF) << 16 | path++});
    return entries;
}
