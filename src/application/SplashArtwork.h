#pragma once

#include <QImage>

// The start-up picture: the program's name in capitals over a dark tessellated background, the
// maker's badge and a one-line legal notice. Drawn on demand, so no bitmap ships with the program.
QImage SplashArtwork();

inline constexpr int SplashWidth = 512;
inline constexpr int SplashHeight = 315;
