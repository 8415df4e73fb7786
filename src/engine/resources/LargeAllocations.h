#pragma once
// Decoded pictures are the process's large allocations (a full-screen background is 8 MB), and
// they come and go as backgrounds unlock and pages open. glibc's allocator raises its threshold for
// serving blocks from their own mappings each time such a block is freed, after which the next
// ones land in the heap, where a freed block rarely goes back to the system: resident memory
// then steps up at every change and never comes down.
namespace engine {

// Fixes the threshold so large blocks always get their own mapping, given back when freed.
// Call once at start-up, before pictures load.
void KeepLargeAllocationsReturnable();
// Hands free heap pages back to the system, after a large asset was dropped.
void ReturnFreeMemory();

}  // namespace engine
