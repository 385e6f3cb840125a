#pragma once

#include <QString>

// What handset screen 0 to 4 shows, as a screen reader names a preview of it: "Cell warning".
QString ScreenName(int screen);

// The name of a role's marker on the large preview: "Background marker".
QString MarkerName(int role);
