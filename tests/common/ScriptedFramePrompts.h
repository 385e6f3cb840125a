#pragma once

#include "common/ScriptedPrompts.h"
#include "frame/FramePrompts.h"

#include <QString>

namespace TestHelpers {

// The main frame's questions answered from a script; the theme folder chooser is cancelled.
class ScriptedFramePrompts : public ScriptedPrompts<FramePrompts>
{
public:
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
};

} // namespace TestHelpers
