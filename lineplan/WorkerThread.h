#pragma once
// A thread started or a clear failure: when the system gives no thread, Qt
// only warns ("QThread::start: Thread creation error") and the thread never
// runs nor finishes, so whoever waits for it would wait for ever.

class QThread;

// Starts `thread`; std::bad_alloc when it could not be started, as memory is short then.
void StartOrThrow(QThread& thread);
