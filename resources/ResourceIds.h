#pragma once

// String ids of the program's string table.
namespace Ids {
inline constexpr int FirstRoleName = 101; // roles 0 to 17: ids 101 to 118
inline constexpr int LastRoleName = 118;
} // namespace Ids
