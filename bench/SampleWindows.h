#pragma once

#include "document/Serramento.h"

// A computed window of the benchmarks' jobs: sizes and options varying with
// i, and the given number of article lines (about 320 bytes of file each).
CSerramento BenchWindow(int i, int articles);
