#pragma once

#include <functional>
#include <string>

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

// Fills the window dialog as a user would and confirms it when it validates.
int FillAndConfirm(wxDialog* shown, const std::function<void(WindowEditor&)>& fill);

// Chooses the first hinge type, hinge finish, handle and handle finish the
// catalogue offers for the sizes already typed.
void ChooseFirstHardware(WindowEditor& editor);
