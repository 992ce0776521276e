#pragma once

#include <cstddef>

struct Arguments;
struct RecomputedWindow;
class CliSession;

// corvane-cli recompute JOB.zvt --output OUT.zvt: every window of the job
// opened in the window editor, its enabling rules applied once and its bill
// of materials computed again; one line per window on standard output.
int RunRecompute(CliSession& session, const Arguments& args);

// The line recompute prints for a window: index, name, article lines, message
// row and validation, TAB separated.
void PrintRecomputeLine(std::size_t index, const RecomputedWindow& recomputed);
