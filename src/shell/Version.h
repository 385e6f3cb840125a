#pragma once

#include <QString>

// The product version, compiled in from the build's project version.
QString ProductVersion();
