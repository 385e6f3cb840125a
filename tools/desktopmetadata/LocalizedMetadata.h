#pragma once

#include "TranslationCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct LocalizedMetadataResult
{
    QByteArray text;
    // Why the template cannot be translated; empty on success.
    QString error;

    explicit operator bool() const { return error.isEmpty(); }
};

// A desktop entry with Key[LANGUAGE]= after each Name, GenericName, Comment and Keywords of its
// [Desktop Entry] group, one line per catalogue. Every such text must be one of texts and have a
// translation in every catalogue.
LocalizedMetadataResult LocalizeDesktopEntry(const QByteArray& entry,
                                             const QList<TranslationCatalogue>& catalogues,
                                             const QStringList& texts);

// An AppStream metainfo or a shared-mime-info package with a copy in each catalogue's language
// (xml:lang) after each name, summary, p, li, keyword, caption and comment element; their texts
// are taken with runs of white space as one blank and must be texts of plain characters, as for
// the desktop entry.
LocalizedMetadataResult LocalizeXmlMetadata(const QByteArray& metadata,
                                            const QList<TranslationCatalogue>& catalogues,
                                            const QStringList& texts);
