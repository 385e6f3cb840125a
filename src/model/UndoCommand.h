#pragma once

namespace UNDO {

// One recorded change that the history can take back and apply again.
class Command
{
public:
    virtual ~Command() = default;

    // Applies the change (first time and on redo); true when the history is to keep the command.
    virtual bool Execute() = 0;
    // Takes the change back; true when the history is to keep the command for redo.
    virtual bool Unexecute() = 0;
};

} // namespace UNDO
