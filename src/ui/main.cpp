#include <wx/app.h>

#include "app/CharacterSet.h"
#include "app/KalvexApp.h"

// The program's entry point.
int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    wxApp::SetInstance(new KalvexApp);
    return wxEntry(argc, argv);
}
