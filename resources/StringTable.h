#pragma once

#include <QString>

// The program's string table, addressed by the ids of ResourceIds.h. An unknown id gives an
// empty text.
QString ResourceString(int id);
