#include "update/HttpTransfer.h"

#include <string>
#include <wx/file.h>

#include "update/CurlLibrary.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/Constants.h"

namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 10;
// A server that sends nothing for this long is given up; it never hangs the window for ever.
constexpr long STALL_TIMEOUT_SECONDS = 30;
constexpr long VERSION_FILE_TIMEOUT_SECONDS = 30;
constexpr std::size_t VERSION_FILE_LIMIT = 64 * 1024;

// Only once Curl() has been found loaded (NewHandle).
const CurlLibrary& Api() { return *Curl(); }

struct CurlDeleter {
    void operator()(CURL* handle) const { Api().easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

// The first request and every redirect: http and https alone. A library too
// old for the textual option takes the bit mask; one that takes neither is
// not used at all.
bool LimitProtocols(CURL* h)
{
    if (Api().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK
        && Api().easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK)
        return true;
    const long web = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    CURL_IGNORE_DEPRECATION(return Api().easy_setopt(h, CURLOPT_PROTOCOLS, web) == CURLE_OK
            && Api().easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, web) == CURLE_OK;)
}

CurlHandle NewHandle(const wxString& url, char* errorBuffer)
{
    if (!Curl())
        return CurlHandle();
    CurlHandle curl(Api().easy_init());
    if (!curl)
        return curl;
    CURL* h = curl.get();
    if (!LimitProtocols(h))
        return CurlHandle();
    Api().easy_setopt(h, CURLOPT_URL, static_cast<const char*>(url.utf8_str()));
    Api().easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    Api().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    Api().easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    Api().easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    Api().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    Api().easy_setopt(h, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    Api().easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Api().easy_setopt(h, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
    Api().easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(DOWNLOAD_CHUNK_SIZE));
    const wxString agent = "Corvane/" + PROGRAM_VERSION;
    Api().easy_setopt(h, CURLOPT_USERAGENT, static_cast<const char*>(agent.utf8_str()));
    return curl;
}

TransferStatus Classify(CURL* h, CURLcode code, bool cancelled, bool writeFailed, wxFileOffset received)
{
    if (code == CURLE_OK)
        return TransferStatus::Ok;
    if (cancelled)
        return TransferStatus::Cancelled;
    if (writeFailed)
        return TransferStatus::Failed;
    if (code == CURLE_FILESIZE_EXCEEDED)
        return TransferStatus::TooLarge;
    if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL)
        return TransferStatus::BadAddress;
    if (code == CURLE_HTTP_RETURNED_ERROR)
        return TransferStatus::NoAnswer;
    long status = 0;
    Api().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Before the server said anything the failure is "no answer"; once it
    // has, the transfer broke off.
    return status == 0 && received == 0 ? TransferStatus::NoAnswer : TransferStatus::Failed;
}

struct FetchState {
    std::string* body;
    bool tooLong = false;
};

size_t AppendToString(char* data, size_t size, size_t count, void* user)
{
    FetchState& state = *static_cast<FetchState*>(user);
    const size_t bytes = size * count;
    if (state.body->size() + bytes > VERSION_FILE_LIMIT) {
        state.tooLong = true;
        return 0;
    }
    state.body->append(data, bytes);
    return bytes;
}

using Clock = std::chrono::steady_clock;

struct DownloadState {
    CURL* curl = nullptr;
    wxFile* file = nullptr;
    const TransferObserver* observer = nullptr;
    wxFileOffset received = 0;
    wxFileOffset limit = 0;
    std::string pending; // bytes of the chunk being filled
    bool sizeReported = false;
    bool cancelled = false;
    bool writeFailed = false;
    bool tooLarge = false;
    Clock::time_point lastHeard = Clock::now(); // the observer's last call
};

// Writes the chunk being filled and reports it; false stops the transfer.
bool FlushChunk(DownloadState& state)
{
    if (state.pending.empty())
        return true;
    const size_t size = state.pending.size();
    if (state.file->Write(state.pending.data(), size) != size) {
        state.writeFailed = true;
        return false;
    }
    state.pending.clear();
    state.received += static_cast<wxFileOffset>(size);
    const bool goOn = !state.observer->chunkWritten || state.observer->chunkWritten(state.received);
    state.lastHeard = Clock::now();
    if (!goOn) {
        state.cancelled = true;
        return false;
    }
    return true;
}

size_t WriteChunks(char* data, size_t size, size_t count, void* user)
{
    DownloadState& state = *static_cast<DownloadState*>(user);
    const size_t bytes = size * count;
    // A server that announces no size, or a false one, is stopped here.
    if (static_cast<wxFileOffset>(bytes)
        > state.limit - state.received - static_cast<wxFileOffset>(state.pending.size())) {
        state.tooLarge = true;
        return 0;
    }
    if (!state.sizeReported) {
        state.sizeReported = true;
        curl_off_t length = -1;
        Api().easy_getinfo(state.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0 && state.observer->sizeKnown)
            state.observer->sizeKnown(static_cast<wxFileOffset>(length));
    }
    // The network delivers pieces of any size; the file and the progress
    // advance by whole chunks, the last one possibly shorter (FlushChunk).
    for (size_t done = 0; done < bytes;) {
        const size_t part = std::min(DOWNLOAD_CHUNK_SIZE - state.pending.size(), bytes - done);
        state.pending.append(data + done, part);
        done += part;
        if (state.pending.size() == DOWNLOAD_CHUNK_SIZE && !FlushChunk(state))
            return 0;
    }
    return bytes;
}

// False when the observer cancels.
bool StillWanted(DownloadState& state)
{
    if (!state.observer->waiting || Clock::now() - state.lastHeard < std::chrono::milliseconds(WAIT_SLICE_MS))
        return true;
    const bool goOn = state.observer->waiting();
    state.lastHeard = Clock::now();
    if (!goOn)
        state.cancelled = true;
    return goOn;
}

struct MultiDeleter {
    void operator()(CURLM* multi) const { Api().multi_cleanup(multi); }
};

// Runs the transfer in short waits, so that the observer is asked every
// WAIT_SLICE_MS even while the server sends nothing: libcurl's own progress
// callback comes only once a second then.
CURLcode PerformInSlices(CURL* easy, DownloadState& state)
{
    std::unique_ptr<CURLM, MultiDeleter> multi(Api().multi_init());
    if (!multi || Api().multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        if (Api().multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = Api().multi_info_read(multi.get(), &left))
                if (message->msg == CURLMSG_DONE)
                    result = message->data.result;
            break;
        }
        if (!StillWanted(state)) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (Api().multi_poll(multi.get(), nullptr, 0, WAIT_SLICE_MS, nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    Api().multi_remove_handle(multi.get(), easy);
    return result;
}

} // namespace

bool IsTransferAddress(const wxString& url)
{
    const wxString lower = url.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://");
}

TransferStatus FetchBytes(const wxString& url, std::string& body) { return FetchBytes(url, body, TransferObserver()); }

TransferStatus FetchBytes(const wxString& url, std::string& body, const TransferObserver& observer)
{
    body.clear();
    if (!IsTransferAddress(url))
        return TransferStatus::BadAddress;
    char error[CURL_ERROR_SIZE] = {};
    CurlHandle curl = NewHandle(url, error);
    if (!curl)
        return TransferStatus::Failed;
    FetchState state{&body};
    Api().easy_setopt(curl.get(), CURLOPT_TIMEOUT, VERSION_FILE_TIMEOUT_SECONDS);
    Api().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, AppendToString);
    Api().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &state);
    DownloadState waiting; // only its observer and cancel mark are used
    waiting.observer = &observer;
    const CURLcode code = PerformInSlices(curl.get(), waiting);
    return Classify(curl.get(), code, waiting.cancelled, state.tooLong, static_cast<wxFileOffset>(body.size()));
}

TransferStatus DownloadToFile(
    const wxString& url, const wxString& path, const TransferObserver& observer, wxFileOffset limit)
{
    if (!IsTransferAddress(url))
        return TransferStatus::BadAddress;
    char error[CURL_ERROR_SIZE] = {};
    CurlHandle curl = NewHandle(url, error);
    if (!curl)
        return TransferStatus::Failed;
    wxFile file;
    if (!file.Create(path, true))
        return TransferStatus::Failed;
    DownloadState state;
    state.curl = curl.get();
    state.file = &file;
    state.observer = &observer;
    state.limit = limit;
    // Refused at once when the server announces more.
    Api().easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    Api().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, WriteChunks);
    Api().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &state);
    CURLcode code = PerformInSlices(curl.get(), state);
    if (code == CURLE_OK && !FlushChunk(state))
        code = CURLE_WRITE_ERROR;
    const bool closed = file.Close();
    const TransferStatus status = state.tooLarge
        ? TransferStatus::TooLarge
        : Classify(curl.get(), code, state.cancelled, state.writeFailed, state.received);
    return status == TransferStatus::Ok && !closed ? TransferStatus::Failed : status;
}
