#include "model/cell_pool.h"

#include <mutex>
#include <new>
#include <vector>

namespace ardeno::detail {
namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::size_t blockSize = 0;
    FreeBlock* freeList = nullptr;
    char* slabCursor = nullptr;
    char* slabEnd = nullptr;
    std::vector<void*> slabs;
};

Pool& Instance()
{
    static Pool* pool = new Pool(); // never destroyed: cells may be freed during static teardown
    return *pool;
}

} // namespace

void* AllocateCellBlock(std::size_t size)
{
    Pool& pool = Instance();
    std::lock_guard lock(pool.mutex);
    if (pool.blockSize == 0) pool.blockSize = size;
    if (FreeBlock* block = pool.freeList) {
        pool.freeList = block->next;
        return block;
    }
    if (pool.slabCursor == pool.slabEnd) {
        char* slab = static_cast<char*>(::operator new(kSlabBytes));
        pool.slabs.push_back(slab);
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
    Pool& pool = Instance();
    std::lock_guard lock(pool.mutex);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = pool.freeList;
    pool.freeList = free;
}

} // namespace ardeno::detail
