#pragma once

#include <QStringList>

// The texts of the desktop entry, the AppStream metainfo and the file types, translated in the
// designer's own translation files under one context of their own. lupdate finds them in this
// list; the build step that writes the translated metadata refuses a template text that is not in
// it, so that no text of the metadata is left out of the translation.
namespace DesktopTexts {

inline constexpr char Context[] = "DesktopMetadata";

// The English texts, as the templates hold them (runs of white space as one blank).
QStringList All();

} // namespace DesktopTexts
