#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>

// Transfers of the update subsystem through libcurl: http and https only,
// for the first request and every redirect it follows. Synchronous on the calling thread; the observer is
// how the caller keeps its window alive and cancels.

enum class TransferStatus {
    Ok,
    BadAddress, // malformed address or unsupported scheme
    NoAnswer,   // no server, refused, nothing sent back, or an HTTP error status
    Failed,     // the answer broke off or the local file could not be written
    Cancelled,  // the observer asked to stop
    TooLarge,   // the file is, or was announced, larger than allowed
};

// Bytes handed to the file (and to the observer) at a time.
constexpr std::size_t DOWNLOAD_CHUNK_SIZE = 10000;
// Longest stretch of a download without a call to the observer.
constexpr int WAIT_SLICE_MS = 50;

struct TransferObserver {
    // The size the server announced; called once, only when it announced one.
    std::function<void(wxFileOffset size)> sizeKnown;
    // After each chunk written, with the bytes received so far. False cancels.
    std::function<bool(wxFileOffset received)> chunkWritten;
    // Every WAIT_SLICE_MS or so in which no chunk was reported (the server
    // is silent or slow), so a cancel never waits for the network. False cancels.
    std::function<bool()> waiting;
};

// Reads a small remote text file (a version file) whole.
TransferStatus FetchBytes(const wxString& url, std::string& body);
// The same, calling observer.waiting every WAIT_SLICE_MS or so until the
// answer is in, so that a window stays live and can cancel.
TransferStatus FetchBytes(const wxString& url, std::string& body, const TransferObserver& observer);

// Writes the remote file into path (created or truncated), chunk by chunk,
// and stops once more than limit bytes have come.
TransferStatus DownloadToFile(
    const wxString& url, const wxString& path, const TransferObserver& observer, wxFileOffset limit);

// Whether the address is one a transfer follows: http or https alone.
bool IsTransferAddress(const wxString& url);
