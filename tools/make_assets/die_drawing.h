#pragma once

#include <QPainter>

// Paints a white die showing `face` (1..6), centred on the painter's origin,
// `size` pixels across. `shade` darkens it (1 lit, 0 black) for a die
// turned away from the light.
void paintDie(QPainter& painter, qreal size, int face, qreal shade = 1.0);
