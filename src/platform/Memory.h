#pragma once

// Settings for a smaller footprint, for the allocator and for Qt Quick. Call first thing in main.
void useLessMemory();
