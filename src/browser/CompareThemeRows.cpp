/*
 * Splits the sort parameter into column and direction, then compares the folded keys.
 */
#include "CompareThemeRows.h"

namespace {

char16_t FoldAsciiCase(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
}

// When one key begins the other, the shorter comes first: "AB" goes before "abc".
int CompareFolded(const QString& key1, const QString& key2)
{
    const qsizetype common = std::min(key1.size(), key2.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = FoldAsciiCase(key1.at(i).unicode());
        const char16_t b = FoldAsciiCase(key2.at(i).unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (key1.size() == key2.size())
        return 0;
    return key1.size() < key2.size() ? -1 : 1;
}

} // namespace

// For example, 1000 sorts column 0 ascending and 0 sorts it descending, while 1001 and 1 mean
// column 1 and return 0.
int CompareThemeRows(const QString& key1, const QString& key2, int parameter)
{
    const bool ascending = parameter >= SortAscending;
    const int column = ascending ? parameter - SortAscending : parameter;
    if (column != 0)
        return 0;
    const int result = CompareFolded(key1, key2);
    return ascending ? result : -result;
}
