#pragma once

class Catalogue;
class CCommessa;

// What the window rules read of the running program: the open catalogue,
// the language of its descriptions and the French interface's market rules.
// The desktop program and the command-line tool each build it from what
// they own; nothing in core keeps one.
struct ProgramContext {
    Catalogue& catalogue;
    int languageId = 4; // LanguageID
    bool french = false;
};

// The same with the header of the job the window belongs to: several rules
// depend on its extruder and profile.
struct WindowContext {
    Catalogue& catalogue;
    int languageId = 4;
    bool french = false;
    int estrusore = -1;
    int profilo = -1;

    static WindowContext For(const ProgramContext& program, const CCommessa& job);
    ProgramContext Program() const { return {catalogue, languageId, french}; }
};
