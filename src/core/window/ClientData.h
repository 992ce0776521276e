#pragma once

// What each item of the window editor's catalogue-filled choices carries.

// Hinge-type choice: the type and what the current sash allows with it.
struct ClientDataTipoCerniera {
    int code = 0;          // 1 to 6
    bool feasible = false; // the window can be made with this hinge type
    int maxGlass = 0;      // maximum glass thickness, mm
    bool flush = false;    // HingeClass(code).flush
};

// Hinge finish and handle finish: T_FINISHINGS.ID.
struct ClientDataFiniture {
    int id = -1;
};

// Handle code: the handle article, or NO_HANDLE for "Nessuna".
struct ClientDataCodiciComando {
    int id = -1;
};

// Second-sash keeper article.
struct ClientDataFerrogliere {
    int id = -1;
};

// Second-sash bolt article.
struct ClientDataPaletti {
    int id = -1;
};
