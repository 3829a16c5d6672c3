#include "doubles.h"

double ScriptedRandom::next()
{
    if (draws.empty())
        return rest_.next();
    const double r = draws.front();
    draws.pop_front();
    return r;
}

void ScriptedRandom::faces(std::initializer_list<int> faces)
{
    entries(faces, 6);
}

// The middle of entry n's share of [0, 1), so int(r * of + 1) gives n.
void ScriptedRandom::entries(std::initializer_list<int> entries, int of)
{
    for (int n : entries)
        draws.push_back((n - 0.5) / of);
}
