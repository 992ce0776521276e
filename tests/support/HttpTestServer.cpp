/*
 * Runs a Python web server as a child process and exchanges everything but the HTTP traffic with
 * it through files in one root folder. The constructor writes the script there, starts it and
 * waits for the file that holds the port the system gave it. That port goes into the addresses
 * handed to tests, while the request log in the same folder tells which paths were asked for. The
 * destructor stops the child and collects it.
 */
#include "HttpTestServer.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"

extern char** environ;

namespace {

// The path is split at most twice, so /slow/a/b gives mode slow and file a/b. A 100-byte file
// under drop announces 100 bytes and sends 50; a 1 MiB file under endless goes out at most 256
// times. The port is written under another name and then renamed, so a reader never finds half a
// number. The 0.2 second timeout brings the loop back to its deadline when nobody connects.
const char* const SERVER_SCRIPT = R"PY(
import http.server, os, sys, time
root, portfile = sys.argv[1], sys.argv[2]
deadline = time.time() + 120

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    def log_message(self, *args):
        pass
    def do_GET(self):
        with open(os.path.join(root, "requests.log"), "a") as log:
            log.write(self.path + "\n")
        parts = self.path.split("/", 2)
        mode, rest = (parts[1], parts[2]) if len(parts) == 3 else ("", "")
        if mode == "redirect":
            self.send_response(302)
            self.send_header("Location", "/plain/" + rest)
            self.end_headers()
            return
        if mode == "elsewhere":
            self.send_response(302)
            self.send_header("Location", rest)
            self.end_headers()
            return
        path = os.path.join(root, rest)
        if mode not in ("plain", "nolength", "slow", "drop", "endless") or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        if mode not in ("nolength", "endless"):
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        try:
            if mode == "slow":
                self.wfile.write(data[:30000])
                self.wfile.flush()
                time.sleep(20)
                self.wfile.write(data[30000:])
            elif mode == "endless":
                # Until the client gives up; bounded all the same.
                for _ in range(256 * 1024 * 1024 // max(len(data), 1)):
                    self.wfile.write(data)
            elif mode == "drop":
                self.wfile.write(data[:len(data) // 2])
            else:
                self.wfile.write(data)
        except OSError:
            pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
server.timeout = 0.2
with open(portfile + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(portfile + ".tmp", portfile)
while time.time() < deadline:
    server.handle_request()
)PY";

} // namespace

HttpTestServer::HttpTestServer(const wxString& root) : m_root(root)
{
    const wxString script = root + "/server.py";
    const wxString portFile = root + "/port";
    WriteFileBytes(script, SERVER_SCRIPT);
    const std::string scriptPath = script.utf8_string();
    const std::string rootPath = root.utf8_string();
    const std::string portPath = portFile.utf8_string();
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>(scriptPath.c_str()),
        const_cast<char*>(rootPath.c_str()), const_cast<char*>(portPath.c_str()), nullptr};
    // The call returns an error number and may leave m_pid undefined on failure; -1 keeps the
    // destructor from signalling a process that is not ours.
    if (posix_spawnp(&m_pid, "python3", nullptr, nullptr, argv, environ) != 0) {
        m_pid = -1;
        return;
    }
    // At most 200 waits of 25 ms, about 5 seconds. If the file never appears, m_port stays 0 and
    // IsRunning() is false.
    for (int i = 0; i < 200 && !wxFileExists(portFile); ++i)
        wxMilliSleep(25);
    if (wxFileExists(portFile))
        m_port = std::stoi(ReadFileBytes(portFile));
}

HttpTestServer::~HttpTestServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // Without this wait the ended child would stay behind as a zombie.
        waitpid(m_pid, nullptr, 0);
    }
}

wxString HttpTestServer::Url(const wxString& mode) const
{
    return wxString::Format("http://127.0.0.1:%d/%s/", m_port, mode);
}

wxString HttpTestServer::Requests() const
{
    const wxString log = m_root + "/requests.log";
    return wxFileExists(log) ? wxString::FromUTF8(ReadFileBytes(log)) : wxString();
}

int ClosedPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 here, which makes the system pick a free one; getsockname reads it back
    // in network byte order.
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}
