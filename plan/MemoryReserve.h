#pragma once
// Address space held back for the moment memory runs short. Qt paints large
// areas with threads of its pool, and waits for ever for one it could not
// start; the reserve let go before a message about short memory leaves room
// for them, and is taken again after it.

class MemoryReserve {
public:
    // Holds the reserve, when it is not held already and there is room for it.
    static void Take();
    static void Release();
};
