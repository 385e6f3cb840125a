#pragma once

class QCoreApplication;
class QLocale;

// The name of the designer's translation files: zq-tessel-theme-designer_LANGUAGE.qm, built into
// the program under :/i18n.
inline constexpr char TranslationFileName[] = "zq-tessel-theme-designer";

// Installs the designer's translation and Qt's own for the first of the locale's languages that
// has one, before any window is built. English is the language the texts are written in, so an
// English language ahead of the others keeps them as they are. True when a translation of the
// designer was installed.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);
