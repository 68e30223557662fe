#include "model/cell_pool.h"

#include <new>

namespace ardeno::detail {
namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One pool per thread, so allocation takes no lock. A block freed on another thread joins that
// thread's free list. Slabs are never returned: cells may outlive the thread that made them.
struct Pool {
    std::size_t blockSize = 0;
    FreeBlock* freeList = nullptr;
    char* slabCursor = nullptr;
    char* slabEnd = nullptr;
};

Pool& ThisThreadPool()
{
    thread_local Pool* pool = new Pool();
    return *pool;
}

} // namespace

void* AllocateCellBlock(std::size_t size)
{
    Pool& pool = ThisThreadPool();
    if (pool.blockSize == 0) pool.blockSize = size;
    if (FreeBlock* block = pool.freeList) {
        pool.freeList = block->next;
        return block;
    }
    if (pool.slabCursor == pool.slabEnd) {
        char* slab = static_cast<char*>(::operator new(kSlabBytes));
        pool.slabCursor = slab;
        pool.slabEnd = slab + (kSlabBytes / pool.blockSize) * pool.blockSize;
    }
    void* block = pool.slabCursor;
    pool.slabCursor += pool.blockSize;
    return block;
}

void FreeCellBlock(void* block) noexcept
{
    if (!block) return;
    Pool& pool = ThisThreadPool();
    auto* free = static_cast<FreeBlock*>(block);
    free->next = pool.freeList;
    pool.freeList = free;
}

} // namespace ardeno::detail
