// Names of the game's work-RAM variables and ROM tables, by 68000 address.
//
// This is the one place where an address gets a name: translated routines write
// w_credits, never 0x1013AA. The rules for every entry, including those added later:
// - One name per address and one address per name; a second entry for an address fails
//   the build (the checks at the end of this file).
// - A work-RAM variable (0x100000-0x10FFFF) is named w_ plus its role; a table that the
//   game reads from its program ROM keeps the table's own name. Where the game's code is
//   described under several names, the name given by the routines that own the variable
//   (set it up and define its meaning) wins, and the others follow in the comment as
//   "also ...", so that a search for any of them lands on the entry.
// - The comment gives the size: byte, word, long, or the records or array at the address.
//   Records are named by their base address; field offsets belong with the code that
//   uses them.
// - A word and its low byte are two addresses and may carry two names
//   (w_level 0x101968 and w_difficulty 0x101969).
// - Entries are grouped by area in address order.
#pragma once
#include <cstddef>
#include <cstdint>

// Work-RAM variables: X(name, address).
#define VXM_WRAM_LIST(X) \
    /* task slots */ \
    X(w_task_index, 0x100000)             /* word */ \
    X(w_task_records, 0x100002)           /* 61 TaskRecords of 64 bytes, slot n at +64 x n */ \
    /* level-1 interrupt handler */ \
    X(w_vblank_end, 0x100F42)             /* word: cleared at the end of every vertical-blank interrupt */ \
    /* frame end, power-on checks and the crash screen */ \
    X(w_vblank_flag, 0x100F44)            /* word */ \
    X(w_error_mode, 0x100F46)             /* word */ \
    X(w_pass_flag, 0x100F48)              /* word: cleared by the main loop every pass, tested and cleared by the stage controller */ \
    X(w_crash_regs, 0x100F4E)             /* 16 longs: D0-D7, A0-A7 at a crash */ \
    X(w_checksum_error, 0x100F6E)         /* word */ \
    X(w_ram_error_addr, 0x100F72)         /* long */ \
    /* coin total and the end-of-loop pages */ \
    X(w_coin_total, 0x100F82)             /* word */ \
    X(w_transition_running, 0x100F88)     /* word: 1 while the scene transition runs, 0 between transitions */ \
    X(w_line_slides, 0x100F8A)            /* 6 LineSlide records of 4 bytes, one per label line; its first word is also the transition band distance */ \
    /* frame end and sprite output */ \
    X(w_frame_ready, 0x10120C)            /* word, flag in bit 0 of its low byte */ \
    X(w_frame_sr, 0x10120E)               /* word: the status register the frame end restores, 0x2000 */ \
    X(w_sprite_bank, 0x101210)            /* byte */ \
    X(w_sprite_base, 0x101212)            /* long */ \
    X(w_sprite_ptr, 0x101216)             /* long */ \
    X(w_sprite_limit, 0x10121A)           /* long */ \
    X(w_stage_ptr_a, 0x101222)            /* long */ \
    X(w_stage_ptr_b, 0x101226)            /* long */ \
    /* stage difficulty table pointer */ \
    X(w_difficulty_table, 0x10122E)       /* long */ \
    /* settings screen */ \
    X(w_coin_table_index, 0x101234)       /* word: index of the COIN_TABLE_SELECT word in use; stays 0 */ \
    /* coins and the EEPROM port */ \
    X(w_coin1_count, 0x101236)            /* word */ \
    X(w_coin1_rate, 0x101238)             /* long */ \
    X(w_coin2_count, 0x10123C)            /* word */ \
    X(w_coin2_rate, 0x10123E)             /* long */ \
    X(w_eeprom_port_base, 0x101244)       /* word */ \
    X(w_coin1_hold, 0x10124C)             /* word */ \
    X(w_coin2_hold, 0x10124E)             /* word */ \
    X(w_coin1_pulses, 0x101250)           /* word */ \
    X(w_coin2_pulses, 0x101252)           /* word */ \
    X(w_coin1_pulse_timer, 0x101254)      /* word */ \
    X(w_coin2_pulse_timer, 0x101256)      /* word */ \
    X(w_eeprom_ctrl, 0x10125C)            /* word */ \
    X(w_flip_flag, 0x10125E)              /* byte */ \
    /* attract demo playback */ \
    X(w_demo_ptr1, 0x101260)              /* long */ \
    X(w_demo_ptr2, 0x101264)              /* long */ \
    X(w_demo_count1, 0x101268)            /* byte */ \
    X(w_demo_count2, 0x10126A)            /* byte */ \
    /* counters and random numbers */ \
    X(w_game_starts, 0x10126C)            /* word */ \
    X(w_frame_count, 0x10126E)            /* word */ \
    X(w_vblank_count, 0x101270)           /* word */ \
    X(w_random_index, 0x101272)           /* word, only its low byte advances */ \
    /* status sprites: the three edge sprites */ \
    X(w_edge_code1, 0x101276)             /* word: code of edge sprite 1 */ \
    X(w_edge_code2, 0x101278)             /* word: code of edge sprite 2 (edge sprite 1's + 75) */ \
    X(w_edge_anim_index, 0x10127A)        /* word: byte offset 0, 2, ... 28 into EDGE_SPRITE_CODES */ \
    X(w_edge_timer, 0x10127C)             /* word: passes to the next edge animation step */ \
    X(w_edge_code3, 0x10127E)             /* word: code of edge sprite 3, 521, 523, ... 539 */ \
    /* player-side prompts and effect pacing */ \
    X(w_anim_code_b, 0x101280)            /* word; also w_halt_sprite_code */ \
    X(w_p1_prompt_timer, 0x101282)        /* word */ \
    X(w_p1_prompt_code, 0x101284)         /* word */ \
    X(w_p2_prompt_timer, 0x101286)        /* word */ \
    X(w_p2_prompt_code, 0x101288)         /* word */ \
    X(w_fx_phase, 0x10128A)               /* word; also w_attached_fx_phase */ \
    X(w_fx_budget, 0x10128C)              /* word */ \
    /* inputs, option copies and service mode */ \
    X(w_input0, 0x10128E)                 /* word */ \
    X(w_input1, 0x101290)                 /* word */ \
    X(w_options_a_copy, 0x101292)         /* word */ \
    X(w_options_b_copy, 0x101294)         /* word; also w_game_options (score code) */ \
    X(w_options_a, 0x101296)              /* word */ \
    X(w_option_flags, 0x101297)           /* byte, low byte of w_options_a; also w_game_options (credit display) */ \
    X(w_options_b, 0x101298)              /* word */ \
    X(w_service_mode, 0x10129A)           /* byte; also w_service_active */ \
    X(w_test_hold, 0x10129C)              /* word */ \
    X(w_settings, 0x10129E)               /* 12 bytes: the setting bytes read from the EEPROM */ \
    /* EEPROM driver and service exit */ \
    X(w_eeprom_status, 0x10139E)          /* byte */ \
    X(w_eeprom_lines, 0x1013A0)           /* word */ \
    X(w_eeprom_counter, 0x1013A2)         /* word */ \
    X(w_service_exit_armed, 0x1013A6)     /* word */ \
    /* switches and credits */ \
    X(w_sys_switches, 0x1013A8)           /* word */ \
    X(w_credits, 0x1013AA)                /* word */ \
    X(w_credits_seen, 0x1013AC)           /* word; also w_credits_prev */ \
    X(w_credits_redraw, 0x1013AE)         /* word; also w_credits_shown */ \
    /* layer control and scrolling */ \
    X(w_layer_flags, 0x1013B0)            /* 3 words, control word 2 of layers 0-2 */ \
    X(w_scroll_sent, 0x1013B8)            /* 6 words, one per axis of layers 0-2 */ \
    X(w_scroll, 0x1013C4)                 /* 6 words, one per axis of layers 0-2 */ \
    X(w_scroll_frac, 0x1013D0)            /* 6 words, one per axis of layers 0-2 */ \
    X(w_scroll_table, 0x1013DC)           /* long */ \
    /* sound test screen */ \
    X(w_sound_test_script, 0x1013E2)      /* byte */ \
    X(w_sound_test_sample, 0x1013E3)      /* byte */ \
    X(w_sound_test_cursor, 0x1013E4)      /* word */ \
    X(w_sound_test_fade, 0x1013E6)        /* byte */ \
    X(w_sound_test_fade_count, 0x1013E7)  /* byte */ \
    /* sound driver */ \
    X(w_music_word, 0x1013E8)             /* word; also w_music_command */ \
    X(w_voice_slots, 0x1013EA)            /* 7 VoiceSlot words, voices 1-7 */ \
    X(w_sound_channels, 0x1013F8)         /* 30 SoundChannel records of 8 bytes */ \
    X(w_music_fade_on, 0x1014E8)          /* byte */ \
    X(w_music_fade_level, 0x1014E9)       /* byte */ \
    X(w_mseq_fade, 0x1014EA)              /* byte */ \
    X(w_mseq_flags, 0x1014EB)             /* byte */ \
    X(w_mseq_offset, 0x1014EC)            /* word */ \
    X(w_mseq_wait, 0x1014EE)              /* word */ \
    X(w_mseq_time, 0x1014F0)              /* word */ \
    /* palette fades and uploads */ \
    X(w_fade, 0x101572)                   /* FadeRecord, 136 bytes */ \
    X(w_palette_rotate, 0x1015FA)         /* long */ \
    X(w_palette_dirty, 0x1015FE)          /* 4 longs, one dirty mask per palette group */ \
    X(w_palette_rom_load, 0x101612)       /* word */ \
    /* scoring */ \
    X(w_chain_cap, 0x101614)              /* word */ \
    X(w_points_add, 0x101616)             /* long */ \
    X(w_tally_flag1, 0x10161A)            /* word; also w_attack_chain1 */ \
    X(w_tally_flag2, 0x10161C)            /* word; also w_attack_chain2 */ \
    X(w_score1, 0x10161E)                 /* long */ \
    X(w_score2, 0x101622)                 /* long */ \
    X(w_hi_score, 0x101626)               /* long */ \
    /* score digits and the ranking table */ \
    X(w_score_digits, 0x10162A)           /* 24 ScoreDigitEntry records of 8 bytes */ \
    X(w_rank_scores, 0x1016EA)            /* 5 longs (BCD scores, best first) */ \
    X(w_rank_names, 0x1016FE)             /* 5 names of 6 bytes */ \
    X(w_rank_sets, 0x10171C)              /* 5 words; also w_rank_loops, w_rank_set */ \
    X(w_rank_stages, 0x101726)            /* 5 words; also w_rank_stage */ \
    X(w_rank_choices, 0x101730)           /* 5 words; also w_rank_type, w_rank_types */ \
    X(w_rank_chains, 0x10173A)            /* 5 words; also w_rank_chain */ \
    X(w_rank_continues, 0x101744)         /* 5 words; also w_rank_last_digits */ \
    /* continue digits and player choices */ \
    X(w_p1_continue_code, 0x10174E)       /* word; also w_continue_digit1, the first status label's code */ \
    X(w_continue_digit_hi, 0x101750)      /* word; also the second status label's code */ \
    X(w_p2_continue_code, 0x101752)       /* word; also w_continue_digit2, the third status label's code */ \
    X(w_p1_type, 0x101754)                /* word; also w_p1_ship_choice, w_p1_variant, w_type1 */ \
    X(w_p1_type_option, 0x101756)         /* word; also w_p1_option */ \
    X(w_p2_type, 0x101758)                /* word; also w_p2_ship_choice, w_p2_variant, w_type2 */ \
    X(w_p2_type_option, 0x10175A)         /* word; also w_p2_option */ \
    /* attract picture screens */ \
    X(w_10175c, 0x10175C)                 /* word, role not settled: cleared when the picture screens end and at a game start */ \
    /* game flow and play state */ \
    X(w_anim_code_a, 0x101762)            /* word; also w_credit_sprite_code */ \
    X(w_motion_freeze, 0x101764)          /* word */ \
    X(w_sprite_direct, 0x101768)          /* word; also w_sprites_direct */ \
    /* ship movement, bomb and fire */ \
    X(w_10176a, 0x10176A)                 /* word, role not settled: cleared when a special bomb starts */ \
    X(w_fx_level, 0x10176C)               /* word */ \
    X(w_spawn_hold, 0x101770)             /* word */ \
    /* attract states */ \
    X(w_marker_step, 0x101774)            /* word: the ranking screen's marker step, 10 down to 0 in steps of 2 */ \
    /* game flow and play state, continued */ \
    X(w_mem_viewer, 0x10178A)             /* MemViewer, 18 bytes */ \
    X(w_flow_flags, 0x1017A4)             /* word */ \
    X(w_flow_state, 0x1017A6)             /* word */ \
    X(w_mode_bits, 0x1017A8)              /* word */ \
    /* attract demo state */ \
    X(w_1017aa, 0x1017AA)                 /* word, role not settled: cleared at each demo start */ \
    /* game flow and play state, continued */ \
    X(w_status_sprites_hold, 0x1017B2)    /* word; also w_status_hidden, w_transition_hold */ \
    X(w_cancel_reach, 0x1017B4)           /* word; also w_cancel_reach_x, w_cancel_stop_x */ \
    X(w_cancel_blocker, 0x1017B6)         /* long; also w_cancel_stop_target */ \
    X(w_bullet_hold, 0x1017BE)            /* word */ \
    X(w_demo_band, 0x1017C0)              /* word */ \
    X(w_series_bonus, 0x1017C2)           /* word: raised once a stage by the 13th series item, added to the series count; cleared at the continue countdown's set-up */ \
    X(w_last_stage_begun, 0x1017C4)       /* word: 1 once stage 6 of the second loop begins; read by the player tasks (their hold word: only the safe time runs) and slot 55, whose scripted sprite sequence it requests (cleared when that ends); also the sequence request */ \
    X(w_tally_lead, 0x1017C6)             /* word before w_tally1; the stage-end task clears from here to w_hit_timer (descriptions that give the tally blocks 42 bytes start them here and at w_chain_gain) */ \
    /* chain tallies, hit and bonus counters, status panels and gauge */ \
    X(w_tally1, 0x1017C8)                 /* PlayerTally, 40 bytes */ \
    X(w_chain_gain, 0x1017F0)             /* word */ \
    X(w_tally2, 0x1017F2)                 /* PlayerTally, 40 bytes */ \
    X(w_hit_timer, 0x10181C)              /* word */ \
    X(w_hit_age, 0x10181E)                /* word */ \
    X(w_hit_count, 0x101820)              /* word */ \
    X(w_hit_attr, 0x101822)               /* word */ \
    X(w_bonus_wait, 0x101824)             /* word */ \
    X(w_bonus_total, 0x101826)            /* long */ \
    X(w_bonus_amount, 0x10182A)           /* long; also w_boss_bonus, w_large_obj_bonus */ \
    X(w_panel_in, 0x10182E)               /* byte; also w_counter_phase_a */ \
    X(w_panel_out, 0x10182F)              /* byte; also w_counter_phase_b */ \
    X(w_panel_timer, 0x101830)            /* word */ \
    X(w_icon_shift_a, 0x101832)           /* word */ \
    X(w_icon_shift_b, 0x101834)           /* word */ \
    X(w_gauge_unit, 0x101836)             /* long */ \
    X(w_gauge_value, 0x10183A)            /* long; also w_boss_gauge, w_large_obj_gauge */ \
    X(w_gauge_warned, 0x10183E)           /* word */ \
    X(w_flash_count, 0x101840)            /* word; also w_layer2_shift_count */ \
    /* best chains, best scores and shot counters */ \
    X(w_best_chain1, 0x101842)            /* word; also w_p1_best_chain */ \
    X(w_best_chain2, 0x101844)            /* word; also w_p2_best_chain */ \
    X(w_rank_set_override, 0x10184A)      /* word */ \
    X(w_best_score1, 0x10184C)            /* long; also w_p1_rank_best */ \
    X(w_best_score2, 0x101850)            /* long; also w_p2_rank_best */ \
    X(w_p1_shot_count_ptr, 0x101854)      /* long */ \
    X(w_p1_shot_script_ptr, 0x101858)     /* long: player 1's second shot-script pointer, stepped with the first power level; the word it points to is the satellite shots' search count */ \
    X(w_p2_shot_count_ptr, 0x10185C)      /* long */ \
    X(w_p2_shot_script_ptr, 0x101860)     /* long: player 2's second shot-script pointer; the word it points to is the satellite shots' search count */ \
    /* stage controller */ \
    X(w_p1_trail, 0x101864)               /* 16 four-byte position entries of player 1, y word at +2, entry 0 the newest; also the afterimage position history of player 1 */ \
    X(w_p2_trail, 0x1018A4)               /* 16 four-byte position entries of player 2, y word at +2, entry 0 the newest; also the afterimage position history of player 2 */ \
    /* the sub-record driver: the afterimage codes it fills with the positions above */ \
    X(w_p1_trail_codes, 0x1018E4)         /* 16 code words of player 1's afterimage history, entry 0 the newest */ \
    X(w_p2_trail_codes, 0x101904)         /* 16 code words of player 2's afterimage history, entry 0 the newest */ \
    /* per-player play words, extends and lives */ \
    X(w_p1_points_rate, 0x101924)         /* 10 bytes; also w_counter_block1 */ \
    X(w_p2_points_rate, 0x10192E)         /* 10 bytes; also w_counter_block2 */ \
    X(w_p1_type_phase, 0x101938)          /* word; also w_style0_force1 */ \
    X(w_p2_type_phase, 0x10193A)          /* word; also w_style0_force2 */ \
    X(w_p1_ship_lost, 0x10193C)           /* word */ \
    X(w_p2_ship_lost, 0x10193E)           /* word */ \
    X(w_p1_keep_pointers, 0x101940)       /* word */ \
    X(w_p2_keep_pointers, 0x101942)       /* word */ \
    X(w_p1_drop_override, 0x101944)       /* word */ \
    X(w_p2_drop_override, 0x101946)       /* word */ \
    X(w_p1_drop_count, 0x101948)          /* word */ \
    X(w_p2_drop_count, 0x10194A)          /* word */ \
    X(w_p1_bonus_block, 0x10194C)         /* word */ \
    X(w_p2_bonus_block, 0x10194E)         /* word */ \
    X(w_extend_threshold1, 0x101950)      /* long; also w_p1_extend_at */ \
    X(w_extend_threshold2, 0x101954)      /* long; also w_p2_extend_at */ \
    X(w_extend_step1, 0x101958)           /* word */ \
    X(w_extend_step2, 0x10195A)           /* word */ \
    X(w_p1_lives, 0x101964)               /* word; also w_lives1, w_p1_stock */ \
    X(w_p2_lives, 0x101966)               /* word; also w_lives2, w_p2_stock */ \
    /* level and difficulty: the words hold the values in their low bytes */ \
    X(w_level, 0x101968)                  /* word, the level in its low byte (w_difficulty); also w_rank, w_attack_level */ \
    X(w_difficulty, 0x101969)             /* byte, 0-63 */ \
    X(w_level_half, 0x10196A)             /* word; also w_attack_level_half, w_difficulty_b, w_level2 */ \
    X(w_difficulty_half, 0x10196B)        /* byte */ \
    X(w_level_quarter, 0x10196C)          /* word; also w_difficulty_c */ \
    X(w_difficulty_quarter, 0x10196D)     /* byte */ \
    X(w_level_excess, 0x10196E)           /* word; also w_difficulty_hi */ \
    X(w_difficulty_excess, 0x10196F)      /* byte */ \
    /* stage progress and bullet set */ \
    X(w_stage_frames, 0x101970)           /* long */ \
    X(w_stage_section_copy, 0x101974)     /* word */ \
    X(w_stage_section, 0x101976)          /* word */ \
    X(w_stage, 0x101978)                  /* word */ \
    X(w_bullet_set, 0x10197A)             /* word */ \
    /* background scripts */ \
    X(w_bg_strip0, 0x10197C)              /* BgStripRecord, 6 bytes */ \
    X(w_bg_strip1, 0x101982)              /* BgStripRecord, 6 bytes */ \
    X(w_bg_strip2, 0x101988)              /* BgStripRecord, 6 bytes */ \
    X(w_bg_counter, 0x10198E)             /* word; also w_bg_script_count, w_bg_trigger_count, w_script_counter, w_stage_clock, w_stage_progress */ \
    X(w_bg_counter_start, 0x101990)       /* word */ \
    X(w_bg_reader0, 0x101996)             /* BgReader, 10 bytes */ \
    X(w_bg_reader1, 0x1019A0)             /* BgReader, 10 bytes */ \
    X(w_bg_reader2, 0x1019AA)             /* BgReader, 10 bytes */ \
    /* status display and the block curtain */ \
    X(w_status_display, 0x1019BC)         /* word; also w_status_display_on, w_status_enable */ \
    X(w_curtain, 0x1019C6)                /* 300 CurtainBlocks of 16 bytes (20 rows of 15); also w_clear_obj */ \
    X(w_curtain_count, 0x102C86)          /* word; also w_stage_clear_timer */ \
    X(w_curtain_hide, 0x102C88)           /* word; also w_stage_end_screen */ \
    /* player records, shots and per-player pools */ \
    X(w_player1, 0x102C8C)                /* PlayerRecord, 64 bytes */ \
    X(w_player2, 0x102CCC)                /* PlayerRecord, 64 bytes */ \
    X(w_p1_subrecs, 0x102D0C)             /* 2 PlayerSubRecords of 32 bytes; also w_player_sub1, w_subrecs1 */ \
    X(w_p2_subrecs, 0x102D4C)             /* 2 PlayerSubRecords of 32 bytes; also w_player_sub2, w_subrecs2 */ \
    X(w_p1_shot_list, 0x102D8E)           /* 36 ShotRecords of 40 bytes; also w_p1_shots, w_shot_list1, w_shots1 */ \
    X(w_p2_shot_list, 0x10332E)           /* 36 ShotRecords of 40 bytes; also w_p2_shots, w_shot_list2, w_shots2 */ \
    X(w_player_pool1, 0x1038CE)           /* 25 records of 32 bytes */ \
    X(w_player_pool2, 0x103BEE)           /* 25 records of 32 bytes */ \
    X(w_beam1, 0x103F0E)                  /* 32 bytes; also w_pool_ctrl1 */ \
    X(w_beam2, 0x103F2E)                  /* 32 bytes; also w_pool_ctrl2 */ \
    X(w_beam_tip1, 0x103F4E)              /* 32 bytes; also w_player_aux1 */ \
    X(w_beam_tip2, 0x103F6E)              /* 32 bytes; also w_player_aux2 */ \
    X(w_items_lead, 0x103F8E)             /* word before the item counts, cleared with them; also w_series_count */ \
    X(w_p1_items_a, 0x103F90)             /* word */ \
    X(w_p1_items_b, 0x103F92)             /* word */ \
    X(w_p2_items_a, 0x103F94)             /* word */ \
    X(w_p2_items_b, 0x103F96)             /* word */ \
    X(w_pool_hide1, 0x103FF8)             /* word; also w_pool_block1 */ \
    X(w_pool_hide2, 0x103FFA)             /* word; also w_pool_block2 */ \
    X(w_player_sparks1, 0x103FFC)         /* 100 SparkRecords of 14 bytes; also w_spark_table */ \
    X(w_player_sparks2, 0x104574)         /* 100 SparkRecords of 14 bytes */ \
    /* control bytes and stage flags */ \
    X(w_p1_controls, 0x104AEC)            /* 2 bytes: level, newly pressed */ \
    X(w_p2_controls, 0x104AEE)            /* 2 bytes: level, newly pressed */ \
    X(w_raw_controls, 0x104AF0)           /* 4 bytes: level and newly pressed bytes of both players */ \
    X(w_player_edge_flags, 0x104AF4)      /* byte; also w_stage_flags */ \
    X(w_bg_flags, 0x104AF5)               /* byte */ \
    /* object records: part pools, object table, cell pools and bullets */ \
    X(w_part_pool_a, 0x104AF6)            /* 80 PartRecords of 32 bytes */ \
    X(w_part_pool_b, 0x1054F6)            /* 34 PartRecords of 32 bytes; also w_title */ \
    X(w_object_table, 0x105936)           /* 60 ObjectTableRecords of 64 bytes */ \
    X(w_remains_pool, 0x106836)           /* 36 PoolCells of 32 bytes */ \
    X(w_bullets, 0x106CB6)                /* 245 BulletRecords of 64 bytes (225 used while w_bullet_set is 0) */ \
    X(w_pool_a9f6, 0x10A9F6)              /* 10 PoolCells of 32 bytes */ \
    X(w_bonus_pool, 0x10AB36)             /* 150 PoolCells of 32 bytes */ \
    /* player type selection; the title and start screens' prompt before it */ \
    X(w_type_sequence, 0x10BDF6)          /* the ship-type screen's sequence record: locks, states, marker positions, pressed bits, code offsets; also w_start_prompt (22 entries of 6 bytes: x, y, code words, the waving start prompt); also the end-of-loop pages' GlyphEntry list (x, y, aux words) */ \
    X(w_fragment_pool, 0x10C1F6)          /* 20 PoolCells of 32 bytes */ \
    X(w_attached_fx, 0x10C476)            /* 40 PoolCells of 32 bytes */ \
    X(w_bullet_cancel_obj, 0x10C976)      /* 45 records of 32 bytes */ \
    X(w_cancel_mode, 0x10C977)            /* byte */ \
    X(w_fx_pool1, 0x10CF16)               /* 30 PoolCells of 32 bytes */ \
    X(w_fx_pool2, 0x10D2D6)               /* 30 PoolCells of 32 bytes */ \
    X(w_part_pool_c, 0x10D696)            /* 73 PartRecords of 32 bytes */ \
    X(w_trail_records, 0x10DFB6)          /* 15 TrailRecords of 64 bytes */ \
    /* large objects and enemy groups */ \
    X(w_kill_count_base, 0x10E734)        /* base of the kill-count slots 2, 4, 6, 8 (TaskRecord +56 as a byte offset) */ \
    X(w_large_obj_defeated, 0x10E736)     /* word; also w_kill_counter, w_group_kill_counts (4 words from here) */ \
    X(w_large_word0, 0x10E738)            /* word; also w_large_obj_param, w_obj_signal0, w_type_word_a */ \
    X(w_large_word1, 0x10E73A)            /* word; also w_obj_signal1, w_type_word_b */ \
    X(w_large_word2, 0x10E73C)            /* word */ \
    X(w_large_word3, 0x10E73E)            /* word */ \
    X(w_large_word4, 0x10E740)            /* word */ \
    X(w_destroyed_marks, 0x10E742)        /* word; also w_group_kill_bits; as a long, large object D's shared vitality */ \
    X(w_target_kill_count, 0x10E748)      /* word */ \
    X(w_blast_attr, 0x10E74A)             /* byte; also w_blast_params */ \
    X(w_blast_burst_off, 0x10E74B)        /* byte */ \
    X(w_trail_requests, 0x10E74E)         /* 15 TrailRequests of 8 bytes */ \
    /* spawning */ \
    X(w_large_enemy_present, 0x10E7C6)    /* word; also w_big_enemy_alive, w_blocker_active, w_spawn_veto */ \
    X(w_pulse_off, 0x10E7C8)              /* word; also w_stage4_flash_off */ \
    X(w_formation_count, 0x10E7DC)        /* word */ \
    X(w_spawn_params, 0x10E7E0)           /* SpawnParams, 44 bytes */ \
    /* hit pass, events and the view */ \
    X(w_hit_player_bit, 0x10E840)         /* word */ \
    X(w_players_held, 0x10E856)           /* word; also w_launch_flags, the hold word of special screens (slot 55 skips its screen object and sequence) */ \
    X(w_event_flags, 0x10E858)            /* byte */ \
    X(w_event_flags2, 0x10E859)           /* byte; also w_hud_flags */ \
    X(w_view_y, 0x10E85A)                 /* word */ \
    X(w_view_y_delta, 0x10E85C)           /* word */ \
    X(w_view_y_prev, 0x10E860)            /* word */ \
    X(w_scroll_follow_mode, 0x10E862)     /* word */ \
    X(w_10e866, 0x10E866)                 /* word, role not settled: cleared by the player tasks' first run */ \
    X(w_view_request, 0x10E86A)           /* word; also w_scroll_request */ \
    /* background continuation, horizon and bullet hold */ \
    X(w_bg_continuation, 0x10E86C)        /* long */ \
    X(w_shadow_horizon, 0x10E874)         /* word; also w_horizon_y */ \
    X(w_pulse_phase, 0x10E877)            /* byte */ \
    X(w_bullet_hold_timer, 0x10E878)      /* word; also w_bullet_grace, w_fire_hold_count */ \
    /* player movement and beams */ \
    X(w_player1_dx, 0x10E87C)             /* word; also w_pool_speed1 */ \
    X(w_player2_dx, 0x10E87E)             /* word; also w_pool_speed2 */ \
    X(w_beam_end1, 0x10E880)              /* word; also w_pool_stop_x1 */ \
    X(w_beam_end2, 0x10E882)              /* word; also w_pool_stop_x2 */ \
    /* score and bullet words, name entry, effect variants */ \
    X(w_hi_score_reached, 0x10E884)       /* word */ \
    X(w_bullet_code_base, 0x10E886)       /* word */ \
    X(w_variant_cycle, 0x10E888)          /* word */ \
    X(w_bullet_release_phase, 0x10E88A)   /* word */ \
    X(w_name_screen_drawn, 0x10E8A0)      /* word */ \
    X(w_fx_variant1, 0x10E8A2)            /* word */ \
    X(w_fx_variant2, 0x10E8A4)            /* word */ \
    X(w_pal16_buf, 0x10E8A6)              /* 16 colour words */ \
    X(w_pending1, 0x10E8CA)               /* long; also w_points_pending1 */ \
    X(w_pending2, 0x10E8CE)               /* long; also w_points_pending2 */ \
    /* palette buffer */ \
    X(w_palette_buf, 0x10E8F2)            /* PaletteBuffer, 4096 bytes: 4 groups x 32 blocks x 16 colours */ \
    /* the spiral formation's end */ \
    X(w_formation_done, 0x10E87A)         /* word: 1 once the formation's last piece has left the band */ \
    X(w_tally1_w10, 0x1017D0)             /* word +10 of the first tally block counted from w_tally_lead */ \
    X(w_tally2_w10, 0x1017FA)             /* word +10 of the second tally block counted from w_chain_gain */ \
    /* the auxiliary multi-part object */ \
    X(w_aux_start_word, 0x101846)         /* word: cleared when the auxiliary multi-part object starts */

// Tables in the program ROM that the game reads: X(name, address).
#define VXM_ROM_TABLE_LIST(X) \
    X(TaskClassTable, 0x00043A)          /* 61 TaskClassEntries of 8 bytes: the jump to slot n's handler, then the slot group byte at +7 */ \
    X(DEMO_BAND_TABLE, 0x000C50)         /* at least 32 colour words: the palette band of flow state 5 */ \
    X(STAGE_END_BONUS_LABELS, 0x0014B8)  /* 4 x (attribute word, code word) by the bonus players / 2 */ \
    X(STAGE_END_ANIM_LONGS, 0x0014C8)    /* 13 longs by the loop index; the low word starts the panel animation */ \
    X(STAGE_END_BONUS_COUNTS, 0x0014FC)  /* 13 words by the loop index: the stage-clear awards */ \
    X(STAGE_END_TEMPLATE, 0x001EAE)      /* 40 bytes: the stage-end record from +6 */ \
    X(STAGE_END_P1_CODES, 0x001ED4)      /* 6 code words: player 1's animated panel code by byte offset 0-10 */ \
    X(STAGE_END_P2_CODES, 0x001EE0)      /* 6 code words: player 2's animated panel code by byte offset 0-10 */ \
    X(STAGE_END_FADE_IN, 0x001EEC)       /* fade source of the stage-end set-up */ \
    X(STAGE_END_FADE_PANELS, 0x001EF2)   /* fade source of the panel start */ \
    X(STAGE_END_SLIDE_IN, 0x001EFC)      /* 39 longs (x step word, y step word): the panel slide-in */ \
    X(STAGE_END_BONUS_SLIDE, 0x001FC2)   /* 7 longs (x step word, y step word): the bonus slide */ \
    X(STAGE_END_FADE_BONUS, 0x001FDE)    /* fade source at the end of the bonus slide */ \
    X(STAGE_END_FILL, 0x001FE8)          /* PaletteFillDesc of the slide-in's 34th step */ \
    X(STAGE_END_LOAD, 0x001FEE)          /* PaletteLoadDesc of the slide-in's 36th step */ \
    X(STAGE_END_OUT, 0x001FF6)           /* PaletteLoadDesc before the fade-out */ \
    X(STAGE_END_PALETTES, 0x001FFE)      /* 6 PaletteLoadDescs of the set-up */ \
    /* sprite-script sequence */ \
    X(SEQUENCE_FADE_SOURCE, 0x002352)    /* fade source of the sequence's speed-24 command */ \
    X(SEQUENCE_SCRIPT, 0x00256E)         /* byte pairs: speed commands, move and stand steps, an end pair */ \
    X(SEQUENCE_FRAMES, 0x0025E0)         /* 17 longs, used from +64 down: frame timer word, upper-half code word */ \
    /* stage controller, by 2 x w_stage or 4 x w_stage */ \
    X(STAGE_MUSIC_TABLE, 0x0026BC)       /* words: the stage music's byte offset for rc_sound_script_start */ \
    X(STAGE_COUNTER_BASE, 0x0026E2)      /* words: w_bg_counter at section 0 of the stage */ \
    X(STAGE_STRIP0_LISTS, 0x0026F0)      /* longs: the stage's layer-0 tile lists, 400 bytes a section */ \
    X(STAGE_STRIP1_LISTS, 0x002708)      /* longs: the stage's layer-1 tile lists */ \
    X(STAGE_CHECKPOINTS, 0x002A70)       /* longs: the stage's checkpoint table of 6-byte entries, ended by a first word 0x00FF */ \
    X(STAGE_SCRIPTS, 0x002E3E)           /* longs: the address of the stage's three background-script addresses */ \
    X(BgCommandTable, 0x00328C)          /* 24 four-byte branches, one per background-script opcode */ \
    X(FLOW_STATE_TABLE, 0x003C44)        /* 15 four-byte branches to the game-flow state bodies, by w_flow_state */ \
    /* the spark-gather child */ \
    X(SPARK_CENTRE_TEMPLATE, 0x02BF5E)   /* one 16-byte part template entry: the centre, part 0 */ \
    X(SPARK_TEMPLATE, 0x02BF6E)          /* one 16-byte part template entry: each of the sparks, parts 1-6 */ \
    X(SPARK_PART1_FRAMES, 0x02C300)      /* 11 entries of 8 bytes by index 0, 8 ... 80: part 1's code word, offset long, size word */ \
    X(SPARK_PAIR_FRAMES, 0x02C360)       /* 10 entries of 16 bytes by index 0, 16 ... 144: part 1, then part 2 (code, offsets, size) */ \
    X(SPARK_PAIR_FRAMES_MIRRORED, 0x02C410)   /* the same for a mirrored parent */ \
    X(SPARK_HIT_BOXES, 0x02C4C0)         /* 11 entries of 8 bytes by index / 2: part 3's box longs +16 and +20 */ \
    /* sixteen-colour fade steps */ \
    X(PAL16_STEP_TABLE, 0x02C6CE)        /* 16 words by step index: the amount added to or taken from every colour component */ \
    /* effect bursts */ \
    X(PART_BURST_TABLE, 0x02E50C)        /* 11 bytes by pass counter 10-0: byte +14 of the pass's effect tasks, bit 7 set = no task */ \
    /* attract states */ \
    X(RANKING_MARKER_CODES, 0x003DEC)    /* 5 rows of 6 words: the ranking marker codes by row and step */ \
    /* title and start screens */ \
    X(TITLE_COIN_TEXT, 0x004165)         /* 0-terminated string: the coin text shown below the start price */ \
    X(TITLE_TEXT_1, 0x004199)            /* 0-terminated string: the first title text */ \
    X(TITLE_TEXT_2, 0x004234)            /* 0-terminated string: the second title text */ \
    X(TITLE_TEXT_5, 0x0042CF)            /* 0-terminated string: the fifth title text, shown with option bit 2 */ \
    X(TITLE_TEXTS_3, 0x0042EE)           /* 4 string longs by option word bits 2-3: the third title text */ \
    X(TITLE_TEXTS_4, 0x0042FE)           /* 4 string longs by option word bits 0-1: the fourth title text */ \
    /* attract demo state */ \
    X(DemoSetupTable, 0x00480A)          /* 3 DemoSetup entries of 28 bytes: stage words, input script longs, both players' type and power words */ \
    /* attract interlude screen */ \
    X(INTERLUDE_FADE_SOURCE, 0x004D58)   /* fade source of both fades of flow state 9 */ \
    /* game-start state */ \
    X(DIFFICULTY_TABLES, 0x005092)       /* 4 longs by option word bits 0-1: the per-stage base difficulty table of a game */ \
    X(DEMO_DIFFICULTY_TABLE, 0x0050AA)   /* bytes by w_stage: the base difficulty values of the attract demo */ \
    /* game-start state, continued */ \
    X(START_LIVES_TABLE, 0x0050D2)       /* 4 words by option word bits 4-5: the starting lives */ \
    /* attract picture screens */ \
    X(PICTURE_FADE_SOURCE, 0x0051C0)     /* fade source of both fades of flow state 13 */ \
    X(ProgramSumEven, 0x0052E2)          /* word: the expected 16-bit sum of the ROM's even-addressed bytes */ \
    X(ProgramSumOdd, 0x0052E6)           /* word: the expected 16-bit sum of the ROM's odd-addressed bytes */ \
    X(ScrollOffsetsFlagSet, 0x00571A)    /* 6 words added to the scroll positions while w_flip_flag is not 0 */ \
    X(ScrollOffsetsFlagClear, 0x00572A)  /* 6 words added to the scroll positions while w_flip_flag is 0 */ \
    /* player tasks */ \
    X(PLAYER_INIT_WORDS_P1, 0x00612C)    /* 5 words: player 1's PlayerRecord +0..+9 at the first run */ \
    X(PLAYER_INIT_WORDS_P2, 0x006136)    /* 5 words: player 2's PlayerRecord +0..+9 */ \
    X(PLAYER_INIT_BLOCK, 0x006140)       /* 54 bytes: PlayerRecord +10..+63 at the first run */ \
    X(PLAYER_VARIANTS_P1, 0x006176)      /* 3 entries of 8 bytes by variant: attr byte, speed byte, code word, box long */ \
    X(PLAYER_VARIANTS_P2, 0x00618E)      /* the same for player 2 */ \
    X(SHOT_COUNT_PTRS_MODE0, 0x0061A6)   /* 3 longs by variant: the first shot-count pointer with mode 0; the second pointer's 3 longs follow */ \
    X(SHOT_COUNT_PTRS_MODE1, 0x0061BE)   /* the same with mode non-zero */ \
    X(SHOT_COUNT_PTRS_TYPE_A, 0x00624E)  /* 3 longs by variant: the first shot-count pointer on the ship-type screen */ \
    X(SHOT_COUNT_PTRS_TYPE_B, 0x00625A)  /* 3 longs by variant: the second pointer there */ \
    X(FIRE_WORDS_MODE0, 0x006266)        /* 3 entries of 2 words by variant: fire_interval/burst_base and word +54, mode 0 */ \
    X(FIRE_WORDS_MODE1, 0x006272)        /* the same with mode non-zero */ \
    /* ship movement, bomb and fire */ \
    X(STICK_DIRS, 0x00627E)              /* 16 bytes by the level bits up/down/left/right: dir, bit 7 set = no movement */ \
    X(SHAKE_OFFSETS, 0x00628E)           /* 24 words by the byte offset shake_index: taken from off_x during the special bomb */ \
    /* player tasks */ \
    X(MODE_BYTE56, 0x006582)             /* 3 bytes by variant: PlayerRecord +56 with mode non-zero */ \
    X(POSE_CODES, 0x006CF8)              /* the centre of 5 pose code words, byte offsets -4..+4 */ \
    X(POSE_BOXES, 0x006D06)              /* the centre of 5 hit-box longs, byte offsets -8..+8 */ \
    /* ship hit, down sequence and player sparks */ \
    X(DOWN_ANIMS, 0x006FF0)              /* 3 longs by variant: the ship's explosion animation, frames of 10 bytes (countdown, code, size, offsets long), code 0 last */ \
    X(DOWN_PATH, 0x007146)               /* path entries of 12 bytes (word, word, long, long) for a downed ship; a negative first word ends it */ \
    X(SPARK_CODES, 0x0073C6)             /* 32 words: the first sprite code of a new spark, by byte offset */ \
    /* player type selection */ \
    X(TYPE_SELECT_CODES_A, 0x007AF4)     /* code words of the ship-type screen's first sprite pair, by the sequence's byte offset +128 */ \
    X(TYPE_SELECT_CODES_B, 0x007B10)     /* code words of the second sprite pair, by the byte offset +128 */ \
    X(TYPE_SELECT_CODES_C, 0x007B2C)     /* code words of the third sprite pair, by the byte offset +130 */ \
    /* ship movement, bomb and fire */ \
    X(BOMB_SOUNDS, 0x007B56)             /* 3 entries of 2 words by variant: the normal bomb's sound to stop (0 = none) and to start */ \
    X(SPECIAL_BOMB_SOUNDS, 0x007B62)     /* the same for the special bomb */ \
    /* the shot handlers: code tables of the normal table (0x0091B0) */ \
    X(SHOT_K0_CODE_OFFSETS, 0x0091E8)    /* 6 words by anim_index (byte offset): added to a kind-0 shot's flight code while code_flag is set */ \
    X(SHOT_K8_CODE_TOGGLES, 0x00931A)    /* 6 words by anim_index: XORed into a kind-8 shot's code every frame in flight */ \
    X(SHOT_K8_IMPACTS, 0x009378)         /* longs by anim_index AND 0x0C: addresses of 8-byte impact blocks (code, size, offsets long) */ \
    X(SHOT_K1_CODE_OFFSETS, 0x009428)    /* 6 words: as SHOT_K0_CODE_OFFSETS for kind 1 */ \
    X(SHOT_K9_CODE_TOGGLES, 0x00955A)    /* 6 words: as SHOT_K8_CODE_TOGGLES for kind 9 */ \
    X(SHOT_K9_IMPACTS, 0x0095B8)         /* longs: as SHOT_K8_IMPACTS for kind 9 */ \
    X(SHOT_K2_CODE_OFFSETS, 0x009668)    /* 6 words: as SHOT_K0_CODE_OFFSETS for kind 2 */ \
    X(SHOT_K10_CODE_TOGGLES, 0x00979A)   /* 6 words: as SHOT_K8_CODE_TOGGLES for kind 10 */ \
    X(SHOT_K10_IMPACTS, 0x0097F8)        /* longs: as SHOT_K8_IMPACTS for kind 10 */ \
    X(SHOT_K11_IMPACTS, 0x0099E8)        /* longs by word +28 AND 0x0C: addresses of 8-byte impact blocks (code, size, offsets long) */ \
    X(SHOT_K12_IMPACTS, 0x009B86)        /* longs: as SHOT_K11_IMPACTS for kind 12 */ \
    X(SHOT_K13_IMPACTS, 0x009D28)        /* longs: as SHOT_K11_IMPACTS for kind 13 */ \
    /* slot 55's object pass: the scripted sprite sequence */ \
    X(OBJPASS_SEQ_ENTRIES, 0x009F6A)     /* entries of 8 bytes (script long, sprite-list long) by the sequence's entry offset */ \
    X(OBJPASS_SEQ_SCRIPT, 0x009F8A)      /* words: a wait (0-0x7FFF) before the next sprite is shown; bit 15 set ends the script, the wait before the next step follows */ \
    X(OBJPASS_SEQ_SPRITES, 0x00A15A)     /* entries of 6 bytes (x, y in 1/64 pixel, code word): the sprites the script shows in turn */ \
    /* the shot handlers: code tables of the flow-state-11 table (0x00A6BE) */ \
    X(SHOT_K0_CODE_OFFSETS_F11, 0x00A71A)  /* 6 words: as SHOT_K0_CODE_OFFSETS for the twin handler */ \
    X(SHOT_K8_CODE_TOGGLES_F11, 0x00A846)  /* 6 words: as SHOT_K8_CODE_TOGGLES for the twin handler */ \
    X(SHOT_K1_CODE_OFFSETS_F11, 0x00A85E)  /* 6 words */ \
    X(SHOT_K9_CODE_TOGGLES_F11, 0x00A98A)  /* 6 words */ \
    X(SHOT_K2_CODE_OFFSETS_F11, 0x00A9A2)  /* 6 words */ \
    X(SHOT_K10_CODE_TOGGLES_F11, 0x00AACE) /* 6 words */ \
    /* the bullet-cancel object: controller of states 0 and 4, part step */ \
    X(CANCEL_TEMPLATE0, 0x00AE6C)        /* 34 bytes: record 0 of state 0 (+2 long, +6 word, +10 word, +12..+35, +36 word) */ \
    X(CANCEL_LIST0_RESTART, 0x00AE8E)    /* frames of 8 bytes: where state 0's picture list loops to */ \
    X(CANCEL_OPENING_LIST, 0x00AECE)     /* frames of 8 bytes (code, size, offsets long), a negative code ends it: the opening animation */ \
    /* the bullet-cancel object: state 2, the movers and their trails */ \
    X(CANCEL_TEMPLATE2, 0x00B0D2)        /* 30 bytes: record 0 of state 2 (+2 long, +6 long, +10 word, +12..+31 five longs) */ \
    X(CANCEL_MOVER_TEMPLATES, 0x00B0F0)  /* 8 x 28 bytes right after CANCEL_TEMPLATE2: bytes +0..+27 of records 1..8 */ \
    X(CANCEL_TRAIL_TEMPLATE, 0x00B29A)   /* 12 bytes: code, size, offsets long, script long (frames of 8 bytes, code 0 ends) */ \
    /* the bullet-cancel object: controller of states 0 and 4 */ \
    X(CANCEL_TEMPLATE4, 0x00B394)        /* 36 bytes: record 0 of state 4 from +2 */ \
    X(CANCEL_LIST4_RESTART, 0x00B3B8)    /* frames of 8 bytes: where state 4's picture list loops to */ \
    /* the bullet-cancel object: state 1, the first beam */ \
    X(CANCEL_STEPS1, 0x00B50E)           /* 8-byte entries by the byte offset +34: loop-end codes of record 0, head, muzzle, impact */ \
    X(CANCEL_TEMPLATE1, 0x00B90A)        /* 94 bytes: the controller +2..+63, then +0, +24, +28 longs of records 42, 43, 44 */ \
    X(CANCEL_FIRING1, 0x00BA58)          /* 16-byte frames of record 0 while firing: code, size, three longs */ \
    X(CANCEL_PRECOLUMN1, 0x00BC38)       /* 8 sets of three 8-byte frames (code, size, offsets long): the pre-column segments */ \
    X(CANCEL_COLUMN1, 0x00BC98)          /* 96-byte blocks of 8 entries of 12 bytes (code, size, offsets long, box_top/box_bottom long); step n lays block n, block 0 is the last four pre-column sets */ \
    /* the bullet-cancel object: states 3 and 5, the second and third beams */ \
    X(CANCEL_LEVELS3, 0x00C10C)          /* 8-byte entries by the byte offset +34: loop-end codes of record 0, head, muzzle, impact */ \
    X(CANCEL_TEMPLATE3, 0x00C50A)        /* 94 bytes: the controller +2..+63, then +0, +24, +28 longs of records 42, 43, 44 */ \
    X(CANCEL_CHARGED3, 0x00C658)         /* 16-byte frames of record 0 after the charge: code, size, three longs */ \
    X(CANCEL_STREAM3, 0x00C838)          /* 8 rows of three 8-byte frames (code, size, offsets long): the stream segments */ \
    X(CANCEL_COLUMN3, 0x00C898)          /* 96-byte sets of 8 entries of 12 bytes (code, size, offsets long, +20 long); the first in use is set 1 */ \
    X(CANCEL_LEVELS5, 0x00CD0C)          /* 8-byte entries by the byte offset +34: level value, then the head's, muzzle's, impact's loop-end codes */ \
    X(CANCEL_TEMPLATE5, 0x00D0F6)        /* 94 bytes: as CANCEL_TEMPLATE3 */ \
    X(CANCEL_CHARGED5, 0x00D244)         /* 16-byte frames of record 0 after the charge */ \
    X(CANCEL_STREAM5, 0x00D424)          /* 8 rows of three 8-byte frames: the stream segments */ \
    X(CANCEL_COLUMN5, 0x00D484)          /* 96-byte sets of 8 entries of 12 bytes; the first in use is set 1 */ \
    /* the bullet-cancel object: part step */ \
    X(CANCEL_WOBBLE, 0x00D82A)           /* 3 entries of 4 bytes by offset 0, 4, 8: speed word, 64-step direction word */ \
    X(CANCEL_SLIDE, 0x00D836)            /* words by the even slide index 2..38: subtracted from x */ \
    /* the player sub-records: driver, attack state and beam upkeep */ \
    X(SUBREC_TEMPLATES, 0x00DBA8)        /* 3 longs by ship variant: the pair's 54-byte first-run template */ \
    X(SUBREC_TIP_WORDS, 0x00DBB4)        /* 3 words by ship variant: the beam tip's words +2 and +30 at the first run */ \
    X(SUBREC_PARK_TEMPLATE, 0x00DBBE)    /* 42 bytes: the parked pair */ \
    /* the player sub-records: kind handlers */ \
    X(SUBREC_SPREAD_TIMER_STEPS, 0x00DBBA) /* 4 bytes by control level & 3: taken off a kind-1 phase timer each frame */ \
    X(SUBREC_ORBIT_CODES, 0x00DBD8)      /* 33 words by folded orbit phase 0-32: kind-0 sprite codes */ \
    X(SUBREC_ORBIT_OFFSETS_S1, 0x00DC1A) /* 33 (dx, dy) word pairs by folded orbit phase: kind-0 orbit, style 1 */ \
    X(SUBREC_ORBIT_OFFSETS_S0, 0x00DC9E) /* the same for style 0 */ \
    X(SUBREC_SPREAD_CODES, 0x00DD22)     /* 9 words by spread size / 8: kind-1 sprite codes */ \
    X(SUBREC_SPREAD_LIMITS_1, 0x00E202)  /* 4 bytes by control level & 3: upper limit of the first kind-1 phase */ \
    X(SUBREC_SPREAD_LIMITS_2, 0x00E206)  /* 4 bytes by control level & 3: lower limit of the second kind-1 phase (0 taken as 256) */ \
    X(BEAM_END_BYTES, 0x00E796)          /* 5 bytes by level: byte +31 of the style-0 end-effect cell */ \
    X(BEAM_SEGMENT_TEMPLATES, 0x00E974)  /* 3 longs by kind, each to 5 longs by level: 24-byte segment templates, style 0 */ \
    X(BEAM_SEGMENT_TEMPLATES_S1, 0x00E9BC) /* the same for style 1 */ \
    X(BEAM_END_TEMPLATES, 0x00EA04)      /* 3 longs by kind, each to 5 longs by level: 26-byte kind-5 end-effect templates */ \
    X(BEAM_END_TEMPLATES_S1, 0x00EA4C)   /* the same: 25-byte kind-9 end-effect templates, style 1 */ \
    X(BEAM_SEGMENT_LIMITS, 0x00EA94)     /* 3 longs by kind, each to 5 longs by level: limit word, step word of the segment code offset */ \
    X(BEAM_SEGMENT_LIMITS_S1, 0x00EADC)  /* 5 longs by level: limit word, step word, style 1 */ \
    X(BEAM_STARTUP_TEMPLATES, 0x00EAF0)  /* 15 longs by 4 x kind + 12 x level: 28-byte start-up templates of cell 21 */ \
    X(BEAM_STARTUP_TEMPLATES_S1, 0x00EB2C) /* 5 longs by level: 26-byte start-up templates, style 1 */ \
    /* the player sub-records: their shots */ \
    X(SUBSHOT_K0_LEVELS, 0x00ED6A)       /* 5 longs by shot level: 16-byte kind-3 level records (direction table, 3 longs) */ \
    X(SUBSHOT_K1_LEVELS, 0x00ED7E)       /* 5 longs by shot level: 8-byte kind-4 level records (angle table, 1 long) */ \
    X(SUBSHOT_K2_LEVELS, 0x00ED92)       /* 5 longs by shot level: 34-byte kind-5 level records */ \
    /* the charge beam's cells of the per-player pools */ \
    X(PLPOOL_K0_SCRIPTS, 0x00FD0A)       /* 5 longs by level: start-up scripts of kind 0 */ \
    X(PLPOOL_K1_SCRIPTS, 0x00FDB2)       /* 5 longs by level: start-up scripts of kind 1 */ \
    X(PLPOOL_K2_SCRIPTS, 0x00FE5A)       /* 5 longs by level: start-up scripts of kind 2 */ \
    X(PLPOOL_K4_FRAMES, 0x00FF36)        /* 5 entries of 20 bytes by level: kind-4 frame data */ \
    X(PLPOOL_K6_SCRIPTS, 0x01015A)       /* 5 longs by level: start-up scripts of kind 6 */ \
    X(PLPOOL_K8_FRAMES, 0x010236)        /* 5 entries of 20 bytes by level: kind-8 frame data */ \
    X(BEAM_CELL_ATTRS, 0x010430)         /* 3 words by ship variant: attr of the kind-3/4 cells */ \
    X(BEAM_CELL_ATTRS_K6, 0x0104EC)      /* 3 words by ship variant: attr of the kind-7/8 cells */ \
    X(BEAM_TIP_LISTS, 0x010752)          /* 3 x 5 longs by variant and level: the tip's code lists */ \
    X(BEAM_TIP_LISTS_STYLE1, 0x01096E)   /* 5 longs by level: the tip's code lists for style 1 */ \
    X(ObjectTypeTable, 0x015A8A)         /* ObjectTypeEntries of 8 bytes by kind: init long, update long */ \
    /* the launched shell and the animated tile block */ \
    X(SHELL_FLASH_CODES, 0x032CB8)       /* 3 words by w_variant_cycle (a byte offset): the muzzle flash's sprite code */ \
    X(SHELL_TEMPLATE, 0x0337C8)          /* one 28-byte part template entry: the shell's part record */ \
    X(TILE_BLOCK_CODES, 0x0337E4)        /* 4 words: the tile block's start codes, one drawn at random */ \
    X(COIN_TABLE_SELECT, 0x03FE12)       /* words; the first is the byte offset added to both coinage indexes */ \
    X(COINAGE_TABLE_1, 0x03FE32)         /* longs {coins word, credits word} of chute 1 by option bits 4-5 */ \
    X(COINAGE_TABLE_2, 0x03FE52)         /* longs {coins word, credits word} of chute 2 by option bits 6-7 */ \
    /* end-of-loop sequence and its pages */ \
    X(LOOP_END_THRESHOLDS, 0x040038)     /* 3 words by ship variant: the loop test's thresholds */ \
    X(LOOP_END_LABELS, 0x041144)         /* 19 zero-ended label lines back to back: pages 1, 2, 3, 4, 5, 0 */ \
    X(LOOP_END_MARKS_P1, 0x04124A)       /* words: page 1's item mark codes, 0xFFFF a gap before the next code */ \
    X(LOOP_END_MARKS_P2, 0x04127C)       /* the same for page 2 */ \
    X(LOOP_END_MARKS_P3, 0x0412A0)       /* the same for page 3 */ \
    X(LOOP_END_MARKS_P4, 0x0412BE)       /* the same for page 4, up to 0x0412C8 */ \
    X(LOOP_END_MESSAGES_0, 0x0412C8)     /* 5 message longs, then the messages (a zero-ended text and a pause byte each): kind 0 */ \
    X(LOOP_END_MESSAGES_1, 0x0413FE)     /* the same, 9 messages: kind 1 */ \
    X(LOOP_END_MESSAGES_3, 0x041736)     /* the same, 9 messages: kind 3 */ \
    X(LOOP_END_GLYPHS, 0x041934)         /* words by (character - 0x20) & 0xFF: the messages' sprite codes */ \
    X(LOOP_END_PLAY_FADE, 0x042B86)      /* fade source of the fade into the next loop */ \
    X(LOOP_END_HOLD_FADE, 0x048D8E)      /* fade source of the fade at a page's hold */ \
    X(LOOP_END_PICTURE, 0x085F50)        /* longs, 10 a column: the pages' layer-0 picture, tile long with its low word x 4 */ \
    /* name entry */ \
    X(NAME_RANK_LABELS, 0x04326C)        /* 5 entries of 8 bytes: three tile codes of a rank label; entry 4 - i for name i */ \
    X(NAME_GRID_TILES, 0x043294)         /* 28 words: the first tile code of each grid cell, cell order */ \
    X(NAME_CHARACTERS, 0x0432CC)         /* 27 words: the character word of cells 0-26 */ \
    X(NAME_HEADING, 0x043304)            /* words: a 2 x 2 block's first tile code, or (bit 15 set) a gap */ \
    X(NAME_PALETTE, 0x043324)            /* palette descriptor: descriptor long, colour pointer */ \
    X(NAME_FADE_SOURCE, 0x04332C)        /* colour source of the screen's fade-in and fade-out */ \
    X(CHAIN_CAP_TABLE, 0x04400C)         /* 2 words by w_bullet_set */ \
    X(CHAIN_GAIN_TABLE, 0x0440CC)        /* 3 words by ship variant */ \
    X(EXTEND_FIRST_TABLE, 0x044CA0)      /* 4 longs: first extend thresholds */ \
    X(EXTEND_STEP_TABLE, 0x044CDA)       /* 4 longs: extend steps */ \
    /* player-records task */ \
    X(RANK_DEFAULT_NAMES, 0x044D1E)      /* 15 words: the ranking's default names, copied in order */ \
    X(RANK_DEFAULT_CHOICES, 0x044D3C)    /* 5 words: the ranking's default type choices */ \
    X(STATUS_POPIN_TABLE, 0x045AC2)      /* long pointers to pop-in frames */ \
    X(STATUS_TIMER_TABLE, 0x045CE6)      /* long pointers by w_bullet_set */ \
    /* type-selection screen */ \
    X(SELECT_BG_COLUMNS, 0x0462C4)       /* 32 words by layer-0 column: the first tile code of the column */ \
    X(SELECT_PULSE_B, 0x046304)          /* type-4 fade descriptor: the pulse's second state */ \
    X(SELECT_PULSE_A, 0x046312)          /* type-4 fade descriptor: the pulse's first state */ \
    X(SELECT_DIGIT_LISTS, 0x048254)      /* 10 longs by timer digit: a list of sprite codes at 4-byte steps, ended by 0xFFFF; the first is the still image */ \
    /* spawn scheduler */ \
    X(SPAWN_LIST_TABLE, 0x04895E)        /* 12 longs: a stage's SpawnListEntry list by 4 x w_stage, 24 more with w_bullet_set */ \
    /* palette fades: quarter list, fade sources, type table, stage palettes */ \
    X(FADE_QUARTERS_DEFAULT, 0x048BFE)   /* 4 PaletteRange longs: the quarter list of the starters without a source */ \
    X(TRANSITION_FADE_SOURCE, 0x048CBE)  /* fade source of the scene transition's fade at its eighth call */ \
    X(RANKING_FADE_SOURCE, 0x048D5E)     /* fade source of the ranking screen's closing fade */ \
    X(STAGE_END_FADE_OUT, 0x048D7E)      /* fade source of the stage-end fade-out (not on the last stage of a loop) */ \
    X(FADE_TYPE_TABLE, 0x04918E)         /* 11 four-byte entries by fade_type: a return, then branches to the type steps */ \
    X(STAGE_PALETTE_TABLE, 0x049204)     /* 4 longs per stage by 16 x w_stage + 4 x group: addresses of the stage's colours */ \
    X(PULSE_SOURCE_B, 0x0496AC)          /* cross-fade source of the stage-4 pulse, started on odd attempts */ \
    X(PULSE_SOURCE_A, 0x0496B6)          /* cross-fade source of the stage-4 pulse, started on even attempts */ \
    /* memory viewer */ \
    X(MEM_REGION_TABLE, 0x049F88)        /* MemRegionEntries of 14 bytes (start long, 10-byte name), ascending starts */ \
    /* player carrier */ \
    X(CARRIER_TEMPLATE, 0x04A864)        /* part template list of the carrier's parts (rc_part_setup form) */ \
    X(CARRIER_SLIDE_SCRIPT, 0x04AD82)    /* signed words added to a ship's x offset; two zero words end its two phases */ \
    /* settings screen */ \
    X(SETTINGS_BIT_TABLE, 0x04B2EC)      /* 10 words by cursor: the option bit of the item (a field's lower bit) */ \
    X(SETTINGS_MARK_TABLE, 0x04B300)     /* 10 signed words by cursor: the cursor mark's cell, from 0x704200 */ \
    /* switch test and sound test */ \
    X(SWITCH_INDICATORS, 0x04B53C)       /* 19 SwitchIndicators of 4 bytes: signed cell offset from 0x704000, bit number */ \
    X(SOUND_TEST_TITLE, 0x04BEBE)        /* zero-terminated string: the sound test's top label */ \
    X(SOUND_TEST_LABEL_A, 0x04BEDE)      /* zero-terminated string: the first row-5 label */ \
    X(SOUND_TEST_LABEL_B, 0x04BEF4)      /* zero-terminated string: the second row-5 label */ \
    X(SOUND_TEST_LABEL_C, 0x04BF08)      /* zero-terminated string: the third row-5 label */ \
    X(SOUND_TEST_LABEL_D, 0x04BF1C)      /* zero-terminated string: the fourth row-5 label */ \
    X(SOUND_TEST_SCRIPT_LABEL, 0x04BF34) /* zero-terminated string: the script line's label */ \
    X(SOUND_TEST_SAMPLE_LABEL, 0x04BF42) /* zero-terminated string: the sample line's label */ \
    /* sprite-grid scene and block curtain */ \
    X(SCENE_PALETTE, 0x04BF56)           /* PaletteLoadDesc of the sprite-grid scene */ \
    X(SCENE_FRAME_TABLE, 0x04C10E)       /* 78 words by byte offset: first tile code of each picture frame, 0x3F71 = the blank frame */ \
    X(CURTAIN_Y_SPEEDS, 0x04CF20)        /* 15 signed words by grid column: a curtain block's base y speed */ \
    X(CURTAIN_FADE_SOURCE, 0x04D112)     /* fade source of the scatter's fade */ \
    X(CURTAIN_FADE_SOURCE_B, 0x04D11C)   /* the second fade source, loaded with bullet set B and not started */ \
    /* bonus-item pool and its points display */ \
    X(BONUS_DESCRIPTORS, 0x04D8D6)       /* 17 longs by 4 x kind: address of the kind's 20-byte bonus descriptor */ \
    X(POINTS_PICTURES, 0x04D97A)         /* 10 code words by picture index: the points display's first code */ \
    X(POINTS_ATTR_BYTES, 0x04D98E)       /* 6 bytes by variant: the points display's attribute high byte */ \
    X(POINTS_SECOND_CODES, 0x04DA26)     /* 5 code words by variant: first code of the second picture */ \
    /* bonus-item handlers */ \
    X(SERIES_POINTS, 0x04D3A4)           /* 22 BCD longs by series index 0-21 */ \
    X(SERIES_FORMS, 0x04D3FC)            /* 22 longs by series index: points-display picture index and variant */ \
    X(KIND7_STEPS, 0x04D454)             /* 6-byte motion steps by byte offset: next offset, frames, dx, dy */ \
    /* remains pool */ \
    X(REMAINS_DESCRIPTORS, 0x04DF78)     /* 8 longs by 4 x type: address of the type's 18-byte remains descriptor */ \
    X(REMAINS_RANDOM16, 0x04E006)        /* 16 bytes by random index AND 15 */ \
    /* fragment pool and its pass */ \
    X(FRAGMENT_SPIN_T0, 0x04E234)        /* 8 longs by octant: type 0's spin restart code (high word) and limit (low) */ \
    X(FRAGMENT_SPIN_T7, 0x04E30E)        /* 8 longs by octant: type 7's spin restart code and limit */ \
    X(FRAGMENT_OCTANT_CODES, 0x04E4A0)   /* 4 code words by octant AND 3: the first code of types 0 and 7 */ \
    X(FRAGMENT_T6_CODES, 0x04E4A8)       /* code words by the byte offsets below: type 6's code */ \
    X(FRAGMENT_T6_OFFSETS, 0x04E4C6)     /* 16 even bytes by random index AND 15: offsets into the codes above */ \
    X(FRAGMENT_DESCRIPTORS, 0x04E4D6)    /* 16 longs by 4 x type: address of the type's 10-byte fragment descriptor */ \
    /* item pool and the power-up item */ \
    X(ITEM_SCRIPT_STOPS, 0x04E68A)       /* words by player type index: the shot-script word at which a power-up stops stepping the pointers */ \
    X(ITEM_PICKUP_FRAMES, 0x04E8E4)      /* 21 entries of 10 bytes: code, size, x and y offsets, frames; played from 20 down */ \
    X(ITEM_DESCRIPTORS, 0x04F2CE)        /* longs by 4 x kind: address of the kind's 18-byte item descriptor */ \
    /* player effect pools: fill, pass and handlers */ \
    X(PlayerFxTypeTable, 0x04F75E)       /* 8 longs: PlayerFxTemplate addresses by type */ \
    X(PLAYER_FX_SPARK_CODES, 0x04F86E)   /* words read at -256..+254: first code of types 4-7 by twice a signed random byte */ \
    X(PLAYER_FX_SPARK_TIMERS, 0x04F88C)  /* words read at -256..+254: group timer and count of types 4-7, same index */ \
    X(PLAYER_FX_TEMPLATES, 0x04FACA)     /* 8 PlayerFxTemplates of 10 bytes by type: attribute, code, size, x and y offsets */ \
    X(PLAYER_FX_T1_LOOKS, 0x04FAD6)      /* the type-1 template's code, size and offsets, read by the type-2 conversion */ \
    X(PLAYER_FX_DIRS, 0x04FB2E)          /* 64 bytes by random index AND 63: base directions */ \
    /* attached-effect pool */ \
    X(ATTACHED_FX_DESCRIPTORS, 0x04FBEA) /* 26 longs by 4 x type: address of the type's 16-byte AttachedFxDescriptor */ \
    /* trails */ \
    X(TRAIL_DIR_TABLE, 0x050CA0)         /* 64 signed words by 64-step direction: byte offset of its pair in a pair block */ \
    /* enemy bullets, both sets: the tables of the processors, velocity routines, frame pickers and initialisers */ \
    X(BULLET_DESCRIPTORS_A, 0x05104E)    /* 64 longs by type: BulletDescriptor addresses of set A */ \
    X(BULLET_INIT_TABLE_A, 0x05158E)     /* 40 four-byte branches to the bullet initialisers of set A */ \
    X(BULLET_T09_FLASH, 0x051832)        /* 7 frames of 8 bytes */ \
    X(BULLET_T13_FRAMES, 0x051A9E)       /* 26 frames of 8 bytes */ \
    X(BULLET_T16_CODES_A, 0x051DE0)      /* 33 words by the byte offset +24 (0-64): type 16's codes */ \
    X(BULLET_GROW_A, 0x05210A)           /* 4 records of 8 bytes: code, size, off_x, off_y; types 19 and 20 */ \
    /* set-A bullet initialisers: the nine-word start-code tables, codes by direction */ \
    X(BULLET_T29_CODES_A, 0x0524FA)      /* 9 words: type 29's start codes */ \
    X(BULLET_PHASE_TABLE_A, 0x05250C)    /* words by anim_phase: code steps of the phase-animated types */ \
    X(BULLET_T36_CODES_A, 0x0527B8)      /* 9 words: type 36 */ \
    X(BULLET_T03_CODES_A, 0x0527FC)      /* 9 words: type 3 */ \
    X(BULLET_T04_CODES_A, 0x052840)      /* 9 words: type 4 */ \
    X(BULLET_T05_CODES_A, 0x052884)      /* 9 words: type 5 */ \
    X(BULLET_T06_CODES_A, 0x0528C8)      /* 9 words: type 6 */ \
    X(BULLET_T08_CODES_A, 0x052944)      /* 9 words: type 8 */ \
    X(BULLET_T19_CODES_A, 0x052956)      /* 9 words: types 19 and 20 */ \
    X(BULLET_T37_CODES_A, 0x052994)      /* 9 words: types 37 and 38 */ \
    X(BULLET_DIR_FRAME_INDEX_A, 0x0529F4) /* 32 words by direction index: byte offset into a type's code table */ \
    X(BULLET_T14_CODES_A, 0x052B30)      /* 9 words: types 10, 14 and 18 */ \
    X(BULLET_DIR_FLIPS_A, 0x052BAC)      /* 32 words of flip bits by direction index */ \
    X(BULLET_FRAMES_1_A, 0x052BEC)       /* 32 frames of 8 bytes: attribute bits, code, y and x offsets */ \
    X(BULLET_FRAMES_2_A, 0x052CEC)       /* 32 frames of 8 bytes */ \
    X(BULLET_VEL_OFFSETS_A, 0x053074)    /* 256 signed words by 256-step direction: byte offset of its pair in a speed's block */ \
    /* explosion start and step */ \
    X(EXPLODE_BLINK_TABLE, 0x053318)     /* 16 words by explosion kind: blink countdown and reload */ \
    X(EXPLODE_SCRIPT_TABLE, 0x053338)    /* 16 longs by explosion kind: script addresses */ \
    X(EXPLODE_SOUND_TABLE, 0x053BF6)     /* 16 words by explosion kind: first-frame sound request */ \
    /* explosion objects: the part-count words in front of their init code (ObjectTypeEntry init longs) */ \
    X(EXPLOSION_OBJ_COUNT, 0x053F72)     /* word: parts minus one of the fixed explosion object */ \
    X(EXPLOSION_DRIFT_COUNT, 0x054228)   /* word: parts minus one of the drifting explosion object */ \
    X(EXPLOSION_TILE_COUNT, 0x0545D0)    /* word: parts minus one of the tile-clearing explosion object */ \
    X(BULLET_DESCRIPTORS_B, 0x054FA8)    /* 64 longs by type: BulletDescriptor addresses of set B */ \
    X(BULLET_INIT_TABLE_B, 0x0554E8)     /* 40 four-byte branches to the bullet initialisers of set B; also BulletInitTableB */ \
    /* set-B long and bursting bullets (types 9 and 13) */ \
    X(BULLET_T09_FLASH_B, 0x055782)      /* 7 picture records of 8 bytes: the long bullet's lead-in */ \
    X(BULLET_T13_FRAMES_B, 0x055A1E)     /* 26 picture records of 8 bytes: the bursting bullet's sequence */ \
    /* set-B steered bullets (types 16, 19 and 20) */ \
    X(BULLET_T16_CODES_B, 0x055D14)      /* 33 words by `stage_step` (0-64): type 16's codes */ \
    X(BULLET_GROW_B, 0x056016)           /* 4 records of 8 bytes: code, size, off_x, off_y; types 19 and 20 */ \
    /* set-B bullet initialisers: the nine-word BulletDirCodeTables, start codes by direction */ \
    X(BULLET_T29_CODES_B, 0x0563B2)      /* 9 words: type 29's start codes */ \
    X(BULLET_T36_CODES_B, 0x056648)      /* 9 words: type 36 */ \
    X(BULLET_T03_CODES_B, 0x056686)      /* 9 words: type 3 */ \
    X(BULLET_T04_CODES_B, 0x0566C4)      /* 9 words: type 4 */ \
    X(BULLET_T05_CODES_B, 0x056702)      /* 9 words: type 5 */ \
    X(BULLET_T06_CODES_B, 0x056740)      /* 9 words: type 6 */ \
    X(BULLET_T08_CODES_B, 0x0567B6)      /* 9 words: type 8 */ \
    X(BULLET_T19_CODES_B, 0x0567C8)      /* 9 words: types 19 and 20 */ \
    X(BULLET_T37_CODES_B, 0x056800)      /* 9 words: types 37 and 38 */ \
    X(BULLET_T14_CODES_B, 0x056994)      /* 9 words: types 10, 14 and 18 */ \
    X(BULLET_PHASE_TABLE_B, 0x0563C4)    /* words by anim_phase */ \
    X(BULLET_DIR_FRAME_INDEX_B, 0x056860) /* 32 words by direction index; also BulletDirIndexTable */ \
    X(BULLET_DIR_FLIPS_B, 0x056A0E)      /* 32 words of attribute bits by direction index; also BulletDirAttrTable */ \
    X(BULLET_FRAMES_1_B, 0x056A4E)       /* 32 frames of 8 bytes; also BulletFrameTable */ \
    X(BULLET_FRAMES_2_B, 0x056B4E)       /* 32 frames of 8 bytes; also BulletFrameTable */ \
    X(BULLET_VEL_OFFSETS_B, 0x056ED6)    /* 256 signed words by 256-step direction */ \
    X(CaptionList, 0x0576F0)             /* up to 3 message-number bytes */ \
    X(DigitGlyphTable, 0x057AE0)         /* 16 bytes by digit */ \
    X(DigitAttrTable, 0x057BE0)          /* 5 longs */ \
    X(RANDOM_BYTES_A, 0x057CA8)          /* 256 bytes by the random index */ \
    X(RANDOM_BYTES_B, 0x057DBA)          /* 256 bytes by the random index */ \
    X(RANDOM_TAB128, 0x057ECE)           /* 128 bytes by index AND 127 */ \
    X(RANDOM_TAB64A, 0x057F62)           /* 64 bytes by index AND 63 */ \
    X(RANDOM_TAB64B, 0x057FB6)           /* 64 bytes by index AND 63 */ \
    X(RANDOM_WORDS, 0x05800C)            /* 128 words by index AND 127 */ \
    X(RANDOM_TAB64C, 0x058120)           /* 64 bytes by index AND 63 */ \
    X(RANK_TYPE_ICONS, 0x0584EA)         /* 6 tile longs of the type icons, by player type 0-5 */ \
    X(RANK_SELECTION_ICONS, 0x058502)    /* 2 words: first tile code of the selection icon, by selection */ \
    X(RANK_SELECTION_ATTRS, 0x058550)    /* 5 longs by 4 x D7 + D6: the selection icon's attribute word */ \
    X(RANK_LOOP_ALL_ATTRS, 0x0585D6)     /* 5 longs by 4 x D7 + D6: attribute word of the letters of loop code 254 */ \
    X(RANK_LAST_DIGIT_ATTRS, 0x058654)   /* 5 longs by 4 x D7 + D6: tile long of the digit after the score */ \
    X(SHADOW_STAGE_TESTS, 0x05898C)      /* longs by w_stage, 7 before the first test routine: 0 or the address of a shadow ground test */ \
    X(EXHAUST_T1_LISTS, 0x058CBA)        /* 17 longs by bank -8..+8, read at +4 x bank: four-word code lists */ \
    X(OVERLAY48_ATTRS, 0x058D98)         /* 3 words by ship type: attribute of the 64 x 48 overlay */ \
    X(OVERLAY64_ATTRS, 0x058D9E)         /* 3 words by ship type: attribute of the 64 x 64 overlay */ \
    X(OVERLAY48_CODES, 0x058DA4)         /* 4 words by the overlay frame byte */ \
    X(OVERLAY64_CODES, 0x058DAC)         /* 4 words by the overlay frame byte */ \
    X(PLAYER_SHADOW_CODES, 0x058DD2)     /* 3 words read at -4, -2 and 0 by the bank */ \
    X(EXHAUST_SMALL_X, 0x058DD4)         /* 3 words by ship type: x offset of the small exhaust */ \
    X(EXHAUST_LARGE_X, 0x058DDA)         /* 3 words by ship type: x offset of the large exhaust */ \
    X(EXHAUST_SMALL_T0, 0x058E00)        /* 9 longs read at -4 x |bank|: six-word code lists, type 0 */ \
    X(EXHAUST_SMALL_T2, 0x058E24)        /* 9 longs read at -4 x |bank|: six-word code lists, type 2 */ \
    X(EXHAUST_LARGE_T0, 0x058E90)        /* 9 longs read at -4 x |bank|: six-word code lists, type 0 */ \
    X(EXHAUST_LARGE_T2, 0x058EB4)        /* 9 longs read at -4 x |bank|: six-word code lists, type 2 */ \
    /* status sprites and the status display */ \
    X(EDGE_SPRITE_CODES, 0x059258)       /* 15 words: codes of edge sprite 1 by w_edge_anim_index */ \
    X(HUD_GAUGE_CODES, 0x059490)         /* 4 words by filled places - 3: first tile code of the full picture */ \
    /* velocity and movement */ \
    X(DIR_OFFSET_TABLE, 0x059740)        /* 256 signed words by 256-step direction: byte offset of its pair in a pair block */ \
    /* directions, aiming and turning */ \
    X(ANGLE_TABLE, 0x059AE8)             /* 8 blocks of 16 words: word q (0-8) of block b, the 64-step direction of block b at a ratio of q eighths */ \
    X(OCTANT_BASE_TABLE, 0x059CFE)       /* 8 words by block: the 256-step direction the block counts its ratio from */ \
    /* motion paths */ \
    X(PATH_OFFSET_TABLES, 0x059D0E)      /* 6 longs by w_stage: the stage's table of signed path offsets, one word per path number */ \
    X(PATH_BASES, 0x059D26)              /* 6 longs by w_stage: the base address the stage's path offsets count from */ \
    /* target player and distances */ \
    X(STAGE_RANGE_TABLE, 0x059F7A)       /* 7 words by w_stage: the minimum firing distance, 1/64 pixel */ \
    /* sprite shadows and the background probe */ \
    X(SHADOW_A_STAGE_HANDLERS, 0x05A122) /* 7 longs by 4 x w_stage: 0 (no probe) or the address of a form A stage handler */ \
    X(SHADOW_B_STAGE_HANDLERS, 0x05A214) /* 7 longs by 4 x w_stage: 0 (no probe) or the address of a form B stage handler */ \
    X(BG_MAP_BASES, 0x05A2A4)            /* 2 longs: tile-map base of layer 0 and of layer 1, by the probe's D0 = 0 or 4 */ \
    /* directions: sprite frame by direction */ \
    X(FRAME16_BYTES, 0x05A416)           /* 16 bytes by sector of a 64-step direction: added to the caller's base byte */ \
    X(FRAME16_WORDS, 0x05A426)           /* 16 words by sector of a 64-step direction */ \
    /* velocity and movement */ \
    X(SPEED_PAIR_TABLE, 0x05AAFA)        /* longs by speed: address of the speed's pair block (pairs of longs, x then y, 16 x the delta) */ \
    X(MessageTable, 0x06C5F0)            /* 256 MessageEntries of 8 bytes */ \
    /* sound driver */ \
    X(VoiceDescriptorTable, 0x06D056)    /* 256 longs by number x 4: VoiceDescriptors of effects, tunes and direct voices; the background script's music descriptors, byte +2 the fade length */ \
    X(SampleDescriptorTable, 0x06D4DA)   /* 256 longs by number x 4: VoiceDescriptors of the sound test's samples */ \
    X(SoundScriptTable, 0x06D90C)        /* longs by sound number x 4 (a signed word offset): sound scripts */ \
    X(MusicSequenceList, 0x06DD08)       /* 8-byte entries (wait, tune, play time, end mode); a wait with bit 15 ends it */ \
    /* title animation */ \
    X(TITLE_BURSTS, 0x06E606)            /* 4 burst sprites of 16 bytes: words code, x, y, dx, dy, size */ \
    X(TITLE_ANIMATIONS, 0x06E646)        /* 4 longs: each 5 animation frames of 12 bytes (words code, x, y, dx, dy, size) */ \
    X(TITLE_LETTER_CODES, 0x06E746)      /* 10 words: sprite codes of the letters */ \
    X(TITLE_FINAL_FADE, 0x06E75A)        /* fade source of the type 0x14 fade after the final flash */ \
    X(TITLE_LOAD_COLOURS, 0x06E76E)      /* PaletteLoadDesc of the fading title colours (w_pal16_buf) */ \
    X(TITLE_LOAD_FLASH, 0x06E776)        /* PaletteLoadDesc of a flash (w_pal16_buf) */ \
    X(TITLE_LOAD_START, 0x06E77E)        /* PaletteLoadDesc of the title's first palette */ \
    X(TITLE_LOAD_FINAL_A, 0x06E786)      /* PaletteLoadDesc after the first final flash */ \
    X(TITLE_LOAD_FINAL_B, 0x06E78E)      /* PaletteLoadDesc after the second final flash */ \
    X(TITLE_SPARK_ORIGINS, 0x06E7F6)     /* 4 spark origins of 8 bytes: words x, y, advance steps - 1 */ \
    /* default palette of the palette buffer */ \
    X(DEFAULT_PALETTE_BLOCKS, 0x0F7800)  /* 64 blocks of 16 colour words one after another: groups 0 and 1 */ \
    X(TITLE_FADE_IN_COLOURS, 0x0F79C0)   /* 16 colour words (inside the default palette blocks): the title colours that fade in */ \
    X(DEFAULT_PALETTE_BANKS, 0x0F8000)   /* 64 banks of 512 bytes, colours 0-15 of each read: groups 2 and 3 */ \
    X(TITLE_FLASH_COLOURS, 0x0F9200)     /* 16 colour words (inside the default palette banks): the title's flashes */ \
    X(PALETTE_ROM_BANKS, 0x0FA020)       /* palette banks 512 bytes apart; the first 480 bytes of each are uploaded */ \
    /* enemy library */ \
    X(STAGE_NEAR_DISTANCES, 0x014E1E)    /* 7 words by w_stage: a present player nearer than this keeps a shooter from firing */ \
    /* enemy types, group 1: the turret tanks */ \
    X(TANK_A_WORK, 0x010ABC)             /* 14 bytes (long, long, long, word): tank A's TaskRecord +22..+35 at its start */ \
    X(TANK_A_TEMPLATE, 0x010AD0)         /* part template (one long-form record) of turret tank A */ \
    X(TANK_A_MUZZLES, 0x010D2E)          /* 16 longs by fire heading (4 k): muzzle offset, dx high word, dy low, added as one long */ \
    X(TANK_B_TEMPLATE, 0x010DFE)         /* part template (one long-form record) of turret tank B */ \
    X(TANK_B_MUZZLES, 0x0110E6)          /* 16 longs by fire heading (4 k): muzzle dx, dy words, added word by word */ \
    /* enemy types, group 1: the twin-gun craft and the hidden bonus targets */ \
    X(CRAFT3_TEMPLATE, 0x01116A)         /* part template (one long-form record) of the path-following twin-gun craft */ \
    X(CRAFT3_MUZZLES, 0x0112C8)          /* 9 entries of 8 bytes by facing step / 4: signed words dx1, dy1, dx2, dy2 of the two muzzles */ \
    X(SPINNER_TEMPLATE, 0x01134E)        /* part template (one long-form record) of the circling twin-gun spinner */ \
    X(SPINNER_MUZZLES, 0x0114AC)         /* 9 entries of 8 bytes by facing step / 4: signed words dx1, dy1, dx2, dy2 of the two muzzles */ \
    X(REVEAL_TARGET_TEMPLATE, 0x011530)  /* part template (one long-form record) of the hidden bonus target; byte +31 non-zero: the revealing variant */ \
    X(HIDDEN_TARGET_TEMPLATE, 0x01169A)  /* part template (one long-form record) of the hidden ground target */ \
    /* enemy types, group 1: the homing ground vehicles and their turret block */ \
    X(HOMING7_TEMPLATE, 0x01178C)        /* part template (one long-form record) of the homing ground vehicle */ \
    X(TURRET_MUZZLES, 0x0118E8)          /* 9 entries of 4 bytes by aim step / 4: signed words dx, dy of the muzzle */ \
    X(HOMING8_TEMPLATE, 0x0119A2)        /* part template (one long-form record) of the path-then-homing vehicle */ \
    /* enemy types, group 1: the gun and turret vehicles of types 9-14 */ \
    X(TURNBACK_TEMPLATE, 0x011B2A)       /* part template (one long-form record) of the turn-back gun vehicle */ \
    X(CHASER_TEMPLATE, 0x011D9C)         /* part template (one long-form record) of the chasing gun vehicle */ \
    X(REVERSER_TEMPLATE, 0x011FC0)       /* part template (one long-form record) of the reversing turret vehicle */ \
    X(PATH_TURRET_TEMPLATE, 0x01218C)    /* part template (one long-form record) of the path turret vehicle */ \
    X(BURST_TEMPLATE, 0x012322)          /* part template (one long-form record) of the turn-back vehicle with the halt burst */ \
    X(BREAKAWAY_TEMPLATE, 0x01254C)      /* part template (one long-form record) of the breakaway chasing vehicle */ \
    /* enemy types, group 1: the distance-keeping vehicle and the swivel guns */ \
    X(KEEPER_TEMPLATE, 0x012B3C)         /* part template (one long-form record) of the distance-keeping gun vehicle */ \
    X(SWIVEL_GUN_TEMPLATE, 0x012D3A)     /* part template (one long-form record) of the swivel gun */ \
    X(SWIVEL_GUN_MUZZLES, 0x012F20)      /* 9 entries of 4 bytes by aim step / 4: signed words dx, dy of both fire patterns */ \
    X(TWIN_SWIVEL_TEMPLATE, 0x012F7A)    /* part template (one long-form record) of the twin-barrel swivel turret */ \
    X(TWIN_SWIVEL_BARREL1, 0x0130D2)     /* 9 longs by aim step / 4: dx (high word), dy (low word) of the first barrel */ \
    X(TWIN_SWIVEL_BARREL2, 0x0130F6)     /* the same for the second barrel */ \
    X(SWIVEL_VOLLEY_MUZZLES, 0x013190)   /* 9 entries of 4 bytes by aim step / 4: signed words dx, dy of the turrets' aimed shots */ \
    X(SLOW_SWIVEL_TEMPLATE, 0x0131EA)    /* part template (one long-form record) of the slow swivel turret */ \
    /* enemy types, group 3: the turret enemies with two-stage destruction */ \
    X(TWO_STAGE1_MUZZLES, 0x017356)         /* 16 longs by sector (4 k): dx (high word), dy (low word) of variant 1's muzzle, added as one long */ \
    X(TWO_STAGE1_TEMPLATE, 0x017396)        /* part template (one long-form record) of turret enemy variant 1 */ \
    X(TWO_STAGE2_MUZZLES, 0x0176C8)         /* 16 longs by sector (4 k): variant 2's muzzle, as variant 1's */ \
    X(TWO_STAGE2_TEMPLATE, 0x017708)        /* part template (one long-form record) of turret enemy variant 2 */ \
    X(TWO_STAGE3_ANIM, 0x017AF8)            /* 4 words by (w_frame_count AND 6): added to variant 3's turret code */ \
    X(TWO_STAGE3_OFFSETS, 0x017B00)         /* 16 word pairs by sector (4 k): x, y offset of variant 3's turret sprite */ \
    X(TWO_STAGE3_MUZZLES, 0x017B40)         /* 16 longs by sector (4 k): variant 3's muzzle, as variant 1's */ \
    X(TWO_STAGE3_TEMPLATE, 0x017B80)        /* part template (one long-form record) of turret enemy variant 3 */ \
    /* enemy types, group 1: the twin-gun vehicles */ \
    X(DASH_TWIN_TEMPLATE, 0x0126B6)      /* part template (one long-form record) of the dash-and-halt twin-gun vehicle */ \
    X(TWIN_MUZZLES_1, 0x0127DC)          /* 9 entries of 4 bytes by aim step / 4: signed words dx, dy of the twin guns' first muzzle */ \
    X(TWIN_MUZZLES_2, 0x012800)          /* the same for the second muzzle */ \
    X(PATH_TWIN_TEMPLATE, 0x012962)      /* part template (one long-form record) of the path twin-gun vehicle */ \
    /* enemy types, group 3: the shadowed gunships of types 1-3 */ \
    X(GUNSHIP1_MUZZLES, 0x0169EA)        /* 9 longs by body frame: dx (high word), dy (low word) of the muzzle, unflipped */ \
    X(GUNSHIP1_SHADOWS, 0x016AC2)        /* 5 shadow codes by the byte offset rc_dir_to_frame16 returns */ \
    X(GUNSHIP1_OVERLAYS, 0x016ACC)       /* 4 overlay codes by w_frame_count AND 6 */ \
    X(GUNSHIP1_TEMPLATE, 0x016AD4)       /* part template (one long-form record) of the gunship that darts sideways */ \
    X(GUNSHIP2_MUZZLES, 0x016CDA)        /* the same four tables of the gunship that darts along its aim */ \
    X(GUNSHIP2_SHADOWS, 0x016DBA)        \
    X(GUNSHIP2_OVERLAYS, 0x016DC4)       \
    X(GUNSHIP2_TEMPLATE, 0x016DCC)       \
    X(GUNSHIP3_MUZZLES, 0x016EEA)        /* the same four tables of the scripted homing gunship */ \
    X(GUNSHIP3_SHADOWS, 0x016FC8)        \
    X(GUNSHIP3_OVERLAYS, 0x016FD2)       \
    X(GUNSHIP3_TEMPLATE, 0x016FDA)       \
    /* enemy types, group 4: the seven-part ground enemy with two volley turrets */ \
    X(TWIN_VOLLEY_EXPLOSIONS, 0x01A196)  /* 7 entries of 8 bytes by part: +16 word, +26 word, position offset long */ \
    X(TWIN_VOLLEY_BONUS_RING, 0x01A448)  /* 8 longs: dx (high word), dy (low word) of the bonus items, used from the last */ \
    X(TWIN_VOLLEY_TEMPLATE, 0x01A468)    /* part templates of the seven parts, the hit-point spawn list behind them */ \
    X(TWIN_VOLLEY_MUZZLES_EVEN, 0x028058) /* 16 longs by sector (0, 4, ... 60): dx, dy of a turret's muzzle while its shots left are even; also the twin-turret craft's first barrels and large object A's rotating guns' first barrel */ \
    X(TWIN_VOLLEY_MUZZLES_ODD, 0x028098) /* the same while they are odd; also the twin-turret craft's second barrels and the rotating guns' second barrel */ \
    /* enemy types, group 5: the two ground emplacements with an overlay */ \
    X(SWEEP_STEP_DURATIONS, 0x01A6C2)    /* 8 signed words by 2 x step: frames - 1 of the overlay step; negative a burst, 0 the end */ \
    X(SWEEP_STEP_CODES, 0x01A6D2)        /* 8 words by 2 x step: the overlay's pattern code */ \
    X(SWEEP_STEP_OFFSETS, 0x01A6E2)      /* 7 longs by 4 x step: the overlay's x (high word) and y offsets */ \
    X(SWEEP_EMPLACEMENT_TEMPLATE, 0x01A798)  /* part template (one long-form record) of the sweeping emplacement */ \
    X(SLIDE_EMPLACEMENT_TEMPLATE, 0x01A9D0)  /* part template (one long-form record) of the sliding emplacement */ \
    /* enemy types, group 4: the seven-part ground enemy with opening side parts */ \
    X(SIDE_OPENER_WRECK_BLAST, 0x0198C6) /* 8 bytes: the hull's +16 word, +26 word and the long added to its position as the wreck explodes */ \
    X(SIDE_OPENER_POINT_Y, 0x019DAC)     /* 4 signed words: y offsets from the hull of the firing points */ \
    X(SIDE_OPENER_POINT_X, 0x019DB4)     /* 7 signed words: x offsets from the hull of the firing points */ \
    X(SIDE_OPENER_POINTS, 0x019DC2)      /* 14 longs by firing point: byte offsets into the x words (high) and the y words (low) */ \
    X(SIDE_OPENER_TEMPLATE, 0x019EE6)    /* part templates of the seven parts, the hit-point spawn list behind them */ \
    /* enemy types, group 5: the two twin-turret enemies */ \
    X(TWIN_TURRET_EXPLOSIONS, 0x01B154)  /* 4 entries of 8 bytes by part: +16 word, +26 word, position offset long */ \
    X(TWIN_TURRET_TEMPLATE, 0x01B2FA)    /* part templates of the unit's five parts, the hit-point spawn list behind them */ \
    X(SHADOW_TURRET_TEMPLATE, 0x01BC10)  /* the same of the twin-turret enemy with shadow */ \
    X(SECTOR_MUZZLES, 0x0275FC)          /* 16 longs by 4 x sector: dx (high word), dy of a 16-sector turret's muzzle */ \
    /* enemy types, group 4: the thirteen-part ground enemy with a volley gun and two turrets */ \
    X(VOLLEY_GUN_EXPLOSIONS, 0x019086)   /* 9 entries of 8 bytes by part 0-8: +16 word, +26 word, position offset long */ \
    X(VOLLEY_GUN_TEMPLATE, 0x0195E0)     /* part templates of the thirteen parts, stage 1's hit-point spawn list behind them */ \
    X(VOLLEY_GUN_SPAWN_LIST, 0x019734)   /* the hit-point spawn list of the other stages */ \
    X(GROUND_SHOT_MUZZLES, 0x027D70)     /* 16 longs by frame value (0, 4, ... 60): dx (high word), dy of a single shot, added as one long */ \
    X(GROUND_PAIR_MUZZLES_1, 0x027B1E)   /* 16 longs by frame value: the first bullet of a pair, as the single shot's; also large object A's twin-gun turrets' first muzzle */ \
    X(GROUND_PAIR_MUZZLES_2, 0x027B5E)   /* the same for the second bullet; also the twin-gun turrets' second muzzle */ \
    /* enemy types, group 5: the shadowed two-part enemy, the fan-volley unit, the opening halves */ \
    X(SHADOWED_PAIR_TEMPLATE, 0x01ABA4)  /* part templates of the shadowed two-part enemy */ \
    X(FAN_UNIT_TEMPLATE, 0x01AF4A)       /* part templates of the eight-part fan-volley unit, the hit-point spawn list behind them */ \
    X(HALVES_BURSTS, 0x01B4F8)           /* 18 entries of 8 bytes, used from the last: path word, long +6, word +10 of an explosion task's block */ \
    X(HALVES_TEMPLATE, 0x01B8D6)         /* part templates of the nine-part enemy with opening halves, the hit-point spawn list behind them */ \
    X(HALVES_STAGE5_SPAWN_LIST, 0x01B9C4) /* its hit-point spawn list on stage 5 */ \
    /* enemy types, group 2: the static ground target with five colours, the proximity-charged score pair */ \
    X(STATIC_TARGET_COLOURS, 0x0148CA)   /* 5 words by variant byte (0, 2, ... 8): normal colour (high byte), flash mask */ \
    X(STATIC_TARGET_LOOKS, 0x0148D4)     /* 5 longs by 2 x variant byte: attribute word, sprite code */ \
    X(STATIC_TARGET_TEMPLATE, 0x0148E8)  /* part template (one long-form record); its last byte is the variant */ \
    X(SCORE_PAIR1_PART, 0x0149E6)        /* part entry of both parts of the first score pair */ \
    X(SCORE_PAIR1_EXTRAS, 0x014B50)      /* 6 words by cycle (0, 2, ... 10): extra sprite code, 0 none */ \
    X(SCORE_PAIR2_PART, 0x014BA8)        /* the same two tables of the second score pair */ \
    X(SCORE_PAIR2_EXTRAS, 0x014D12) \
    /* the ground vehicle that waits for a signal and the emplacement that raises it */ \
    X(SIGNAL_VEHICLE_TEMPLATE, 0x018DE0)     /* part templates of the eleven parts, the hit-point spawn list behind them */ \
    X(SIGNAL_EMPLACEMENT_FOLLOWERS, 0x01BDA6) /* 8 entries of 8 bytes, used from the last: +26 word less 0x8010, +28 word, +4 long of the pieces' block */ \
    X(SIGNAL_EMPLACEMENT_TEMPLATE, 0x01C002)  /* part templates of the three parts, the hit-point spawn list behind them */ \
    /* enemy types, group 2: the large spiral-volley enemy */ \
    X(SPIRAL_TEMPLATE, 0x014EE4)         /* part templates of the sixteen parts, the vitality spawn list behind them */ \
    X(SPIRAL_PHASE_Y, 0x0159BE)          /* 17 signed words by the phase index (a byte offset): y offset of parts 11 and 12 */ \
    X(SPIRAL_PHASE_XY, 0x0159E0)         /* 17 entries of two signed words (x, y) by twice the phase index: offsets of parts 5 and 6 */ \
    X(SPIRAL_FADE_KILL, 0x015A24)        /* fade source of the destruction and of the final blast's flash */ \
    X(SPIRAL_FADE_ARM, 0x015A4E)         /* fade source of the arming */ \
    X(SPIRAL_PALETTE, 0x015A58)          /* palette load of the init */ \
    X(GUNNER_HATCH_FRAMES, 0x017DEA)     /* 8 bytes by hatch frame 0-7: the frame's countdown */ \
    X(GUNNER_TEMPLATE, 0x017ED4)         /* part template of the twin-hatch gunner, the hit-point spawn list behind it */ \
    X(BATTERY_BURSTS, 0x017FD8)          /* 7 entries of 8 bytes, used from the last: path word, block +6 long, block +10 word */ \
    X(BATTERY_POD_CODES, 0x018174)       /* words: the pods' next code; 0xFFFF a spread phase, 0 the end */ \
    X(BATTERY_SPREAD_OFFSETS, 0x018248)  /* 6 longs dx, dy: three volley steps of pod 2, then of pod 3 */ \
    X(BATTERY_RING, 0x0182E6)            /* 14 entries of 8 bytes: speed offset, direction, dx, dy words */ \
    X(BATTERY_TEMPLATE, 0x018356)        /* part templates of the battery's three parts, the spawn list behind them */ \
    X(MOVER_EXPLOSIONS, 0x0184B8)        /* 5 entries of 8 bytes by part: +16 word, +26 word, position offset long */ \
    X(MOVER_TEMPLATE, 0x018624)          /* part templates of the five-part mover, the spawn list behind them */ \
    X(TARGET3_EXPLOSIONS, 0x018884)      /* 3 entries of 8 bytes by part: +16 word, +26 word, position offset long */ \
    X(TARGET3_TEMPLATE, 0x018930)        /* part templates of the stationary three-part target, the spawn list behind them */ \
    /* the decelerating four-way shooter (read by other groups too) */ \
    X(SHOOTER_TEMPLATE, 0x029662)        /* rc_part_setup template of the shooter's parts */ \
    X(SHOOTER_PATTERN, 0x0299E4)         /* 8 sprite codes by byte offset 0, 2, ... 14: the shooter's spin frames */ \
    /* large object H and the small objects of its group */ \
    X(H_BLOCK, 0x03E3A0)                 /* 26 bytes: object H's TaskRecord +22..+47 (vitality, time limit, wreck timer, delays, attack state and its counters) */ \
    X(H_TEMPLATE, 0x03E3BA)              /* rc_part_setup template of H's four parts, the spawn list behind them */ \
    X(H_PULSE_A, 0x03EB9A)               /* type-4 fade descriptor: H's pulse while its flag was set */ \
    X(H_PULSE_B, 0x03EBA4)               /* type-4 fade descriptor: H's pulse while its flag was clear */ \
    X(H_STRIP_TILES, 0x03EBCE)           /* 9 words by byte offset 0-16: the first tile code of H's strip in layer 0 */ \
    X(H_FAN_TABLE, 0x03F1C6)             /* 36 words by byte offset: the low byte the first direction of attack state 3's fan */ \
    X(H_STEP_TABLE, 0x03F2AE)            /* 44 words by byte offset: the low byte the angular step of attack state 4 */ \
    X(EDGE_BURST_TEMPLATE, 0x03F33A)     /* 14 bytes: long +0, words +4, +10, long +12, word +20 of the edge-burst cell */ \
    X(TURNING_GUN_TEMPLATE, 0x03F52E)    /* 28 bytes: long +0, word +4, 20 bytes +10..+29, word +30 of the turning gun's cell */ \
    X(FAN_OBJECT_TEMPLATE, 0x03F756)     /* 28 bytes: long +0, word +4, 20 bytes +10..+29, word +30 of the fan object's cell */ \
    X(H_DEFEAT_FADE, 0x03FB52)           /* type-0x0C fade descriptor of H's defeat */ \
    /* the drifting animated object */ \
    X(DRIFTER_TEMPLATE, 0x03F932)        /* 22 bytes: long +0, word +4, four longs +10..+25 of its cell */ \
    X(DRIFTER_FRAMES, 0x03F9CC)          /* 12 entries of 8 bytes: code word, size word, offsets long */ \
    /* large object E's seeker */ \
    X(SEEKER_LAUNCH_CODES, 0x035A8A)     /* 4 words by the launch count's low two bits: the launch sprite's code */ \
    X(SEEKER_TEMPLATE, 0x035A92)         /* one 28-byte part template entry: the seeker's part record */ \
    X(E_DRIFTER_TEMPLATE, 0x035CBE)      /* one 28-byte part template entry: large object E's drifting object */ \
    /* the group-8 panel object */ \
    /* the group-8 weaving body and corner sprayer */ \
    X(WEAVER_PART, 0x024DCA)             /* one 28-byte part entry: all three records of the weaving body */ \
    X(WEAVER_FLAME_FRAMES, 0x024DE6)     /* 6 entries of 8 bytes by 4 x frame offset (0, 2 ... 10): code, size, offsets long of its flames */ \
    X(WEAVER_FLAME_SHIFTS, 0x024E16)     /* 6 words by frame offset: added to the first flame's y offset, taken from the second's */ \
    X(SPRAYER_TEMPLATE, 0x025DBC)        /* rc_part_setup template of the corner sprayer's two parts, its spawn list behind them */ \
    X(SPRAYER_LATE_SPAWNS, 0x025DFE)     /* its spawn list late in the stage (10-byte entries, end word) */ \
    /* the group-8 nine-part and eight-part timeline enemies */ \
    X(NINE_PART_TEMPLATES, 0x025548)     /* the nine-part enemy's template entries: parts 0-5 at +0, +28, +44, +60, +88, +104, parts 6-8 at +120 */ \
    X(NINE_PART_SPAWNS, 0x0255D0)        /* its spawn list (10-byte entries, end word) */ \
    X(NINE_PART_TIMELINE, 0x0255FA)      /* its timeline: 4-byte entries {frame word, flag word}, flag bit 15 = restart */ \
    X(NINE_PART_OPENING, 0x025CB4)       /* 3 entries of 8 bytes: code, size, offsets long of part 4's opening steps */ \
    X(NINE_PART_LAUNCHES, 0x025CCC)      /* 32 bytes by launch step: 0 = launch a child */ \
    X(EIGHT_PART_TEMPLATE, 0x02645A)     /* rc_part_setup template of the eight-part enemy's records */ \
    X(EIGHT_PART_SPAWNS, 0x0264FE)       /* its spawn list (10-byte entries, end word) */ \
    X(EIGHT_PART_TIMELINE, 0x02651E)     /* its timeline: 4-byte entries {frame word, flag word}, flag bit 15 = restart */ \
    X(EIGHT_PART_MOUNT4_FRAMES, 0x027074) /* 14 entries of 8 bytes by mount 4's opening (0, 8 ... 104): code, size, offsets long */ \
    X(EIGHT_PART_MOUNT5_FRAMES, 0x0270E4) /* the same by mount 5's opening */ \
    X(EIGHT_PART_MOUNT_BOXES, 0x027154)  /* 14 entries of two longs by mount 4's or 5's opening: the hit box longs +16, +20 */ \
    X(EIGHT_PART_MOUNT3_OFFSETS, 0x0271C4) /* 8 longs by 4 x (timer AND 7): mount 3's bullet offsets */ \
    /* the auxiliary multi-part object */ \
    X(AUX_BURST_TIMES, 0x01E962)         /* 4 words: the burst times of parts 4-7 */ \
    X(AUX_TEMPLATE, 0x01F10E)            /* part templates of the 21 parts, the spawn list behind them */ \
    X(AUX_FADE_LAST, 0x01FEFC)           /* fade source: the opening's fourth fade */ \
    X(AUX_FADE_THIRD, 0x01FF5E)          /* fade source: the opening's third fade */ \
    X(AUX_FADE_SECOND, 0x01FF80)         /* fade source: the opening's second fade */ \
    X(AUX_FADE_FIRST, 0x01FFA2)          /* fade source: the opening's first fade */ \
    X(AUX_COLOUR_LOADS, 0x01FFAC)        /* 30 colour loads of 8 bytes (range long, source long); entry k + 15 pairs entry k */ \
    /* group 7's stick-steered types and the path shooter with its turret */ \
    X(MATERIALISER_PART, 0x021EC4)       /* one 28-byte part entry: the stick-steered materialising object */ \
    X(MATERIALISER_OVERLAYS, 0x021FC0)   /* 23 entries of 8 bytes: code, size, x and y offsets in pixels of the overlay */ \
    X(HATCH_STEERED_TEMPLATE, 0x022D1C)  /* rc_part_setup template: the hatch gunner's body (long) and shadow part (short) */ \
    X(PATH_SHOOTER_TEMPLATE, 0x023136)   /* rc_part_setup template: the path shooter's body, turret and shadow part */ \
    X(STICK_TWIN1_PART, 0x0233E2)        /* one 28-byte part entry: the first stick-steered twin */ \
    X(STICK_TWIN2_PART, 0x0234B4)        /* one 28-byte part entry: the second stick-steered twin */ \
    /* group 7's twin-turret craft with opening side pods (its barrel tables: TWIN_VOLLEY_MUZZLES_*) */ \
    X(POD_CRAFT_CORE_PART, 0x0227D6)     /* one 28-byte part entry: the craft's core, part 0 */ \
    X(POD_CRAFT_POD_PART, 0x0227F2)      /* one 28-byte part entry: both side pods, parts 1 and 2 */ \
    X(POD_CRAFT_SHADOW_PART, 0x02280E)   /* one 16-byte part entry: the shadow carrier, part 3 */ \
    X(POD_CRAFT_TURRET_PART, 0x02281E)   /* one 16-byte part entry: both turrets, parts 4 and 5 */ \
    X(POD_CRAFT_SCHEDULE, 0x02282E)      /* phase schedule: (frame word, phase bits word) entries, a negative bits word ends it */ \
    /* group 7's moving ground object with an aiming turret */ \
    X(GROUND_TURRET_PART, 0x0238F2)      /* one 28-byte part entry: the moving ground object's body */ \
    X(GROUND_TURRET_SPAWNS, 0x02390E)    /* its scheduled-spawn list: 8-byte entries (threshold, effect type, long), end word */ \
    X(GROUND_TURRET_FRAMES, 0x023BBA)    /* 11 body sprite codes by byte offset 0, 2, ... 20 */ \
    X(PAIR_GUN_TURRET_PART, 0x0280D8)    /* one 28-byte part entry: a two-muzzle turret (also the twin-muzzle gun's) */ \
    X(PAIR_GUN_MUZZLES_1, 0x0284FE)      /* 16 longs by 4 x sector: the first bullet's muzzle, added as one long */ \
    X(PAIR_GUN_MUZZLES_2, 0x02853E)      /* the same for the second bullet */ \
    X(CARRIED_TEMPLATE, 0x030954)        /* one 28-byte part template entry: large object B's plain carried object */ \
    X(CARRIED_OFFSET_TEMPLATE, 0x030B22) /* one 28-byte part template entry: large object B's offset carried object */ \
    X(DECEL_TEMPLATE, 0x030BDC)          /* one 28-byte part template entry: the first decelerating object */ \
    X(DECEL_FRAMES, 0x030CFA)            /* 15 entries of 8 bytes: code word, size word, offsets long */ \
    X(DECEL_LOOP_TEMPLATE, 0x030D72)     /* one 28-byte part template entry: the looping decelerating object */ \
    X(DECEL_LOOP_FRAMES, 0x030E8A)       /* 14 entries of 8 bytes: code word, size word, offsets long */ \
    X(EMITTER_OFFSETS, 0x03017A)         /* 8 entries of 4 bytes: signed x word, signed y word from an arm line */ \
    X(ESCORT_TEMPLATE, 0x032DA0)         /* four 28-byte part template entries: large object D's escort, its vitality long in cell 3 +22 */ \
    X(ESCORT_RING_OFFSETS, 0x03367C)     /* 16 pairs of signed words (dx, dy): the escort's ring sprites around its body */ \
    X(ESCORT_LAUNCHER_CODES, 0x0336BC)   /* 8 words by a byte offset: the escort launcher's opening and closing codes */ \
    X(AUX_WAYPOINTS, 0x01FC08)           /* 9 entries of 8 bytes: x, world y, wait and speed limit words */ \
    /* the turret base with pop-up guns and the twin ground targets */ \
    X(TURRET_BASE_PART, 0x0216C8)        /* 28-byte part entry of the turret base's part 0 */ \
    X(TURRET_GUN_PART, 0x0216E4)         /* 28-byte part entry shared by its parts 1-3 */ \
    X(TURRET_GUN_SETS, 0x021B90)         /* longs by 4 x random byte: pointer to three offset longs of the pop-up guns */ \
    X(GUN_MUZZLES, 0x01E186)             /* 16 longs by (direction + 2) AND 0x3C: dx (high word), dy of a gun's muzzle */ \
    X(TWIN_TARGET1_PART, 0x0235AC)       /* 28-byte part entry of the first twin ground target */ \
    X(TWIN_TARGET2_PART, 0x02372E)       /* the same of the second */ \
    X(TWIN_TARGET_OVERLAYS, 0x023870)    /* 6 words by byte offset 0-10: overlay code of an open twin target, 0xFFFF none; the ten-part panel object reads its overlays here too */ \
    /* the animated spawner of kind 0xBB and the cycling launcher of kind 0xA2 */ \
    X(SPAWNER_PART, 0x022322)            /* 16-byte part entry (short form) of the spawner and of the launcher */ \
    X(SPAWNER_PARTICLES, 0x0222AC)       /* 9 entries of 8 bytes by offset 0-64: code, size, x and y offset words of a particle */ \
    X(LAUNCHER_PHASE0, 0x022612)         /* 15 words by byte offset: the launcher's phase-0 codes */ \
    X(LAUNCHER_PHASE1, 0x022630)         /* 15 words: phase 1's codes */ \
    X(LAUNCHER_PHASE2, 0x02264E)         /* 20 words: phase 2's codes */ \
    X(LAUNCHER_PHASE3, 0x022676)         /* 16 entries of 8 bytes: code, size, x and y pixel offsets of phase 3 */ \
    X(LAUNCHER_PHASE6, 0x0226F6)         /* 9 entries of 8 bytes: the same of phase 6 */ \
    /* the group-8 panel object */ \
    /* the exploding wreck and the dashing gunner (the gunner shares SHOOTER_TEMPLATE and SHOOTER_PATTERN) */ \
    X(WRECK_TEMPLATE, 0x02917A)          /* one short part template entry for all ten pieces of the wreck */ \
    X(WRECK_LIST, 0x0291C8)              /* 10 rebuild entries of 14 bytes: the wreck's pieces */ \
    X(DASHER_CRUISE_SETS, 0x0299D0)      /* 2 longs: the dashing gunner's cruise frame sets */ \
    X(DASHER_LAUNCH_SETS, 0x0299D8)      /* 3 longs: its launch frame sets (32 entries of 8 bytes each) */ \
    /* the shutter turret, the twin-pod gunner and the fan gunner */ \
    X(SHUTTER_CORE_TEMPLATE, 0x028B7E)   /* 28-byte part template: the turret's core, then a plate */ \
    X(SHUTTER_PLATE_TEMPLATE, 0x028B9A)  /* 28-byte part template: the turret's second plate */ \
    X(TWIN_POD_RECOIL, 0x02909A)         /* 8 words: the pods' settling offsets, read from +14 down to +2 */ \
    X(TWIN_POD_BODY_TEMPLATE, 0x0290DC)  /* 28-byte part template: the twin-pod gunner's body */ \
    X(TWIN_POD_POD_TEMPLATE, 0x0290F8)   /* 28-byte part template: both gun pods */ \
    X(TWIN_POD_PART5_TEMPLATE, 0x029114) /* 28-byte part template: the hittable part drawn twice */ \
    X(TWIN_POD_ANIM_TEMPLATE, 0x029130)  /* 16-byte part template: the two animated parts */ \
    X(TWIN_POD_SHADOW_TEMPLATE, 0x029140) /* 16-byte part template: the shadow-only part */ \
    X(TWIN_POD_SPAWN_LIST, 0x029150)     /* EffectSpawnEntry list by the body's hit points */ \
    X(FAN_GUNNER_BODY_TEMPLATE, 0x02B0B0) /* 28-byte part template: the fan gunner's body */ \
    X(FAN_GUNNER_SHADOW_TEMPLATE, 0x02B0CC) /* 16-byte part template: its shadow-only part */ \
    /* large object A */ \
    X(TYPE_A_LOAD_MAIN, 0x02C8B6)        /* PaletteLoadDesc loaded once by the init */ \
    X(TYPE_A_LOAD_FIRST, 0x02C8BE)       /* PaletteLoadDesc of the first darkened block (w_pal16_buf) */ \
    X(TYPE_A_LOAD_THIRD, 0x02C8C6)       /* PaletteLoadDesc of the third darkened block (w_pal16_buf) */ \
    X(TYPE_A_KINDS, 0x02CD60)            /* 8 bytes by pattern slot: the slot's kind byte for the repeat rule */ \
    X(TYPE_A_TEMPLATE, 0x02CEA2)         /* part templates of the 29 parts, the damage spawn list behind them */ \
    X(TYPE_A_HATCH_VOLLEY, 0x02DB82)     /* 8 entries of 4 words: speed offset, direction (64 steps), x and y offsets of a hatch's shot */ \
    X(TYPE_A_POD_BLAST_PATHS, 0x02DC88)  /* 4 words by (random AND 6): path index of a destroyed pod's explosion tasks */ \
    X(TYPE_A_POD_RELEASE, 0x02DDA8)      /* longs by a released pod's counter, ended by a zero long: spawn block +6 of its list objects */ \
    X(TYPE_A_DEBRIS_PATHS, 0x02E41E)     /* 8 words by (random AND 14): path index of a wreck debris task */ \
    X(TYPE_A_FILL, 0x02E518)             /* PaletteFillDesc of the wreck's last frame */ \
    X(TYPE_A_EFFECTS, 0x02E598)          /* 5 entries of 8 bytes: path word, block +6 long, block +10 word */ \
    X(TYPE_A_THROW_PATHS, 0x02E68E)      /* 4 words by (random AND 6): path index of a thrown debris task */ \
    X(TYPE_A_BURST_SIZES, 0x02E6EA)      /* 4 rows of 3 words: the sizes of the three defeat bursts */ \
    X(TYPE_A_LOAD_SECOND, 0x02E702)      /* PaletteLoadDesc of the second darkened block (w_pal16_buf) */ \
    X(TYPE_A_LOAD_GLOW, 0x02E70A)        /* PaletteLoadDesc of the brightening block of TYPE_A_GLOW_COLOURS */ \
    X(TYPE_A_LOAD_WRECK, 0x02E712)       /* PaletteLoadDesc of the brightening block of TYPE_A_WRECK_COLOURS */ \
    X(TYPE_A_GLOW_COLOURS, 0x0F7BE0)     /* 16 colour words (inside the default palette blocks), brightened after the defeat */ \
    X(TYPE_A_FIRST_COLOURS, 0x0F7D20)    /* 16 colour words (inside the default palette blocks), darkened at the start */ \
    X(TYPE_A_SECOND_COLOURS, 0x0F7DA0)   /* 16 colour words (inside the default palette blocks), darkened at the start */ \
    X(TYPE_A_THIRD_COLOURS, 0x0F7E00)    /* 16 colour words (inside the default palette blocks), darkened at the start */ \
    X(TYPE_A_WRECK_COLOURS, 0x0FF200)    /* 16 colour words brightened while the wreck burns out */ \
    X(LARGE_C_TEMPLATE, 0x031A86)        /* 13 part template entries of large object C, its scheduled-spawn list behind them */ \
    X(LARGE_C_PALETTE_STEPS, 0x03391A)   /* large object C's palette steps: 7 sources of 8 bytes, taken in turn */ \
    X(LARGE_C_MUZZLES, 0x032CBE)         /* 3 longs (x word, y word): large object C's gun muzzle offsets */ \
    X(LARGE_C_SWEEP_ANGLES, 0x032CCA)    /* words at byte offsets 0-52: the turns of C's sweeping pairs once an escort is lost */ \
    X(LARGE_C_RING_BULLETS, 0x032CFE)    /* longs by gun pattern: the bullet words of C's mouth ring */ \
    X(LARGE_C_PATTERN_SHOTS, 0x032D0A)   /* bytes by gun pattern: the shots of one of C's gun patterns */ \
    X(LARGE_C_EXTRA_SHOTS, 0x032D0E)     /* bytes by gun pattern: C's extra shots once an escort is lost */ \
    X(LARGE_C_FINAL_FADE, 0x0338C8)      /* fade source of the last step of C's palette sequence (type 0x14) */ \
    X(LARGE_C_END_FADE, 0x033952)        /* fade source of C's destruction (type 0x04) */ \
    X(LARGE_C_FIGHT_COLOURS_A, 0x033E14) /* PaletteLoadDesc: C's colours once it can be hit */ \
    X(LARGE_C_FIGHT_COLOURS_B, 0x033E9C) /* PaletteLoadDesc: C's second block of those */ \
    X(LARGE_B_TEMPLATE, 0x02E8F2)        /* 26 part template entries: large object B, its scheduled-spawn list behind them */ \
    X(LARGE_B_PHASES, 0x02F4E4)          /* 8-byte movement phases of large object B: speed byte, handler index byte, a long, a word; a first byte with bit 7 set ends the list */ \
    X(LARGE_B_HANDLERS, 0x02F77C)        /* longs: the 68000 addresses of large object B's phase handlers, by index */ \
    X(LARGE_B_DEBRIS_FIVE, 0x030EFA)     /* 18-byte debris entries of large object B's destruction, to 0x0311DB: five for the bursts of parts 13 and 12 */ \
    X(LARGE_B_DEBRIS_ONE, 0x030F54)      /* one debris entry: the single spawns of parts 13 and 12 */ \
    X(LARGE_B_DEBRIS_OCCASIONAL, 0x030F66)   /* one debris entry: the every-eighth-frame spawns of flags 1 and 3 */ \
    X(LARGE_B_DEBRIS_RARE13, 0x030F78)   /* one debris entry: flag 1's spawn on the random value 11 */ \
    X(LARGE_B_DEBRIS_FIVE0, 0x030F9C)    /* five debris entries: the bursts of part 0 */ \
    X(LARGE_B_DEBRIS_ONE0, 0x030FF6)     /* one debris entry: the single spawns of part 0 */ \
    X(LARGE_B_DEBRIS_RARE12, 0x031008)   /* one debris entry: flag 3's spawn on the random value 11 */ \
    X(LARGE_B_DEBRIS_BURST8, 0x03102C)   /* eight debris entries: the big bursts of flags 5 and 6 */ \
    X(LARGE_B_DEBRIS_BURST16, 0x0310BC)  /* sixteen debris entries: the big burst of flag 7 */ \
    X(LARGE_B_FADE, 0x031214)            /* fade source of large object B's type-4 fade (flag 15) */ \
    X(LARGE_B_PALETTE, 0x031226)         /* PaletteLoadDesc: large object B's start palette */ \
    X(LARGE_B_WRECK_PALETTE_A, 0x03122E) /* PaletteLoadDesc: large object B's first wreck palette */ \
    X(LARGE_B_WRECK_PALETTE_B, 0x031236) /* PaletteLoadDesc: large object B's second wreck palette */ \
    X(LARGE_B_FADE_BURST, 0x03123E)      /* fade source of the type-0x14 fades of large object B's big bursts */ \
    X(LARGE_B_SCRIPT, 0x031248)          /* large object B's destruction script: (frames, flags) word pairs, a negative frames word ends it */ \
    /* large object E */ \
    X(E_TEMPLATE, 0x033FE4)              /* rc_part_setup template of E's 22 parts, its scheduled-spawn list behind it */ \
    X(E_WRECK_OFFSETS_16, 0x03532A)      /* 3 longs by outer pod 16's word +28 (0, 4, 8): the wreck object's offset from part 1 */ \
    X(E_WRECK_OFFSETS_17, 0x0354EE)      /* 3 longs by outer pod 17's word +28: the wreck object's offset from part 1 */ \
    X(E_FOLLOW_INDEX_UP, 0x0358F8)       /* 21 bytes: the follow indices of parts 1-21 for a head moving to smaller y */ \
    X(E_FOLLOW_INDEX_DOWN, 0x03590E)     /* 21 bytes: the same for a head moving to larger y */ \
    X(E_FOLLOW_OFFSETS, 0x035924)        /* 7 signed words by follow index 0, 2, ... 12: head to the followed position long */ \
    X(E_RECOIL, 0x035932)                /* words by recoil counter 2, 4, ... 62: x displacement of the recoiling part */ \
    X(E_RELEASE_OFFSETS, 0x035972)       /* 6 longs by 2 x release index: a seeker's release offset, dx high, dy low */ \
    X(E_RELEASE_SPEEDS, 0x03598A)        /* 6 words by release index 0, 2, ... 10: a seeker's speed and direction bytes */ \
    X(E_POD_STEPS, 0x035996)             /* 33 words by step 0, 2, ... 64: an outer pod's x displacement per frame */ \
    X(E_ARM_OFFSETS, 0x0359D8)           /* 36 words by arm index 0, 2, ... 70: the arm's x offset */ \
    X(E_BURST_SPREADS, 0x035A20)         /* 19 bytes by burst salvo counter 0-18: the arm's side-shot spread */ \
    X(E_FADE_SCRIPT, 0x035EEE)           /* longs: the fade sources of E's destruction sequence, 0 ends it */ \
    X(E_FADE_SOURCE, 0x035F0E)           /* the fade source of E's defeat */ \
    X(PARTICLE_TEMPLATE, 0x035D1E)       /* one 28-byte part template entry: E's converging particle */ \
    X(LARGE_F_TEMPLATE, 0x0365CC)        /* 30 part template entries of large object F, its scheduled-spawn list behind them */ \
    X(LARGE_F_PALETTE_A, 0x039BC8)       /* large object F's first palette descriptor */ \
    X(LARGE_F_PALETTE_B, 0x039BD0)       /* large object F's second palette descriptor */ \
    X(LARGE_F_PALETTE_C, 0x039D4C)       /* large object F's third palette descriptor */ \
    X(LARGE_F_STRIPS, 0x039D9C)          /* large object F's layer-0 strips, by byte offset */ \
    X(LARGE_F_PART_OFFSETS, 0x03947C)    /* 4 (dx, dy) word pairs by byte offset: where F's parts 18-21 explode */ \
    X(LARGE_F_WOBBLE, 0x0394EC)          /* 40 words by byte offset: the turn of F's state-4 fan, 64 steps */ \
    X(LARGE_F_CORE_CODES, 0x03953C)      /* 10 sprite codes of F's cores (records 3 and 6), by byte offset */ \
    X(LARGE_F_FAN_GUN_CODES, 0x039550)   /* 10 sprite codes of F's guns 1 and 4, by byte offset */ \
    X(LARGE_F_PAIR_GUN_CODES, 0x039564)  /* 10 sprite codes of F's guns 2 and 5, by byte offset */ \
    X(LARGE_F_CENTRE_CODES, 0x039578)    /* 4 sprite codes of F's record 7, by byte offset */ \
    X(LARGE_F_REAR_CODES, 0x039580)      /* 12 sprite codes of F's record 8, by byte offset */ \
    X(LARGE_F_GUN_CODES, 0x039598)       /* 6 sprite codes of F's record 11, by byte offset */ \
    X(LARGE_F_SCRIPT_STATION, 0x0395A4)  /* animation script of F's records 22 and 23 at the station */ \
    X(LARGE_F_SCRIPT_22, 0x0395EE)       /* animation script of F's record 22 in state 3 */ \
    X(LARGE_F_SCRIPT_23, 0x039628)       /* animation script of F's record 23 in state 3 */ \
    X(LARGE_F_SCRIPT_VOLLEYS, 0x039646)  /* animation script of F's records 22 and 23 in state 2 */ \
    X(LARGE_F_WING1_FRAMES, 0x0396FA)    /* 8 frames of 34 bytes: F's records 12-14 */ \
    X(LARGE_F_WING2_FRAMES, 0x03980A)    /* 8 frames of 34 bytes: F's records 15-17 */ \
    X(LARGE_F_PART_CODES, 0x03991A)      /* 8 sprite codes of F's parts 18-21, by byte offset */ \
    X(LARGE_F_BODY_FRAMES, 0x03993A)     /* 24 frames of F's body picture (delay word, first tile code), by byte offset */ \
    X(LARGE_F_ARM_SCRIPT, 0x03999A)      /* script of F's record 28 (code, size, offsets long), ending in code 0xC3B4 */ \
    X(LARGE_F_ARM_STEPS, 0x0399E2)       /* F's arm steps by byte offset: x words, a negative one ends the extension */ \
    X(LARGE_F_RING_OFFSETS, 0x039ACE)    /* 30 longs by byte offset: where F's arm rings start, off the arm */ \
    X(LARGE_F_SWEEP1, 0x039B46)          /* 32 direction bytes of F's record 11, volley 1, read backwards */ \
    X(LARGE_F_SWEEP2, 0x039B66)          /* 32 direction bytes of F's record 11, volley 2, read backwards */ \
    X(LARGE_F_SWEEP3, 0x039B86)          /* 56 direction bytes of F's record 11, volley 3, read backwards */ \
    X(LARGE_F_DESTROYED_FADE, 0x039BBE)  /* palette source of F's fade when it is destroyed */ \
    X(LARGE_F_FADE_SOURCE, 0x039CF8)     /* palette source of F's fades at the station and in the defeat drift */ \
    /* large object G */ \
    X(G_TEMPLATE, 0x03B790)              /* 28 part template entries of large object G, its scheduled-spawn list behind them */ \
    X(G_PALETTE_A, 0x03AEFE)             /* large object G's first arrival palette request */ \
    X(G_PALETTE_B, 0x03AF06)             /* large object G's second arrival palette request */ \
    X(G_ARRIVAL_TEMPLATE, 0x03DCE4)      /* part template of G's arrival layout */ \
    X(G_ARRIVAL_ANGLES, 0x03DFF4)        /* a byte per part 1-n: its start angle on the arrival ring */ \
    X(G_APPEARANCE, 0x03E010)            /* 8-byte entries {code, dx, dy, size} of a part's appearance, code 0 ends */ \
    X(G_TARGETS, 0x03E082)               /* a long per part 1-n: its offset from part 0 in both approaches */ \
    X(G_TARGETS_FIRST, 0x03E0EE)         /* a long per part 1-n: its extra offset in the first approach */ \
    X(G_SPEEDS_FIRST, 0x03E15A)          /* a byte per part 1-n: its start speed in the first approach */ \
    X(G_SPEEDS_SECOND, 0x03E176)         /* a byte per part 1-n: its start speed in the second approach */ \
    X(G_ARRIVAL_PALETTES, 0x03E192)      /* four palette requests of 8 bytes loaded at the arrival's set-up */ \
    X(G_APPROACH_FADE, 0x03E1D2)         /* colour source of the fade of G's second approach */ \
    X(G_WAYPOINTS, 0x03CCC2)             /* nine 8-byte waypoints of G's default movement: target long, hold, speed cap */ \
    X(G_TURRET_GUN_MUZZLES, 0x03BAC6)    /* 16 longs by 4 x sector: dx (high word), dy of G's turret guns' muzzle, added as one long */ \
    X(G_THROW_BYTES, 0x03C608)           /* 16 status bytes by random & 15 of the objects G's end sequence throws; 8-15 are code bytes */ \
    X(LARGE_F_CLOSING_FADE, 0x039D02)    /* palette source of F's fade when its body closes */ \
    X(LARGE_F_PALETTE_END, 0x039D74)     /* palette descriptor F loads at its end */ \
    X(TURNING_SHOOTER_TEMPLATE, 0x039F12) /* one part template entry of F's turning shooter */ \
    X(TURNING_SHOOTER_FACINGS, 0x03A0EC)  /* 32 entries of 8 bytes by facing: attribute and code, display offsets */ \
    X(TURNING_SHOOTER_SECOND_ATTRS, 0x03A1EC) /* 32 words by facing: the second sprite's attribute */ \
    X(TURNING_SHOOTER_SECOND_CODES, 0x03A22C) /* 32 groups of 4 words by facing and phase: the second sprite's code */ \
    X(TURNING_SHOOTER_SECOND_SIZES, 0x03A32C) /* 32 groups of 4 words by facing and phase: the second sprite's size */ \
    X(TURNING_SHOOTER_SECOND_OFFSETS, 0x03A42C) /* 32 groups of 4 (dx, dy) pairs by facing and phase */ \
    X(FAN_SHOOTER_TEMPLATE, 0x03A678)     /* one 28-byte template of F's fan shooter, copied in place; a jump behind it */ \
    X(DRIFT_PARTICLE_TEMPLATE, 0x03AA4C)  /* one 28-byte part template entry of both drift particle types */ \
    X(PATH_CARRIER_PART, 0x0215A4)       /* one 28-byte part entry: all nine parts of the path-driven turret carrier */ \
    X(BALL_POD_TEMPLATE, 0x029CF4)       /* 56 bytes: the ball-passing formation's pod body and second record templates */ \
    X(BALL_TEMPLATE, 0x029D2C)           /* 28-byte part template: the formation's ball */ \
    X(BALL_POD_HOMES, 0x02A24E)          /* 10 x (x word, y word): the formation pods' home points */ \
    X(BALL_POD_THROW_LISTS, 0x02A276)    /* 10 longs: per pod, its throw list (pod-number words by twice a random byte) */ \
    X(DART_BODY_TEMPLATE, 0x02A398)      /* 28-byte part template: the re-aiming dart's body */ \
    X(DART_FLAME_TEMPLATE, 0x02A3B4)     /* 16-byte part template: its flame */ \
    X(DART_IGNITION, 0x02A5E0)           /* 9 words: flame phases of the ignition after a relaunch */ \
    X(DART_BODY_FRAMES, 0x02A5F2)        /* 32 x (attribute/code long, display offsets long) by nose direction */ \
    X(DART_FLAME_ATTRS, 0x02A6F2)        /* 32 flame attribute words by nose direction */ \
    X(DART_FLAME_CODES, 0x02A732)        /* 32 x 2 flame code words by nose direction and phase */ \
    X(DART_FLAME_SIZES, 0x02A832)        /* 32 x 2 flame size words, same index */ \
    X(DART_FLAME_OFFSETS, 0x02A932)      /* 32 x 2 flame display offset longs */ \
    X(TWIN_LAUNCHER_BODY_PART, 0x02B2C2) /* 28-byte part template: the twin launcher's body; its last long gives the bays' countdown and reload */ \
    X(TWIN_LAUNCHER_REAR_PART, 0x02B2DE) /* 28-byte part template: armour parts 5 and 6, from which the launch effects are drawn */ \
    X(TWIN_LAUNCHER_HATCH_PART, 0x02B2FA) /* 28-byte part template: armour parts 3 and 4, the hatches */ \
    X(TWIN_LAUNCHER_DECOR_PART, 0x02B316) /* 16-byte part template: the decoration part 7 */ \
    X(TWIN_LAUNCHER_HIDDEN_PART, 0x02B326) /* 16-byte part template: part 8, placed but never drawn */ \
    X(TWIN_LAUNCHER_POD_PART, 0x02B336)  /* 28-byte part template: both pods, and the launched pod's own part */ \
    X(TWIN_LAUNCHER_DAMAGE_LIST, 0x02B352) /* EffectSpawnEntry list by the body's hit points */ \
    X(TWIN_LAUNCHER_HATCH_A, 0x02BB6E)   /* 5 x (code word, size word, display offsets long): side A's hatch frames */ \
    X(TWIN_LAUNCHER_HATCH_B, 0x02BB96)   /* the same for side B */ \
    X(TWIN_LAUNCHER_WRECK_LIST, 0x02BBBE) /* 9 PartRebuildEntry records: the launcher's destruction */ \
    X(TWIN_LAUNCHER_FLARE2_FRAMES, 0x02BC3C) /* 16 x (code, size, display offsets long): the second launch effect */ \
    X(TWIN_LAUNCHER_FLARE1_FRAMES, 0x02BCBC) /* 32 x (code, size, display offsets long): the first launch effect */

#define VXM_NAME_CONSTANT(name, address) constexpr uint32_t name = (address);
VXM_WRAM_LIST(VXM_NAME_CONSTANT)
VXM_ROM_TABLE_LIST(VXM_NAME_CONSTANT)
#undef VXM_NAME_CONSTANT

#define VXM_NAME_ADDRESS(name, address) (address),
inline constexpr uint32_t vxm_wram_addresses[] = {VXM_WRAM_LIST(VXM_NAME_ADDRESS)};
inline constexpr uint32_t vxm_rom_table_addresses[] = {VXM_ROM_TABLE_LIST(VXM_NAME_ADDRESS)};
#undef VXM_NAME_ADDRESS

// The first address that occurs twice in the list, or 0 when all are distinct (no table
// or variable lies at address 0).
template <size_t N>
constexpr uint32_t vxm_first_repeated_address(const uint32_t (&addresses)[N]) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (addresses[i] == addresses[j]) return addresses[i];
    return 0;
}

// The first address outside [lowest, highest], or 0 when all lie inside.
template <size_t N>
constexpr uint32_t vxm_first_address_outside(const uint32_t (&addresses)[N], uint32_t lowest,
                                             uint32_t highest) {
    for (size_t i = 0; i < N; ++i)
        if (addresses[i] < lowest || addresses[i] > highest) return addresses[i];
    return 0;
}

static_assert(vxm_first_repeated_address(vxm_wram_addresses) == 0,
              "a work-RAM address is named twice");
static_assert(vxm_first_repeated_address(vxm_rom_table_addresses) == 0,
              "a ROM table address is named twice");
static_assert(vxm_first_address_outside(vxm_wram_addresses, 0x100000, 0x10FFFF) == 0,
              "a work-RAM name lies outside work RAM");
static_assert(vxm_first_address_outside(vxm_rom_table_addresses, 0x000001, 0x0FFFFF) == 0,
              "a ROM table name lies outside the program ROM");
