#pragma once

#include "model/UndoCommand.h"

#include <deque>
#include <memory>

// The undo and redo lists of recorded changes, oldest first. The lists own their commands; the
// undo list keeps at most `limit` of them and drops the oldest to make room.
class UndoHistory
{
public:
    static constexpr int InitialLimit = 100;

    explicit UndoHistory(int limit = InitialLimit);

    int Limit() const { return m_limit; }
    int UndoSize() const { return int(m_undo.size()); }
    int RedoSize() const { return int(m_redo.size()); }

    void PushUndo(std::unique_ptr<UNDO::Command> command);
    void PushRedo(std::unique_ptr<UNDO::Command> command);
    void ClearUndo();
    void ClearRedo();

    // Takes back the newest change and keeps it for redo; false when there was nothing to undo.
    bool Undo();
    // Applies the newest undone change again and keeps it for undo; false when there was none.
    bool Redo();

private:
    std::deque<std::unique_ptr<UNDO::Command>> m_undo;
    std::deque<std::unique_ptr<UNDO::Command>> m_redo;
    int m_limit;
};
