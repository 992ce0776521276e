#pragma once

// The four window-type pictures, 166 x 157 pixels, as XPM data built into the program.
const char* const* AntaDestraPicture();
const char* const* AntaSinistraPicture();
const char* const* DoppiaAntaDestraPicture();
const char* const* DoppiaAntaSinistraPicture();
