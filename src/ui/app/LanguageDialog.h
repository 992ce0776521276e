#pragma once

// Lets the user pick the interface language; it takes effect at the next start.
void ChooseLanguage();
