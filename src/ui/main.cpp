#include <wx/app.h>

#include "app/CharacterSet.h"

// The program's entry point; the application class is KalvexApp.
int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    return wxEntry(argc, argv);
}
