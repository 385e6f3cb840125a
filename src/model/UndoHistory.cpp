/*
 * Passes owned commands between two lists whose newest entry is at the back. Pushing a new change
 * leaves the redo list alone, so the caller has to clear it.
 */
#include "UndoHistory.h"

#include <algorithm>

UndoHistory::UndoHistory(int limit) : m_limit(std::max(1, limit)) {}

void UndoHistory::PushUndo(std::unique_ptr<UNDO::Command> command)
{
    // The limit is at least 1, so this never pops an empty list.
    while (int(m_undo.size()) >= m_limit)
        m_undo.pop_front();
    m_undo.push_back(std::move(command));
}

void UndoHistory::PushRedo(std::unique_ptr<UNDO::Command> command)
{
    m_redo.push_back(std::move(command));
}

void UndoHistory::ClearUndo()
{
    m_undo.clear();
}

void UndoHistory::ClearRedo()
{
    m_redo.clear();
}

bool UndoHistory::Undo()
{
    if (m_undo.empty())
        return false;
    std::unique_ptr<UNDO::Command> command = std::move(m_undo.back());
    m_undo.pop_back();
    // A command that declines is destroyed here, yet the call still returns true.
    if (command->Unexecute())
        PushRedo(std::move(command));
    return true;
}

bool UndoHistory::Redo()
{
    if (m_redo.empty())
        return false;
    std::unique_ptr<UNDO::Command> command = std::move(m_redo.back());
    m_redo.pop_back();
    if (command->Execute())
        PushUndo(std::move(command));
    return true;
}
