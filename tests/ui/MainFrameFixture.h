#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <utility>

#include "AppFixture.h"

class CCommessa;
class CMainFrame;
class WindowEditor;
class wxDialog;

// The running application's current job.
CCommessa& Job();

// A job file with one complete single window, "Cucina", for client.
std::string OneWindowJobFile(const char* client);

// The main frame as the program makes it, not yet shown.
CMainFrame* NewMainFrame();

// Destroys the frame and lets the toolkit finish with it.
void CloseMainFrame(CMainFrame* frame);

// The suites that work on an open job: the main frame shown, with the job
// file "villa.zvt" written from xml and opened; closed after each test.
class FrameWithJob : public ::testing::Test {
protected:
    explicit FrameWithJob(std::string xml) : m_xml(std::move(xml)) { }
    void SetUp() override;
    void TearDown() override;

    AppFixture app;
    CMainFrame* frame = nullptr;
    wxString path; // the job file

private:
    std::string m_xml;
};

// Fills the window dialog as a user would and confirms it when it validates.
int FillAndConfirm(wxDialog* shown, const std::function<void(WindowEditor&)>& fill);

// Chooses the first hinge type, hinge finish, handle and handle finish the
// catalogue offers for the sizes already typed.
void ChooseFirstHardware(WindowEditor& editor);
