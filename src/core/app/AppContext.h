#pragma once

class CAppSettings;
class CCommessa;
class Catalogue;

// What core code needs of the running program. The GUI application and the
// command-line tool each fill it in at start-up; core never asks the toolkit
// for the application object.
struct AppContext {
    Catalogue* catalogue = nullptr;
    CAppSettings* settings = nullptr;
    CCommessa* commessa = nullptr; // the current job
    bool frenchInterface = false;
};

AppContext& CurrentApp();
