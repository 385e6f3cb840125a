#pragma once

#include <QFont>
#include <QString>

#include <array>

class CXColorStatic;

// Shows a role's name and its rejected mark, if any, on the role's label: whole where it fits the
// label in the font the label draws with, and otherwise cut short with "…" before the mark, which
// always shows. A screen reader is given the whole text.
class RoleNameFitting
{
public:
    // Returns whether the name is cut.
    bool Show(CXColorStatic& label, const QString& name, const QString& mark);

private:
    // A label shows its name plain or marked (in bold), and the checks flip it between the two
    // with many picks; measuring text costs more than the rest of a pick's work on the labels, so
    // each form is measured once for the label's font and width.
    struct Fit
    {
        QString whole;
        QFont font;
        int width = -1;
        QString shown;
        bool cut = false;
    };
    std::array<Fit, 2> m_fits;
};
