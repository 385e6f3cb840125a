/*
 * Switches the document between two complete colour sets held by the command, so neither direction
 * has to work out which roles differ.
 */
#include "ThemeChangeCommand.h"

#include "model/CZQTesselThemeDesignerDoc.h"

ThemeChangeCommand::ThemeChangeCommand(CZQTesselThemeDesignerDoc& document, int roleBefore,
                                       const ThemeColours& oldColours,
                                       const ThemeColours& newColours)
    : m_document(document), m_roleBefore(roleBefore), m_oldColours(oldColours),
      m_newColours(newColours)
{}

bool ThemeChangeCommand::Execute()
{
    m_document.StoreColours(m_newColours);
    m_document.SetSelectedRole(m_roleBefore);
    return true;
}

bool ThemeChangeCommand::Unexecute()
{
    m_document.StoreColours(m_oldColours);
    // Undo selects the same role as Execute, wherever the selection has moved since.
    m_document.SetSelectedRole(m_roleBefore);
    return true;
}
