#pragma once

#include "document/Serramento.h"

// Sample windows shared by the tests, benchmarks and fuzzers. A caller that
// needs other values sets those fields on the copy it gets, so what a test
// is about stays readable where it is used.

// "Cucina", 2 pieces, one sash 800 x 1200 mm with 24 mm glass, overlapping
// hinges (type 1) in finish 1, espagnolette 1130 in finish 2: complete for
// every validation rule in a job with an extruder and profile 30 of the
// window tests' catalogue.
CSerramento SampleWindow();

// SampleWindow with a second sash 700 mm wide beside it, the main sash
// opening on the right.
CSerramento SampleDoubleWindow();

// Only a single sash of width x height mm with 24 mm glass, in the number of
// pieces given; no hinge, handle or other option chosen.
CSerramento SashWindow(int width, int height, int pieces = 1);

// Window i of a large job: sizes, pieces and hinge type varying with i, the
// espagnolette 1117 of the demo catalogue, and the given number of article
// lines (about 320 bytes of job file each).
CSerramento NumberedWindow(int i, int articles);
