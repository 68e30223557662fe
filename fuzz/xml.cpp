// Parses arbitrary text as XML, writes it back and parses that, and builds a grid from it.
#include <ardeno/gridctrl.h>

#include "persistence/xml_document.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString text(std::string(reinterpret_cast<const char*>(data), size));

    CXmlDocument doc;
    doc.Parse(text);
    const CString written = doc.GetXml();
    CXmlDocument again;
    again.Parse(written);
    (void)again.GetXml();

    CGridCtrl grid;
    grid.SetXmlData(text);
    CString out;
    grid.GetXmlData(out);
    return 0;
}
