/*
 * Fills a job from XML, either streamed from a descriptor or taken from memory, in pieces of 64
 * KB. Each piece goes to an XmlStreamParser, which drives the JobReader that fills the job; once
 * the last piece is accepted, Outcome asks the reader whether the root and the record count were
 * acceptable. Size, depth and record limits hold on both paths, and running out of memory becomes
 * an ordinary error.
 */
#include "document/JobFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>

#include "app/PosixFile.h"
#include "app/Progress.h"
#include "document/Commessa.h"
#include "document/JobReader.h"
#include "document/XmlStreamParser.h"

namespace {

// Pieces the file is read and parsed in: the whole file is never in memory.
constexpr std::size_t CHUNK_BYTES = 64 * 1024;

wxString TooLargeReason() { return _("Il file e' piu' grande di qualsiasi commessa."); }

wxString ReadFailureReason(int error)
{
    return wxString::Format(_("Impossibile leggere il file: %s"), SystemErrorText(error));
}

JobFileError Outcome(const JobReader& reader, wxString& reason)
{
    // The reason stays empty here; callers have cleared it beforehand.
    if (reader.WrongRoot())
        return JobFileError::WrongRoot;
    if (reader.TooManyRecords()) {
        reason = wxString::Format(_("Il file dichiara piu' di %s serramenti e articoli, troppi per un file di "
                                    "questa dimensione."),
            wxNumberFormatter::ToString(reader.MaxRecords()));
        return JobFileError::NotXml;
    }
    return JobFileError::None;
}

// size: the file's size when it is known beforehand, else 0.
JobFileError StreamFile(int fd, std::uint64_t size, CCommessa& job, wxString& reason, Progress& progress)
{
    // With size 0, as for a pipe, the reader starts from the floor of records and the limit rises
    // as bytes arrive.
    JobReader reader(job, MaxJobFileRecords(size));
    XmlStreamParser parser(reader, MAX_JOB_FILE_DEPTH);
    const std::unique_ptr<char[]> buffer(new char[CHUNK_BYTES]);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ReadUpTo(fd, buffer.get(), CHUNK_BYTES);
        if (n < 0) {
            // errno is read at once, before another call can overwrite it.
            reason = ReadFailureReason(errno);
            return JobFileError::NotXml;
        }
        // A file that grows while it is read is held to the same limit.
        total += static_cast<std::uint64_t>(n);
        if (total > MaxJobFileBytes()) {
            reason = TooLargeReason();
            return JobFileError::NotXml;
        }
        // Raised before the piece is parsed, so its records are judged with its own bytes counted:
        // at 128,000,000 bytes the limit is 2,000,000 records.
        reader.RaiseMaxRecords(MaxJobFileRecords(total));
        // A short piece means the end. A file of exactly 65536 bytes takes a second round with n =
        // 0, which feeds the parser an empty last piece.
        const bool last = static_cast<std::size_t>(n) < CHUNK_BYTES;
        if (!parser.Feed(buffer.get(), static_cast<std::size_t>(n), last)) {
            reason = parser.Reason();
            return JobFileError::NotXml;
        }
        if (last)
            return Outcome(reader, reason);
        // Asked only between pieces, so a file shorter than one piece cannot be cancelled here.
        if (!progress.Update(total))
            return JobFileError::Cancelled;
    }
}

} // namespace

JobFileError ReadJobFile(const wxString& path, CCommessa& job, wxString& reason)
{
    reason.clear();
    try {
        // Not blocking on opening, for a named pipe; reading then waits as usual.
        const UniqueFd file(open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!file.IsOpen()) {
            reason = ReadFailureReason(errno);
            return JobFileError::NotXml;
        }
        struct stat st;
        const int flags = fcntl(file.Get(), F_GETFL);
        // O_NONBLOCK is taken off before the first read; otherwise a pipe with no data yet would
        // fail instead of waiting.
        if (fstat(file.Get(), &st) != 0 || flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
            reason = ReadFailureReason(errno);
            return JobFileError::NotXml;
        }
        if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > MaxJobFileBytes()) {
            reason = TooLargeReason();
            return JobFileError::NotXml;
        }
        // Only a regular file has a size known beforehand; for others the limit is applied while
        // reading.
        const std::uint64_t size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
        Progress progress(
            wxString::Format(_("Apertura di %s in corso..."), wxFileName(path).GetFullName()), size, true);
        return StreamFile(file.Get(), size, job, reason, progress);
    } catch (const std::bad_alloc&) {
        reason = XmlStreamParser::OutOfMemoryReason();
        return JobFileError::NotXml;
    }
}

JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job, wxString& reason)
{
    reason.clear();
    if (size > MaxJobFileBytes()) {
        reason = TooLargeReason();
        return JobFileError::NotXml;
    }
    try {
        JobReader reader(job, MaxJobFileRecords(size));
        XmlStreamParser parser(reader, MAX_JOB_FILE_DEPTH);
        std::size_t done = 0;
        // The body runs at least once, so empty input still reaches the parser as a last piece and
        // gets its verdict.
        do {
            // 150,000 bytes go in as 65536, 65536 and 18928, the last one flagged because done +
            // piece equals size.
            const std::size_t piece = size - done < CHUNK_BYTES ? size - done : CHUNK_BYTES;
            if (!parser.Feed(data + done, piece, done + piece == size)) {
                reason = parser.Reason();
                return JobFileError::NotXml;
            }
            done += piece;
        } while (done < size);
        return Outcome(reader, reason);
    } catch (const std::bad_alloc&) {
        reason = XmlStreamParser::OutOfMemoryReason();
        return JobFileError::NotXml;
    }
}

JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job)
{
    wxString reason;
    return ParseJobFile(data, size, job, reason);
}
