#include "ColourChangeCommand.h"

#include "model/CZQTesselThemeDesignerDoc.h"

ColourChangeCommand::ColourChangeCommand(CZQTesselThemeDesignerDoc& document, int roleBefore,
                                         int role, ColourValue oldColour, ColourValue newColour)
    : m_document(document), m_roleBefore(roleBefore), m_role(role), m_oldColour(oldColour),
      m_newColour(newColour)
{}

bool ColourChangeCommand::Execute()
{
    m_document.StoreColour(m_role, m_newColour);
    m_document.SetSelectedRole(m_role);
    return true;
}

bool ColourChangeCommand::Unexecute()
{
    // The colour goes back into the role Execute changed, even when the change was made while
    // another role (or none) was selected; the selection returns to what it was.
    m_document.StoreColour(m_role, m_oldColour);
    m_document.SetSelectedRole(m_roleBefore);
    return true;
}
