/*
 * Hands the edited colours to the overload that takes colours alone, so stored flag and returned
 * result agree.
 */
#include "designer/DocumentChecks.h"

#include "model/CZQTesselThemeDesignerDoc.h"

DistanceCheckResult CheckColourDistances(CZQTesselThemeDesignerDoc& document, StatusLog& log)
{
    const DistanceCheckResult result = CheckColourDistances(document.EditedColours(), log);
    document.SetThemeValid(result.valid);
    return result;
}
