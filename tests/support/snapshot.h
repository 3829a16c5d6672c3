#pragma once

#include "windows/ary.h"

#include <QStringList>

#include <initializer_list>

// Everything a player could see change and everything the game keeps: every
// control's properties, every timer, the game state record, one line each.
// Controls in `leftOut` (and their children) are not read.
QStringList snapshot(const ary& window, std::initializer_list<const Control*> leftOut = {});
