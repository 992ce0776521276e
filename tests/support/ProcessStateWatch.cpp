/*
 * Compares process-wide state before and after each test. A listener takes a snapshot when a test
 * starts and another when it ends; each difference adds a failure to that test, and the earlier
 * value is put back where that is possible. Snapshots hold copies of the locales, variables and
 * folder, but only the addresses of the installed objects, which are compared and never followed.
 */
#include "ProcessStateWatch.h"

#include <gtest/gtest.h>
#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Progress.h"
#include "catalogue/MessageBoxes.h"

namespace {

const char* const WATCHED_VARIABLES[] = {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC", "HOME",
    "TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "CUPS_SERVER"};

struct ProcessState {
    std::string cLocale;
    // Default construction copies the global C++ locale, so Now() need not set it.
    std::locale cppLocale;
    std::vector<std::optional<std::string>> variables;
    wxString workingFolder;
    wxTranslations* translations = nullptr;
    wxConfigBase* store = nullptr;
    MessageSink* messages = nullptr;
    ProgressSink* progress = nullptr;

    static ProcessState Now()
    {
        ProcessState state;
        // The returned text belongs to the C library and a later setlocale call may overwrite it,
        // so it is copied at once.
        state.cLocale = std::setlocale(LC_ALL, nullptr);
        for (const char* name : WATCHED_VARIABLES) {
            const char* value = std::getenv(name);
            state.variables.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        state.workingFolder = wxGetCwd();
        state.translations = wxTranslations::Get();
        // With false no store is created when none is installed: looking must not change the
        // state.
        state.store = wxConfigBase::Get(false);
        // The setter hands back the sink it replaces, so the current one is read by swapping in
        // null and then reinstalled.
        state.messages = SetMessageSink(nullptr);
        SetMessageSink(state.messages);
        state.progress = SetProgressSink(nullptr);
        SetProgressSink(state.progress);
        return state;
    }
};

std::string Shown(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "(unset)"; }

class Watch : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { m_before = ProcessState::Now(); }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const ProcessState after = ProcessState::Now();
        // The C++ locale goes first: installing a named one also sets the C locale, which would
        // undo a C locale restored before it.
        if (after.cppLocale != m_before.cppLocale) {
            ADD_FAILURE() << "the test left the C++ global locale changed: " << after.cppLocale.name();
            std::locale::global(m_before.cppLocale);
        }
        if (after.cLocale != m_before.cLocale) {
            ADD_FAILURE() << "the test left the C locale as " << after.cLocale << ", was " << m_before.cLocale;
            std::setlocale(LC_ALL, m_before.cLocale.c_str());
        }
        for (std::size_t i = 0; i < std::size(WATCHED_VARIABLES); ++i) {
            const auto& was = m_before.variables[i];
            if (after.variables[i] == was)
                continue;
            ADD_FAILURE() << "the test left " << WATCHED_VARIABLES[i] << " as " << Shown(after.variables[i]) << ", was "
                          << Shown(was);
            // A variable that was unset is removed, as an empty value is not the same thing.
            if (was)
                setenv(WATCHED_VARIABLES[i], was->c_str(), 1);
            else
                unsetenv(WATCHED_VARIABLES[i]);
        }
        if (after.workingFolder != m_before.workingFolder) {
            ADD_FAILURE() << "the test left the working folder at " << after.workingFolder;
            wxSetWorkingDirectory(m_before.workingFolder);
        }
        if (after.translations != m_before.translations) {
            ADD_FAILURE() << "the test left translations installed";
            // Installing translations deletes the earlier ones, so only the state with none
            // installed can be restored.
            if (!m_before.translations)
                wxTranslations::Set(nullptr);
        }
        // A store, sink or recorder left behind may be gone already: put the
        // earlier one back without touching it.
        if (after.store != m_before.store) {
            ADD_FAILURE() << "the test left another settings store installed";
            wxConfigBase::Set(m_before.store);
        }
        if (after.messages != m_before.messages) {
            ADD_FAILURE() << "the test left another message sink installed";
            SetMessageSink(m_before.messages);
        }
        if (after.progress != m_before.progress) {
            ADD_FAILURE() << "the test left another progress sink installed";
            SetProgressSink(m_before.progress);
        }
    }

    ProcessState m_before;
};

} // namespace

// The test framework takes ownership of the listener. It reports test ends in reverse order, so
// failures added here come before the default printer shows the result.
void WatchProcessState() { ::testing::UnitTest::GetInstance()->listeners().Append(new Watch); }
