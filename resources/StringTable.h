#pragma once

#include <QString>

// The program's string table, addressed by the ids of ResourceIds.h. An unknown id gives an
// empty text.

// The text as the user reads it, in the language of the installed translation.
QString ResourceString(int id);
// The text as written, whatever the language: for names that files and logs keep.
QString ResourceSourceString(int id);
