/*
 * Combines the program's catalogue and language settings with one job's extruder and profile.
 */
#include "window/WindowContext.h"

#include "document/Commessa.h"

WindowContext WindowContext::For(const ProgramContext& program, const CCommessa& job)
{
    return {program.catalogue, program.languageId, program.french, job.Estrusore, job.Profilo};
}
