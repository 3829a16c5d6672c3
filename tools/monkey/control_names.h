#pragma once

#include "windows/ary.h"

#include <QHash>

// The names the windows give their controls, for telling a finding.
QHash<const Control*, QString> controlNames(const ary::Look& window);
