#pragma once

#include <QLocale>

// The locale of the language the designer speaks, in which it writes numbers and dates for
// people. Files, the status log and zqtheme keep their own fixed forms.
QLocale SpokenLocale();
