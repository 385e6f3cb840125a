#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const QString OwnFolder = QStringLiteral(":/i18n");

// Loads the file for the language into a translator owned by the application and installs it.
bool Install(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release()->setParent(&application);
    return true;
}

} // namespace

bool InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    for (const QString& language : locale.uiLanguages()) {
        // uiLanguages gives BCP 47 names ("de-DE"); the files use "de_DE".
        const QString name = QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = name.section(QLatin1Char('_'), 0, 0);
        if (base == QLatin1String("en") || base == QLatin1String("C"))
            return false;
        // "de_DE" falls back to "de" inside QTranslator::load.
        const QString own = QLatin1String(TranslationFileName) + QLatin1Char('_') + name;
        if (!Install(application, own, OwnFolder))
            continue;
        Install(application, QStringLiteral("qtbase_") + name,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return true;
    }
    return false;
}
