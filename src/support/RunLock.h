#pragma once

#include <QString>

#include <functional>

// A lock that every running program of one kind holds on one file for as long as it runs. The
// program that finds no other holder has it alone for a moment first, for work that may only be
// done while no other program runs (beginning a new status log); a program that starts meanwhile
// waits until that work is done. Released with the object or by the next Take.
class RunLock
{
public:
    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Takes the lock on the file at path, which is created when missing, and runs aloneWork when
    // no other program holds it. Where the file cannot be locked at all, every program counts as
    // alone.
    void Take(const QString& path, const std::function<void()>& aloneWork);

private:
    void Release();

    int m_descriptor = -1;
};
