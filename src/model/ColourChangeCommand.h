#pragma once

#include "model/ColourValue.h"
#include "model/UndoCommand.h"

class CZQTesselThemeDesignerDoc;

// One colour applied to one role of the edited theme. The document outlives its commands.
class ColourChangeCommand : public UNDO::Command
{
public:
    ColourChangeCommand(CZQTesselThemeDesignerDoc& document, int roleBefore, int role,
                        ColourValue oldColour, ColourValue newColour);

    bool Execute() override;
    bool Unexecute() override;

private:
    CZQTesselThemeDesignerDoc& m_document;
    int m_roleBefore;
    int m_role;
    ColourValue m_oldColour;
    ColourValue m_newColour;
};
