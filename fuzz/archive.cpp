// Reads arbitrary bytes as the archive form of a grid and of a string matrix.
#include <ardeno/gridctrl.h>
#include <ardeno/matrixstr.h>
#include <ardeno/platform/archive.h>
#include <ardeno/platform/file.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<BYTE> bytes(data, data + size);
    {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CGridCtrl grid(2, 2);
        try {
            CArchive ar(&file, CArchive::load);
            grid.Serialize(ar);
        } catch (const CException&) {
        }
        // Whatever was loaded must store again.
        CMemFile out;
        CArchive store(&out, CArchive::store);
        grid.Serialize(store);
        store.Close();
    }
    {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CTsMatrixStr matrix;
        try {
            CArchive ar(&file, CArchive::load);
            matrix.Serialize(ar);
        } catch (const CException&) {
        }
        CTsMatrixStr copy(matrix);
        if (copy != matrix) __builtin_trap();
    }
    return 0;
}
