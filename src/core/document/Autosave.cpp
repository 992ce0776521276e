#include "document/Autosave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <new>
#include <random>
#include <system_error>
#include <utility>

#include "app/PosixFile.h"
#include "app/StateFolder.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "document/JobFileCache.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"
#include "document/JobHistory.h"

namespace {

const std::string PREFIX = "autosave-";
const std::string JOB_SUFFIX = ".zvt";
const std::string ORIGIN_SUFFIX = ".path";
const std::string LOCK_SUFFIX = ".lock";

std::function<void()> g_writeHookForTesting;

// "folder/autosave-<id>", to which each file adds its suffix.
std::string Base(const std::string& folder, const std::string& id) { return folder + "/" + PREFIX + id; }

std::string ToFs(const wxString& path) { return std::string(path.fn_str()); }
wxString FromFs(const std::string& path) { return wxString(path.c_str(), *wxConvFileName); }

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            names.emplace_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// The id in "autosave-<id><suffix>", or empty for any other name.
std::string IdOf(const std::string& name, const std::string& suffix)
{
    if (name.size() <= PREFIX.size() + suffix.size() || name.compare(0, PREFIX.size(), PREFIX) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string id = name.substr(PREFIX.size(), name.size() - PREFIX.size() - suffix.size());
    return id.find('.') == std::string::npos ? id : std::string();
}

// Splits ".../folder/autosave-<id>.zvt" into the folder and the id.
bool SplitJobPath(const std::string& path, std::string& folder, std::string& id)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    folder = path.substr(0, slash);
    id = IdOf(path.substr(slash + 1), JOB_SUFFIX);
    return !id.empty();
}

// Whether the descriptor is still the file named path: a lock taken on a
// lock file that its holder deleted meanwhile guards nothing.
bool StillNamed(int fd, const std::string& path)
{
    struct stat held, named;
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

// Takes the lock of fd, the open lock file at path; none when its owner
// still runs or another program holds it.
UniqueFd LockHeld(UniqueFd fd, const std::string& path)
{
    if (!fd.IsOpen() || flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 || !StillNamed(fd.Get(), path))
        return UniqueFd();
    return fd;
}

// Takes the lock at path for this process. extraFlags may ask to create a missing lock file.
UniqueFd TakeLock(const std::string& path, int extraFlags)
{
    return LockHeld(UniqueFd(open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | extraFlags, 0600)), path);
}

// A shared lock only looks: programs starting together all see the same
// left-overs, and their owners hold an exclusive lock for as long as they run.
bool OwnerRuns(const std::string& lockPath)
{
    const UniqueFd fd(open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    return fd.IsOpen() && flock(fd.Get(), LOCK_SH | LOCK_NB) != 0;
}

// Deletes one autosave whose lock the caller hands over: the job first, so
// that what a crash half-way leaves is never offered; then the origin and any
// temporary file of a write cut short; the lock file last.
void DeleteAutosaveFiles(const std::string& folder, const std::string& id, UniqueFd lock)
{
    const std::string base = Base(folder, id);
    unlink((base + JOB_SUFFIX).c_str());
    const std::string prefix = PREFIX + id + ".";
    const std::string lockName = PREFIX + id + LOCK_SUFFIX;
    for (const std::string& name : FolderEntries(folder)) {
        if (name.compare(0, prefix.size(), prefix) == 0 && name != lockName)
            unlink((folder + "/" + name).c_str());
    }
    unlink((base + LOCK_SUFFIX).c_str());
    lock.Reset();
}

// No file the user saved has a longer path.
constexpr std::size_t MAX_ORIGIN_BYTES = PATH_MAX - 1;
// Where a job file names its root element, with room for a declaration and a byte order mark.
constexpr std::size_t JOB_SNIFF_BYTES = 512;

// Up to limit bytes of the regular file at path, opened without waiting on a
// pipe or device; with noFollow, a symbolic link is refused too. False for
// anything else, or when the file holds more than limit bytes and whole is set.
bool ReadStart(const std::string& path, bool noFollow, std::size_t limit, bool whole, std::string& bytes)
{
    bytes.clear();
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (noFollow ? O_NOFOLLOW : 0)));
    struct stat st;
    if (!fd.IsOpen() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    bytes.resize(limit + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd.Get(), &bytes[got], bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(std::min(got, limit));
    return !whole || got <= limit;
}

// The origin as the program writes it: an absolute path in UTF-8 without
// control characters, no longer than a path may be. Empty for anything else
// (missing, a link, a device, too long): the job then has no origin.
wxString ReadOrigin(const std::string& path)
{
    std::string bytes;
    if (!ReadStart(path, true, MAX_ORIGIN_BYTES, true, bytes) || bytes.empty() || bytes[0] != '/')
        return wxString();
    for (const unsigned char c : bytes) {
        if (c < 0x20 || c == 0x7f)
            return wxString();
    }
    const wxString origin = wxString::FromUTF8(bytes); // empty when not UTF-8
    return ToFs(origin).empty() ? wxString() : origin;
}

bool LooksLikeJobFile(const std::string& path)
{
    std::string start;
    return ReadStart(path, false, JOB_SNIFF_BYTES, false, start) && start.find("<kvx_root") != std::string::npos;
}

bool Later(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

struct Origin {
    wxString path;
    bool stale = false;
    bool asCopy = false;
};

// Where the work of an autosave (its job file's status) may go back: a job
// file is saved over only when it is one, older than the autosave; a job
// file gone since is made again only under a job file's name.
Origin CheckOrigin(const std::string& originFile, const struct stat& autosave)
{
    Origin origin;
    origin.path = ReadOrigin(originFile);
    if (origin.path.empty())
        return origin;
    const std::string file = ToFs(origin.path);
    struct stat st;
    if (stat(file.c_str(), &st) != 0) {
        origin.asCopy = errno != ENOENT || wxFileName(origin.path).GetExt().Lower() != "zvt";
        return origin;
    }
    if (!S_ISREG(st.st_mode) || !LooksLikeJobFile(file)) {
        origin.asCopy = true;
        return origin;
    }
    origin.stale = Later(st.st_mtim, autosave.st_mtim);
    origin.asCopy = origin.stale;
    return origin;
}

} // namespace

Autosave::Autosave(const wxString& folder) : m_folder(ToFs(folder))
{
    if (!MakePrivateFolder(folder)) {
        m_error = SystemErrorText(errno);
        return;
    }
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char id[40];
        std::snprintf(id, sizeof id, "%ld-%08x", static_cast<long>(getpid()), static_cast<unsigned>(random()));
        const std::string base = Base(m_folder, id);
        const std::string lockPath = base + LOCK_SUFFIX;
        UniqueFd fd(open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!fd.IsOpen()) {
            if (errno == EEXIST)
                continue;
            m_error = SystemErrorText(errno);
            return;
        }
        // A program tidying stale lock files may have taken this one before it was locked.
        UniqueFd lock = LockHeld(std::move(fd), lockPath);
        if (!lock.IsOpen())
            continue;
        // Never write through files left under the same name.
        if (Exists(base + JOB_SUFFIX) || Exists(base + ORIGIN_SUFFIX)) {
            unlink(lockPath.c_str());
            continue;
        }
        m_id = id;
        m_lock = std::move(lock);
        m_jobFile = base + JOB_SUFFIX;
        m_jobPath = FromFs(m_jobFile);
        return;
    }
    m_error = SystemErrorText(EEXIST);
}

Autosave::~Autosave()
{
    WaitForWrite();
    if (!m_lock.IsOpen())
        return;
    if (!m_jobWritten) {
        const std::string base = Base(m_folder, m_id);
        unlink((base + ORIGIN_SUFFIX).c_str());
        unlink((base + LOCK_SUFFIX).c_str());
    }
    m_lock.Reset(); // after its files
}

bool Autosave::WriteFiles(const std::string& origin, const Content& content, AtomicWriteFailure& failure)
{
    const std::string originFile = Base(m_folder, m_id) + ORIGIN_SUFFIX;
    auto writeOrigin = [&originFile](const std::string& text, AtomicWriteFailure& why) {
        AtomicFileOutput output(originFile, AtomicFileOutput::Link::Replace, 0600);
        const bool written = output.Write(text.data(), text.size()) && output.Commit();
        why = output.Failure();
        return written;
    };
    const std::string previousOrigin = m_writtenOrigin;
    // The origin changes seldom (a save as removes the autosave); it is written first, and put back if the job
    // cannot follow, so that the job on disk always stands beside its own origin.
    const bool newOrigin = !m_originWritten || origin != m_writtenOrigin;
    if (newOrigin) {
        if (!writeOrigin(origin, failure))
            return false;
        m_originWritten = true;
        m_writtenOrigin = origin;
    }
    // Never through a link planted under the autosave's names, and never readable by others.
    AtomicFileOutput output(m_jobFile, AtomicFileOutput::Link::Replace, 0600);
    if (!content(output) || !output.Commit()) {
        failure = output.Failure();
        AtomicWriteFailure ignored;
        if (newOrigin && m_jobWritten && writeOrigin(previousOrigin, ignored))
            m_writtenOrigin = previousOrigin;
        return false;
    }
    m_jobWritten = true;
    return true;
}

bool Autosave::Write(const CCommessa& job) { return Write(job, job.Modificata); }

bool Autosave::Write(const CCommessa& job, bool modified)
{
    WaitForWrite();
    m_error.clear();
    if (!m_lock.IsOpen() || !modified)
        return false;
    const std::string bytes = JobFileBytes(job);
    // An autosave the program could not open again would rescue nothing.
    if (bytes.size() > MaxJobFileBytes())
        return false;
    // Written outside the ticks: which state of the history it holds is not known.
    m_writtenRevision.reset();
    AtomicWriteFailure failure;
    const bool written = WriteFiles(
        std::string(job.FilePath.utf8_str()),
        [&bytes](AtomicFileOutput& output) { return output.Write(bytes.data(), bytes.size()); }, failure);
    if (!written)
        m_error = AtomicWriteFailureText(failure);
    return written;
}

AutosaveTick Autosave::Tick(const CCommessa& job, JobHistory& history, std::chrono::steady_clock::duration budget)
{
    if (!m_lock.IsOpen())
        return AutosaveTick::Inactive;
    if (m_worker.joinable()) {
        if (!m_workerDone.load(std::memory_order_acquire))
            return AutosaveTick::Writing;
        CollectWrite();
    }
    if (!job.Modificata)
        return AutosaveTick::Unmodified;
    if (m_writtenRevision && *m_writtenRevision == history.Revision())
        return AutosaveTick::Unchanged;
    JobFileCache& cache = history.FileCache();
    if (cache.Missing(job) > 0) {
        const auto start = std::chrono::steady_clock::now();
        if (!cache.FillFor(job, budget))
            return AutosaveTick::Preparing;
        // The snapshot of a large job takes time of its own: after a fill
        // that used much of the budget it waits for the next tick.
        if (std::chrono::steady_clock::now() - start > budget / 2)
            return AutosaveTick::Preparing;
    }
    JobFileSnapshot snapshot = cache.Snapshot(job);
    if (snapshot.Size() > MaxJobFileBytes())
        return AutosaveTick::TooLarge;

    m_startedRevision = history.Revision();
    m_workerDone.store(false, std::memory_order_relaxed);
    m_workerWrote = false;
    m_workerFailure = AtomicWriteFailure();
    try {
        m_worker = std::thread([this, snapshot = std::move(snapshot), origin = std::string(job.FilePath.utf8_str())] {
            if (g_writeHookForTesting)
                g_writeHookForTesting();
            try {
                m_workerWrote = WriteFiles(
                    origin,
                    [&snapshot](AtomicFileOutput& output) {
                        return snapshot.WriteTo(
                            [&output](const char* data, std::size_t size) { return output.Write(data, size); });
                    },
                    m_workerFailure);
            } catch (const std::bad_alloc&) {
                // Tried again at the next tick, like any failed write.
                m_workerWrote = false;
                m_workerFailure = {AtomicWriteStep::Write, ENOMEM};
            }
            m_workerDone.store(true, std::memory_order_release);
        });
    } catch (const std::system_error& e) {
        m_error = wxString::FromUTF8(e.what());
        return AutosaveTick::Failed;
    }
    return AutosaveTick::Started;
}

wxString Autosave::Folder() const { return FromFs(m_folder); }

bool Autosave::TakeFailureToTell()
{
    if (m_error.empty()) {
        m_failureTold = false;
        return false;
    }
    if (m_failureTold)
        return false;
    m_failureTold = true;
    return true;
}

bool Autosave::Keep(const CCommessa& job, const JobHistory& history)
{
    WaitForWrite();
    if (m_jobWritten && m_writtenRevision && *m_writtenRevision == history.Revision())
        return true;
    return Write(job);
}

void Autosave::MarkHeld(std::uint64_t revision)
{
    if (m_jobWritten && !m_worker.joinable())
        m_writtenRevision = revision;
}

bool Autosave::Writing() const { return m_worker.joinable() && !m_workerDone.load(std::memory_order_acquire); }

void Autosave::CollectWrite()
{
    m_worker.join();
    if (m_workerWrote) {
        m_writtenRevision = m_startedRevision;
        m_error.clear();
    } else {
        m_writtenRevision.reset();
        m_error = AtomicWriteFailureText(m_workerFailure);
    }
}

bool Autosave::WaitForWrite()
{
    if (!m_worker.joinable())
        return false;
    CollectWrite();
    return m_workerWrote;
}

void Autosave::Remove()
{
    WaitForWrite();
    if (!m_lock.IsOpen())
        return;
    const std::string base = Base(m_folder, m_id);
    unlink((base + JOB_SUFFIX).c_str());
    unlink((base + ORIGIN_SUFFIX).c_str());
    m_jobWritten = false;
    m_originWritten = false;
    m_writtenOrigin.clear();
    m_writtenRevision.reset();
}

bool Autosave::TakeOver(const LeftOverAutosave& leftOver, CCommessa& job)
{
    const std::string jobPath = ToFs(leftOver.jobPath);
    std::string folder, id;
    if (!SplitJobPath(jobPath, folder, id))
        return false;
    // The dead owner's lock decides which of the programs started after a crash takes it.
    UniqueFd lock = TakeLock(Base(folder, id) + LOCK_SUFFIX, O_CREAT);
    if (!lock.IsOpen())
        return false;
    // Taken over and deleted by another program while this one looked; or
    // no file the program wrote (a link planted there goes, not what it names).
    struct stat st;
    if (lstat(jobPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        DeleteAutosaveFiles(folder, id, std::move(lock));
        return false;
    }
    if (!job.Load(leftOver.jobPath))
        return false;
    const Origin origin = CheckOrigin(Base(folder, id) + ORIGIN_SUFFIX, st);
    job.FilePath = origin.asCopy || leftOver.asCopy ? wxString() : origin.path;
    // The work becomes this program's autosave before the left-over goes, so
    // that a crash now loses nothing; if it cannot, the left-over stays.
    if (Write(job, true))
        DeleteAutosaveFiles(folder, id, std::move(lock));
    return true;
}

std::vector<LeftOverAutosave> FindLeftOverAutosaves(const wxString& folder)
{
    const std::string dir = ToFs(folder);
    std::vector<LeftOverAutosave> found;
    for (const std::string& name : FolderEntries(dir)) {
        std::string id = IdOf(name, JOB_SUFFIX);
        if (!id.empty()) {
            const std::string base = Base(dir, id);
            struct stat st;
            if (OwnerRuns(base + LOCK_SUFFIX) || lstat((base + JOB_SUFFIX).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            const Origin origin = CheckOrigin(base + ORIGIN_SUFFIX, st);
            found.push_back(
                {FromFs(base + JOB_SUFFIX), origin.path, wxDateTime(st.st_mtime), origin.stale, origin.asCopy});
            continue;
        }
        // A program killed before it wrote anything leaves its lock file alone.
        id = IdOf(name, LOCK_SUFFIX);
        if (!id.empty() && !Exists(Base(dir, id) + JOB_SUFFIX)) {
            UniqueFd lock = TakeLock(dir + "/" + name, 0);
            if (lock.IsOpen() && !Exists(Base(dir, id) + JOB_SUFFIX))
                DeleteAutosaveFiles(dir, id, std::move(lock));
        }
    }
    std::sort(found.begin(), found.end(), [](const LeftOverAutosave& a, const LeftOverAutosave& b) {
        return a.written != b.written ? a.written > b.written : a.jobPath < b.jobPath;
    });
    return found;
}

bool DiscardLeftOverAutosave(const LeftOverAutosave& leftOver)
{
    std::string folder, id;
    if (!SplitJobPath(ToFs(leftOver.jobPath), folder, id))
        return false;
    UniqueFd lock = TakeLock(Base(folder, id) + LOCK_SUFFIX, O_CREAT);
    if (!lock.IsOpen())
        return false;
    DeleteAutosaveFiles(folder, id, std::move(lock));
    return true;
}

void SetAutosaveWriteHookForTesting(std::function<void()> hook) { g_writeHookForTesting = std::move(hook); }
