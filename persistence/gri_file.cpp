// The ".gri" grid text file: plain text in the active code page with "\r\n" line ends, one line
// per row, the texts of a row joined with "," (no quoting: a text holding a comma or a line
// break reads back as several fields or lines).
#include <ardeno/gridctrl.h>
#include <ardeno/platform/file.h>
#include <ardeno/platform/file_replacement.h>
#include <ardeno/platform/modal.h>

#include "persistence/gri_text.h"
#include "platform/core/memory_budget.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr UINT kGriDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
constexpr char kGriExtension[] = "*.gri";
constexpr char kGriFilter[] = "Grid Text File(*.gri)|*.gri||";

// Short lines fill whole rows, so a small file of a wide first line and many empty lines would
// ask for rows x columns cells. A file that Save writes needs at least one byte per cell; the
// loader refuses to make more than kCellsPerByte cells per byte of the file (and at least
// kCellsAlways), which no such file comes near.
constexpr unsigned long long kCellsPerByte = 16;
constexpr unsigned long long kCellsAlways = 1ULL << 20;

// Reads the file once to count its rows and the columns of its first line, and weighs the
// grid they make against the memory the process may still take. Leaves the file at its start.
bool GriFitsInMemory(CFile& file)
{
    ardeno::detail::GriLineReader reader(file);
    std::string line;
    std::vector<std::string_view> fields;
    unsigned long long rows = 0;
    unsigned long long cols = 0;
    if (reader.Next(line)) {
        ardeno::detail::SplitGriFields(line, fields);
        cols = fields.size();
        rows = 1;
    }
    while (reader.Next(line)) ++rows;
    reader.Rewind();
    return ardeno::detail::GridMemoryEstimate(rows, rows * cols) <= ardeno::detail::AvailableMemoryBytes();
}

// Asks for a .gri path; empty when the dialog is cancelled.
CString AskGriPath(ardeno::ModalKind kind)
{
    ardeno::ModalRequest request;
    request.kind = kind;
    request.text = kGriExtension;
    request.caption = kGriFilter;
    request.style = kGriDialogFlags;
    if (ardeno::RunModal(request) != IDOK) return CString();
    return request.path;
}

} // namespace

BOOL CGridCtrl::Save(const char* path)
{
    // The previous file stays whole until the new one is complete.
    ardeno::FileReplacement replacement(path);
    CStdioFile file;
    CFileException error;
    if (!replacement.IsReady()) {
        CFileException(CFileException::ErrnoToException(replacement.Error()), replacement.Error(), path).ReportError();
        return FALSE;
    }
    if (!file.Open(replacement.TempPath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        error.ReportError();
        return FALSE;
    }
    try {
        std::string line;
        for (int row = 0; row < m_nRows; ++row) {
            line.clear();
            for (int col = 0; col < m_nCols; ++col) {
                if (col > 0) line += ',';
                line += GetItemText(row, col).Str();
            }
            line += '\n';
            // Written by length, so that every byte of the texts reaches the file.
            file.Write(line.data(), static_cast<UINT>(line.size()));
        }
        file.Close();
        if (!replacement.Commit()) throw CFileException(CFileException::ErrnoToException(replacement.Error()), replacement.Error(), path);
    } catch (const CFileException&) {
        file.Abort();
        AfxMessageBox(Translate(ardeno::kTextDomain, "Unable to save grid list"));
        return FALSE;
    }
    NotifyParent(0, 0, static_cast<int>(GVN_SAVED));
    return TRUE;
}

BOOL CGridCtrl::Load(const char* path)
{
    CStdioFile file;
    CFileException error;
    if (!path || !file.Open(path, CFile::modeRead | CFile::typeText, &error)) {
        error.ReportError();
        return FALSE;
    }

    try {
        // A file whose grid could not fit in memory is refused while the current grid is whole.
        std::error_code ignored;
        const bool regular = std::filesystem::is_regular_file(path, ignored);
        if (regular && !GriFitsInMemory(file)) throw CFileException(CFileException::invalidFile, -1, path);
        DeleteAllItems();
        LoadGriRows(file, path, regular ? kCellsPerByte * file.GetLength() : 0);
        AutoSizeColumns();
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        AfxMessageBox(Translate(ardeno::kTextDomain, "Unable to load grid data"));
        return FALSE;
    } catch (const std::bad_alloc&) {
        // What was loaded stays; the grid remains usable.
        file.Abort();
        AfxMessageBox(Translate(ardeno::kTextDomain, "Unable to load grid data"));
        return FALSE;
    }
    NotifyParent(0, 0, static_cast<int>(GVN_LOADED));
    return TRUE;
}

void CGridCtrl::LoadGriRows(CFile& file, const char* path, unsigned long long densityLimit)
{
    // Short lines fill whole rows; a load stops where its cells would outgrow the file's bytes
    // or the memory left when it started.
    const unsigned long long cellLimit = std::max(kCellsAlways, densityLimit);
    const std::uint64_t memory = ardeno::detail::AvailableMemoryBytes();
    ardeno::detail::GriLineReader reader(file);
    std::string line;
    std::vector<std::string_view> fields;
    for (int row = 0; reader.Next(line); ++row) {
        fields.clear();
        ardeno::detail::SplitGriFields(line, fields);
        const int count = static_cast<int>(fields.size());
        if (row == 0) {
            // The first line makes the columns; each of its fields becomes the text of row 0.
            for (const std::string_view field : fields) InsertColumn(std::string(field).c_str(), 0x25, -1, -1);
        } else {
            const auto rows = static_cast<unsigned long long>(m_nRows + 1);
            const unsigned long long cells = rows * static_cast<unsigned long long>(m_nCols);
            if (cells > cellLimit || ardeno::detail::GridMemoryEstimate(rows, cells) > memory)
                throw CFileException(CFileException::invalidFile, -1, path);
            const std::string heading = count > 0 ? std::string(fields[0]) : std::string();
            if (InsertRow(heading.c_str(), -1, -1, 0) < 0) break;
        }
        for (int col = 1; col < count && col < m_nCols; ++col)
            SetItemText(row, col, std::string(fields[static_cast<size_t>(col)]).c_str());
    }
}

void CGridCtrl::OnSaveText()
{
    const CString path = AskGriPath(ardeno::ModalKind::FileSave);
    if (!path.IsEmpty()) Save(path);
}

void CGridCtrl::OnLoadText()
{
    const CString path = AskGriPath(ardeno::ModalKind::FileOpen);
    if (!path.IsEmpty()) Load(path);
}
