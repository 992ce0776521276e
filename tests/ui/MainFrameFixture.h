#pragma once

#include <string>

class CCommessa;
class CMainFrame;

// The running application's current job.
CCommessa& Job();

// A job file with one complete single window, "Cucina", for client.
std::string OneWindowJobFile(const char* client);

// The main frame as the program makes it, not yet shown.
CMainFrame* NewMainFrame();

// Destroys the frame and lets the toolkit finish with it.
void CloseMainFrame(CMainFrame* frame);
