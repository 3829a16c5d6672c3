#pragma once

#include <QString>

#include <vector>

// Writes the game's icon as <folder>/<size>.png for each size, for the
// desktop's launcher; the window icon is the same picture.
void writeIcons(const QString& folder, const std::vector<int>& sizes);
