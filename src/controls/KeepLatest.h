#pragma once

#include <cstddef>
#include <deque>
#include <utility>

// Adds an entry to a store of at most count pictures, forgetting the oldest to make room.
template <class Kept> void Keep(std::deque<Kept>& kept, Kept entry, std::size_t count)
{
    if (kept.size() == count)
        kept.pop_front();
    kept.push_back(std::move(entry));
}
