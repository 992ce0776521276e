#pragma once

#include <wx/string.h>

#include <sys/types.h>

// A small HTTP server on 127.0.0.1 for the update tests: a python3 process
// serving the files under root, which stops by itself after two minutes.
// The first path segment chooses how a file is served:
//   /plain/<file>     with Content-Length
//   /nolength/<file>  without Content-Length, closing the connection
//   /slow/<file>      the first 30000 bytes, then a long pause
//   /drop/<file>      announces the whole file, sends half and hangs up
//   /redirect/<file>  302 to /plain/<file>
//   /elsewhere/<url>  302 to url, as it stands
//   /endless/<file>   the file again and again, without Content-Length
// Missing files answer 404. Every request path is appended to root/requests.log.
class HttpTestServer {
public:
    explicit HttpTestServer(const wxString& root);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool IsRunning() const { return m_port > 0; }
    // "http://127.0.0.1:<port>/<mode>/"
    wxString Url(const wxString& mode = "plain") const;
    // The paths asked for so far, one per line.
    wxString Requests() const;

private:
    wxString m_root;
    pid_t m_pid = -1;
    int m_port = 0;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();
