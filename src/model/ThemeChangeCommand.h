#pragma once

#include "model/ThemeRecord.h"
#include "model/UndoCommand.h"

class CZQTesselThemeDesignerDoc;

// Several named roles of the edited theme changed at once: one entry of the history, taken back
// and applied again as a whole. The selection stays the one the change was made under. The
// document outlives its commands.
class ThemeChangeCommand : public UNDO::Command
{
public:
    ThemeChangeCommand(CZQTesselThemeDesignerDoc& document, int roleBefore,
                       const ThemeColours& oldColours, const ThemeColours& newColours);

    bool Execute() override;
    bool Unexecute() override;

private:
    CZQTesselThemeDesignerDoc& m_document;
    int m_roleBefore;
    ThemeColours m_oldColours;
    ThemeColours m_newColours;
};
