#pragma once

#include "synth.h"

// The game's sound effects, each ready to write.
Samples clickSound();                 // a die label is clicked
Samples rattleSound();                // dice shaken in a cup and thrown on the table
Samples cardTapSound();               // a pen ticks the score card
Samples bonusChime();                 // the bonus is won
Samples announcementJingle(int seat); // whose turn it is, one tune per seat
Samples fanfare();                    // the game is over
