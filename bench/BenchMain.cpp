// Entry point of the benchmarks that need only the toolkit's base library.

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "RatioReporter.h"
#include "app/CharacterSet.h"

int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    wxInitializer initializer;
    benchmark::Initialize(&argc, argv);
    RunWithRatios(RatioPairs());
    benchmark::Shutdown();
    return 0;
}
