#pragma once

#include <QString>

struct Invocation;

// The commands of zqtheme; each returns the exit status.
int RunBuiltins(const Invocation& invocation);
int RunLine(const Invocation& invocation);
int RunExport(const Invocation& invocation);
int RunCheck(const Invocation& invocation);
int RunSuggest(const Invocation& invocation);
int RunFix(const Invocation& invocation);
int RunGenerate(const Invocation& invocation);
int RunUpload(const Invocation& invocation);
int RunDecode(const Invocation& invocation);
int RunVerify(const Invocation& invocation);
int RunRender(const Invocation& invocation);
int RunHelp(const Invocation& invocation);

// Prints the usage of command, or of every command when it is empty.
int ShowUsage(const QString& command);
