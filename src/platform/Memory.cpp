#include "platform/Memory.h"

#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void useLessMemory()
{
#ifdef __GLIBC__
    // Large blocks go back to the system as soon as they are freed. Pictures and paintings come and go with
    // each scene; by default the threshold rises to the largest block freed so far, and from then on blocks
    // of that size are carved from the heap, where what one scene frees stays with the process, in pieces
    // that the next one cannot always use.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Qt sizes the atlas that small textures share from the window, 2048 by 1024 for a 1280 by 720 one, and
    // keeps all of it for the life of the window, however little of it a scene uses.
    for (const char *side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (qEnvironmentVariableIsEmpty(side))
            qputenv(side, "1024");
    }
}
