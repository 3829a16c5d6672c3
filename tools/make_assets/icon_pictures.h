#pragma once

#include <QString>

#include <vector>

// Writes the game's icon as <folder>/<size>.png for each size, for the
// desktop's launcher (the window icon is the same picture), and as
// <folder>/scalable.svg and its one-colour <folder>/symbolic.svg.
void writeIcons(const QString& folder, const std::vector<int>& sizes);
