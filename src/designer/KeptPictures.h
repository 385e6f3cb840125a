#pragma once

#include <cstddef>
#include <deque>
#include <utility>

class QPainter;

// Whether a picture drawn of a control at its own origin, copied with this painter at the
// control's origin, gives the very pixels that drawing with the painter gives: the painter only
// moves by whole pixels and copies without opacity or another composition.
bool CopiesExactly(const QPainter& painter);

// Adds an entry to a store of at most count pictures, forgetting the oldest to make room.
template <class Kept> void Keep(std::deque<Kept>& kept, Kept entry, std::size_t count)
{
    if (kept.size() == count)
        kept.pop_front();
    kept.push_back(std::move(entry));
}
