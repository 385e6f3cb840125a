#pragma once

#include "support/StatusLog.h"
#include "validation/ColourDistance.h"

class CZQTesselThemeDesignerDoc;

// The designer view's run after every change: checks the document's edited colours, logs the run
// and stores the outcome as the document's theme-valid flag.
DistanceCheckResult CheckColourDistances(CZQTesselThemeDesignerDoc& document,
                                         StatusLog& log = StatusLog::Global());
