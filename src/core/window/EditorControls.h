#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The state of the window dialog's controls, kept without widgets: the
// desktop dialog mirrors these, the command-line tool and the tests drive
// them directly.

struct ControlState {
    bool enabled = true;
    bool visible = true;
};

// A text field. modified is set by the user's typing and cleared by the
// program's own changes, like the toolkit's modified flag.
struct TextFieldState : ControlState {
    wxString text;
    bool modified = false;

    // The program's own change of the text.
    void ChangeValue(const wxString& value)
    {
        text = value;
        modified = false;
    }
};

// A radio box of two items; selection is the item index.
struct RadioState : ControlState {
    int selection = 0;
};

struct CheckBoxState : ControlState {
    bool checked = false;
    wxString label;
};

// A drop-down choice whose items carry a client value of type Client.
template <typename Client> struct ChoiceState : ControlState {
    struct Item {
        wxString text;
        Client client;
    };

    std::vector<Item> items;
    int selection = -1; // -1: nothing selected

    void Clear()
    {
        items.clear();
        selection = -1;
    }
    void Append(const wxString& text, const Client& client) { items.push_back(Item{text, client}); }
    std::size_t GetCount() const { return items.size(); }
    bool HasSelection() const { return selection >= 0 && static_cast<std::size_t>(selection) < items.size(); }
    const Client* Selected() const
    {
        return HasSelection() ? &items[static_cast<std::size_t>(selection)].client : nullptr;
    }
    wxString SelectedText() const
    {
        return HasSelection() ? items[static_cast<std::size_t>(selection)].text : wxString();
    }
    // Selects the first item whose client value member equals value; no
    // match leaves the selection as it was. True when found.
    template <typename Value> bool SelectFirstWith(Value Client::*member, int value)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].client.*member == value) {
                Select(static_cast<int>(i));
                return true;
            }
        }
        return false;
    }
    // Selects index (-1 or an index past the end selects nothing).
    void Select(int index) { selection = index >= 0 && static_cast<std::size_t>(index) < items.size() ? index : -1; }
};

// One row of the article list: the five columns, or a red message row.
struct ArticleRow {
    wxString codice;
    wxString finitura;
    wxString pezzi;
    wxString descrizione;
    wxString totale;
    bool message = false; // drawn in red, text in descrizione
};
