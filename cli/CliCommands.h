#pragma once

struct Invocation;

// The commands of zqtheme; each returns the exit status.
int RunBuiltins(const Invocation& invocation);
int RunLine(const Invocation& invocation);
int RunExport(const Invocation& invocation);
int RunCheck(const Invocation& invocation);
int RunSuggest(const Invocation& invocation);
int RunUpload(const Invocation& invocation);
int RunDecode(const Invocation& invocation);
int RunVerify(const Invocation& invocation);
int RunRender(const Invocation& invocation);
