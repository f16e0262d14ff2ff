#pragma once

#include <malloc.h>

// What the heap holds now, in KB: small blocks and mapped ones.
inline double heapKilobytes()
{
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}
