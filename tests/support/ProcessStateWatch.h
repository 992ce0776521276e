#pragma once

// Fails the test that leaves process-wide state changed behind it (the C and
// C++ locales, the environment that names languages and folders, the working
// folder, the installed translations, settings store, message and progress
// sinks), names what it left, and puts the state back so that the tests after
// it still run as they would alone. Call once in main() after InitGoogleTest.
void WatchProcessState();
