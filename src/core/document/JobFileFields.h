#pragma once

#include <wx/string.h>

#include <vector>

#include "document/Commessa.h"

// The value fields of the job file's three records, as the file names them
// and where each lives in its record. The writer writes them in these
// tables' order and the reader looks names up in them: a new field is one
// line here.

enum class FieldKind { Text, Int, Bool };

template <typename Record> struct JobFileField {
    using Kind = FieldKind;

    const char* name;
    Kind kind;
    wxString Record::*text;
    int Record::*number;
    bool Record::*flag;
};

using HeaderField = JobFileField<CCommessa>;
using WindowField = JobFileField<CSerramento>;
using ArticleField = JobFileField<CArticolo>;

// The job's own fields, after the writing program's Versione and before
// Serramenti, the window list.
const std::vector<HeaderField>& HeaderFieldList();
// A window's fields, before Articoli, its article list.
const std::vector<WindowField>& WindowFieldList();
const std::vector<ArticleField>& ArticleFieldList();
