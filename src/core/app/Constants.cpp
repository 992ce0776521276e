/*
 * Defines once the texts that other files share as externs.
 */
#include "app/Constants.h"

const wxString PROGRAM_VERSION = "0.81";
const wxString CATALOGUE_FILE = "Zorvath.zvtdata";
const wxString PRODUCT_TITLE = "CORVANE";
const wxString REQUIRED_ARCHIVE_VERSION = "20120117";
