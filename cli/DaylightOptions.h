#pragma once

#include "advice/Daylight.h"

#include <optional>

struct Invocation;

// The display of --nits N (cd/m², above 0) and --reflectance PERCENT (above 0, at most 100), the
// defaults for those not given; the wrong-arguments message when a value is out of range or when
// either comes without --daylight, which alone uses them.
std::optional<DisplayModel> DisplayOption(const Invocation& invocation);

// render's --daylight LUX (0 or more), or 0 without the option, which draws the colours as they
// are; the wrong-arguments message when it is not such a number.
std::optional<double> IlluminanceOption(const Invocation& invocation);
