/*
 * Holds the main window's layout as data: a macro that takes another macro, X, and applies it once
 * to each control. Code that needs something for every control defines its own X, passes it in and
 * gets one expansion per entry. Nothing is declared or included here, so the names an expansion
 * uses, such as the boxes, home, dieSize or card_layout, must be known where it is expanded.
 * Positions and sizes are in twips, 1440 to the inch: at 96 dots per inch the outermost picture,
 * 9495 by 6615, is 633 by 441 pixels.
 */
#pragma once

// The main window's controls, once: each line is
//   X(kind, name, container, lookup, number, where it lies...)
// depth first and front to back within each container, so the members, the
// containers' hold lists, the lookups by number (die(n), die_move(n), h(n),
// t(r), keepFrame(n)) and every list of their names are made from it. The
// lookup is `none` for a control counted by no number. What follows the
// number builds the control: its box in twips, or a box made by ary.
#define QUINTROLL_BOX(box) (box).left, (box).top, (box).width, (box).height

// X must take what follows the number as variable arguments: a plain entry has four values, mmc1
// puts platform.sound before them, and keepFrame1 passes a single call. A container comes before
// the controls in it. Order also sets depth, so moving an entry changes what covers what: rowFrame
// precedes the t labels it is laid over. Lookups go by the number, not the position, as die_move2
// coming before die_move1 shows. Each line but the last needs its backslash, and notes inside must
// be block comments, since a line comment would swallow the remaining entries.
#define QUINTROLL_MAIN_WINDOW_CONTROLS(X)                                                                         \
    X(Picture, aligner, self(), none, 0, 0, 0, 9495, 6615)                                                        \
    X(Picture, Picture2, aligner, none, 0, 0, 0, 9495, 6015)                                                      \
    X(AnimatedPicture, player_anim, Picture2, none, 0, 2400, 1440, 4800, 1500)                                    \
    X(Label, player_det, Picture2, none, 0, 120, 3120, 9375, 375)                                                 \
    X(Outline, rowFrame, aligner, none, 0, 0, 0, 0, 0)                                                            \
    X(Picture, Picture1, aligner, none, 0, 5760, 6000, 3600, 495)                                                 \
    X(Picture, Picture3, aligner, none, 0, 120, 0, 5685, 5820)                                                    \
    X(MediaPlayer, mmc1, Picture3, none, 0, platform.sound, 1920, 120, 3540, 375)                                 \
    X(Outline, keepFrame1, Picture3, keepFrame, 1, keepFrameAround(die_1Box, h_1Box))                             \
    X(Outline, keepFrame2, Picture3, keepFrame, 2, keepFrameAround(die_2Box, h_2Box))                             \
    X(Outline, keepFrame3, Picture3, keepFrame, 3, keepFrameAround(die_3Box, h_3Box))                             \
    X(Outline, keepFrame4, Picture3, keepFrame, 4, keepFrameAround(die_4Box, h_4Box))                             \
    X(Outline, keepFrame5, Picture3, keepFrame, 5, keepFrameAround(die_5Box, h_5Box))                             \
    X(Button, roller, Picture3, none, 0, 4680, 4880, 975, 955)                                                    \
    X(AnimatedPicture, die_move2, Picture3, die_move, 2, home[2].left, home[2].top, dieSize, dieSize)             \
    X(AnimatedPicture, die_move4, Picture3, die_move, 4, home[4].left, home[4].top, dieSize, dieSize)             \
    X(AnimatedPicture, die_move5, Picture3, die_move, 5, home[5].left, home[5].top, dieSize, dieSize)             \
    X(AnimatedPicture, die_move3, Picture3, die_move, 3, home[3].left, home[3].top, dieSize, dieSize)             \
    X(AnimatedPicture, die_move1, Picture3, die_move, 1, home[1].left, home[1].top, dieSize, dieSize)             \
    /* On the felt inside the tray's stitching, above where the dice can */                                       \
    /* come to rest, behind their pictures. */                                                                    \
    X(Label, hintText, Picture3, none, 0, 360, 360, 4965, 255)                                                    \
    X(Label, die_1, Picture3, die, 1, QUINTROLL_BOX(die_1Box))                                                    \
    X(Label, die_2, Picture3, die, 2, QUINTROLL_BOX(die_2Box))                                                    \
    X(Label, die_3, Picture3, die, 3, QUINTROLL_BOX(die_3Box))                                                    \
    X(Label, die_4, Picture3, die, 4, QUINTROLL_BOX(die_4Box))                                                    \
    X(Label, die_5, Picture3, die, 5, QUINTROLL_BOX(die_5Box))                                                    \
    X(Label, Label1, Picture3, none, 0, 3840, 5040, 615, 255)                                                     \
    X(Label, h1, Picture3, h, 1, QUINTROLL_BOX(h_1Box))                                                           \
    X(Label, h2, Picture3, h, 2, QUINTROLL_BOX(h_2Box))                                                           \
    X(Label, h3, Picture3, h, 3, QUINTROLL_BOX(h_3Box))                                                           \
    X(Label, h4, Picture3, h, 4, QUINTROLL_BOX(h_4Box))                                                           \
    X(Label, h5, Picture3, h, 5, QUINTROLL_BOX(h_5Box))                                                           \
    X(Label, throw_, Picture3, none, 0, 3840, 5400, 615, 255)                                                     \
    X(Label, Label9, Picture3, none, 0, 0, 4875, 5655, 960)                                                       \
    X(Picture, Image1, aligner, none, 0, QUINTROLL_BOX(card_layout::picture))                                            \
    X(Label, player_stp, aligner, none, 0, 120, 6120, 2055, 255)                                                  \
    X(Label, t_1, aligner, t, 1, QUINTROLL_BOX(card_layout::cells[1]))                                                   \
    X(Label, t_2, aligner, t, 2, QUINTROLL_BOX(card_layout::cells[2]))                                                   \
    X(Label, t_3, aligner, t, 3, QUINTROLL_BOX(card_layout::cells[3]))                                                   \
    X(Label, t_4, aligner, t, 4, QUINTROLL_BOX(card_layout::cells[4]))                                                   \
    X(Label, t_5, aligner, t, 5, QUINTROLL_BOX(card_layout::cells[5]))                                                   \
    X(Label, t_6, aligner, t, 6, QUINTROLL_BOX(card_layout::cells[6]))                                                   \
    X(Label, t_7, aligner, t, 7, QUINTROLL_BOX(card_layout::cells[7]))                                                   \
    X(Label, t_8, aligner, t, 8, QUINTROLL_BOX(card_layout::cells[8]))                                                   \
    X(Label, t_9, aligner, t, 9, QUINTROLL_BOX(card_layout::cells[9]))                                                   \
    X(Label, t_10, aligner, t, 10, QUINTROLL_BOX(card_layout::cells[10]))                                                \
    X(Label, t_11, aligner, t, 11, QUINTROLL_BOX(card_layout::cells[11]))                                                \
    X(Label, t_12, aligner, t, 12, QUINTROLL_BOX(card_layout::cells[12]))                                                \
    X(Label, t_13, aligner, t, 13, QUINTROLL_BOX(card_layout::cells[13]))                                                \
    X(Label, t_14, aligner, t, 14, QUINTROLL_BOX(card_layout::cells[14]))                                                \
    X(Label, t_15, aligner, t, 15, QUINTROLL_BOX(card_layout::cells[15]))                                                \
    X(Label, t_16, aligner, t, 16, QUINTROLL_BOX(card_layout::cells[16]))                                                \
    X(Label, t_17, aligner, t, 17, QUINTROLL_BOX(card_layout::cells[17]))                                                \
    X(Label, t_18, aligner, t, 18, QUINTROLL_BOX(card_layout::cells[18]))                                                \
    X(Label, t_19, aligner, t, 19, QUINTROLL_BOX(card_layout::cells[19]))                                                \
    X(Label, Label12, aligner, none, 0, 2280, 6120, 1935, 255)                                                    \
    X(Label, leader, aligner, none, 0, 4080, 6120, 1815, 255)                                                     \
    X(Label, Label8, aligner, none, 0, 0, 6000, 11075, 495)                                                       \
    X(Label, Label2, aligner, none, 0, 0, 4875, 9700, 960)                                                        \
    X(Label, Label5, aligner, none, 0, 6000, 480, 3135, 5415)                                                     \
    X(Label, player_name, aligner, none, 0, 6075, 135, 3000, 315)                                                 \
    X(Label, player_nameA, aligner, none, 0, 6075, 120, 3000, 315)                                                \
    X(Label, Label7, aligner, none, 0, 6000, 80, 3145, 415)
