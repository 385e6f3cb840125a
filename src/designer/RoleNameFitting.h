#pragma once

#include <QString>

class CXColorStatic;

// Shows a role's name and its rejected mark, if any, on the role's label: whole where it fits the
// label in the font the label draws with, and otherwise cut short with "…" before the mark, which
// always shows. A screen reader is given the whole text. Returns whether the name was cut.
bool ShowRoleName(CXColorStatic& label, const QString& name, const QString& mark);
