#pragma once

#include "model/DocumentPrompts.h"

#include <QList>
#include <QStringList>

namespace TestHelpers {

// Answers the document's questions from a script and writes down what it was asked, one line
// per prompt: "kind|caption|text", "open|title" and "save|title" for the file dialogs, and
// "choose|caption|text|choice|choice..." for a choice (answered from picks, -1 when empty). Prompts
// is DocumentPrompts or an interface built on it, whose further questions a subclass answers.
template <class Prompts = DocumentPrompts> class ScriptedPrompts : public Prompts
{
public:
    QStringList asked;
    QList<bool> answers;
    QStringList files;
    QList<FileDialogRequest> requests;
    QList<int> picks;

    void Warn(const QString& caption, const QString& text) override
    {
        asked << QStringLiteral("warn|%1|%2").arg(caption, text);
    }
    bool AskYesNo(const QString& caption, const QString& text) override
    {
        asked << QStringLiteral("ask|%1|%2").arg(caption, text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString ChooseFileToOpen(const FileDialogRequest& request) override
    {
        return Choose(QStringLiteral("open"), request);
    }
    QString ChooseFileToSave(const FileDialogRequest& request) override
    {
        return Choose(QStringLiteral("save"), request);
    }
    int ChooseOne(const QString& caption, const QString& text, const QStringList& choices) override
    {
        asked << (QStringList{QStringLiteral("choose"), caption, text} + choices)
                     .join(QLatin1Char('|'));
        return picks.isEmpty() ? -1 : picks.takeFirst();
    }

private:
    QString Choose(const QString& kind, const FileDialogRequest& request)
    {
        asked << kind + QLatin1Char('|') + request.title;
        requests << request;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};

} // namespace TestHelpers
