/*
 * Finds role names in the string table, where roles 0 to 17 have consecutive ids: role 3 is
 * Ids::FirstRoleName + 3. The range checks keep other roles from reaching unrelated strings.
 */
#include "ColourRole.h"

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

QString RoleResourceName(int role)
{
    if (role < 0 || role >= NamedRoleCount)
        return {};
    return ResourceSourceString(Ids::FirstRoleName + role);
}

QString RoleLabel(int role)
{
    // An unnamed role needs no check here: its empty name passes through unchanged.
    return RoleResourceName(role).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString RoleDisplayLabel(int role)
{
    if (role < 0 || role >= NamedRoleCount)
        return {};
    return ResourceString(Ids::FirstRoleName + role)
        .replace(QStringLiteral("&&"), QStringLiteral("&"));
}
