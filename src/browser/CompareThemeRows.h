#pragma once

#include <QString>

// The base of the sort parameter: a parameter of SortAscending or more sorts column
// (parameter - SortAscending) in ascending order, a smaller one sorts column parameter in
// descending order.
inline constexpr int SortAscending = 1000;

// Orders two sort keys of the theme list: negative, zero or positive. Only column 0 orders rows;
// keys compare code unit by code unit with only 'A' to 'Z' folded onto 'a' to 'z'.
int CompareThemeRows(const QString& key1, const QString& key2, int parameter);
