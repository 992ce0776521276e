/*
 * Gives radio box items and buttons the labels, arrow keys and focus that the toolkit's calls do
 * not provide on GTK, by working on the GTK widgets underneath. GetGtk loads a table of functions
 * once, ItemButton finds the widget of a radio item, and ToGtk and FromGtk translate the mnemonic
 * notation on the way in and out. Where an item's widget cannot be found, labels and focus go
 * through the toolkit's own calls and the arrow keys stay as they were. The other platforms use
 * the plain toolkit calls, or do nothing.
 */
#include "app/ButtonLabels.h"

#include <wx/button.h>
#include <wx/radiobox.h>

#ifdef __WXGTK__
#include <glib-object.h>

#include "app/SharedLibrary.h"
#endif

#ifdef __WXGTK__

namespace {

// The few GTK calls needed, taken from the GTK library the toolkit has
// already loaded (the program is built without GTK's headers).
struct Gtk {
    SharedLibrary library{"libgtk-3.so.0"};
    void* (*binGetChild)(void*) = nullptr;
    void* (*gridGetChildAt)(void*, int, int) = nullptr;
    const char* (*buttonGetLabel)(void*) = nullptr;
    void (*buttonSetLabel)(void*, const char*) = nullptr;
    int (*buttonGetUseUnderline)(void*) = nullptr;
    void (*buttonSetUseUnderline)(void*, int) = nullptr;
    int (*buttonGetUseStock)(void*) = nullptr;
    void (*buttonSetUseStock)(void*, int) = nullptr;
    GType (*buttonGetType)() = nullptr;
    void (*widgetGrabFocus)(void*) = nullptr;
    bool ok = false;

    Gtk()
    {
        // The chain stops at the first name not found, leaving the later pointers null. One
        // missing function therefore turns off the whole table, and no pointer may be called
        // unless ok is true.
        ok = library.Find("gtk_bin_get_child", binGetChild) && library.Find("gtk_grid_get_child_at", gridGetChildAt)
            && library.Find("gtk_button_get_label", buttonGetLabel)
            && library.Find("gtk_button_set_label", buttonSetLabel)
            && library.Find("gtk_button_get_use_underline", buttonGetUseUnderline)
            && library.Find("gtk_button_set_use_underline", buttonSetUseUnderline)
            && library.Find("gtk_button_get_use_stock", buttonGetUseStock)
            && library.Find("gtk_button_set_use_stock", buttonSetUseStock)
            && library.Find("gtk_button_get_type", buttonGetType)
            && library.Find("gtk_widget_grab_focus", widgetGrabFocus);
    }

    // This calls buttonGetType, so ok must be checked first, as both callers do. A null widget
    // gives false.
    bool IsButton(void* widget) const { return widget && G_TYPE_CHECK_INSTANCE_TYPE(widget, buttonGetType()); }
};

const Gtk& GetGtk()
{
    // Built on the first call and kept until the program ends, so the library is looked up once.
    static const Gtk gtk;
    return gtk;
}

// "&&" an ampersand, "&x" the mnemonic x, "_" doubled: GTK's notation.
wxString ToGtk(const wxString& label)
{
    wxString result;
    // For example "&Salva_1" becomes "_Salva__1" and "A && B" becomes "A & B".
    for (size_t i = 0; i < label.length(); ++i) {
        const wxUniChar c = label[i];
        if (c == '_')
            result += "__";
        else if (c == '&' && i + 1 < label.length() && label[i + 1] == '&') {
            result += '&';
            // Skips the second ampersand, which would otherwise be read as a mnemonic mark of its
            // own.
            ++i;
        } else if (c == '&')
            result += '_';
        else
            result += c;
    }
    return result;
}

// The reverse of ToGtk: with underline set, "_Salva__1" gives "&Salva_1". Without it underscores
// are plain text and only ampersands are doubled, so "A_B & C" gives "A_B && C". A single
// underscore at the very end is kept as it is.
wxString FromGtk(const wxString& label, bool underline)
{
    wxString result;
    for (size_t i = 0; i < label.length(); ++i) {
        const wxUniChar c = label[i];
        if (c == '&')
            result += "&&";
        else if (underline && c == '_' && i + 1 < label.length()) {
            if (label[i + 1] != '_')
                result += '&';
            result += label[i + 1];
            ++i;
        } else
            result += c;
    }
    return result;
}

// The item's GtkRadioButton, where the toolkit put it in the box's grid.
void* ItemButton(const wxRadioBox* radio, unsigned item)
{
    const Gtk& gtk = GetGtk();
    if (!gtk.ok || item >= radio->GetCount())
        return nullptr;
    void* grid = gtk.binGetChild(radio->GetHandle());
    if (!grid)
        return nullptr;
    const unsigned rows = radio->GetRowCount();
    const unsigned columns = radio->GetColumnCount();
    int left = 0;
    int top = 0;
    // With columns specified the items run along the rows: item 4 of a box with 3 columns is at
    // left 1, top 1. Otherwise they run down the columns: item 5 with 3 rows is at left 1, top 2.
    if (radio->HasFlag(wxRA_SPECIFY_COLS)) {
        left = static_cast<int>(item % columns);
        top = static_cast<int>(item / columns);
    } else {
        left = static_cast<int>(item / rows);
        top = static_cast<int>(item % rows);
    }
    void* button = gtk.gridGetChildAt(grid, left, top);
    if (!gtk.IsButton(button))
        return nullptr;
    // The toolkit reads an item's text from the same button: make sure.
    const char* text = gtk.buttonGetLabel(button);
    // The button's text, without its mnemonic, must equal the item's text. On a mismatch the
    // result is null and the callers fall back, rather than change some other button.
    if (!text
        || wxControl::RemoveMnemonics(FromGtk(wxString::FromUTF8(text), gtk.buttonGetUseUnderline(button)))
            != radio->GetString(item))
        return nullptr;
    return button;
}

} // namespace

wxString RadioItemLabel(const wxRadioBox* radio, unsigned item)
{
    void* button = ItemButton(radio, item);
    if (!button)
        return radio->GetString(item);
    const Gtk& gtk = GetGtk();
    return FromGtk(wxString::FromUTF8(gtk.buttonGetLabel(button)), gtk.buttonGetUseUnderline(button));
}

void SetRadioItemLabel(wxRadioBox* radio, unsigned item, const wxString& label)
{
    void* button = ItemButton(radio, item);
    if (!button) {
        // The toolkit cannot change the mnemonic of an existing item here, so its mark is removed
        // instead of being shown as text.
        radio->SetString(item, wxControl::RemoveMnemonics(label));
        return;
    }
    const Gtk& gtk = GetGtk();
    gtk.buttonSetUseUnderline(button, TRUE);
    gtk.buttonSetLabel(button, ToGtk(label).utf8_str());
}

void ShowOwnLabel(wxButton* button)
{
    const Gtk& gtk = GetGtk();
    void* widget = button->GetHandle();
    if (!gtk.ok || !gtk.IsButton(widget) || !gtk.buttonGetUseStock(widget))
        return;
    // While the stock flag is on, GTK takes the label as the name of a stock item, so it must be
    // off for the text to appear as given.
    gtk.buttonSetUseStock(widget, FALSE);
    gtk.buttonSetUseUnderline(widget, TRUE);
    gtk.buttonSetLabel(widget, ToGtk(button->GetLabel()).utf8_str());
}

void PassArrowKeysOn(wxRadioBox* radio)
{
    // The box's own key handler is the first one it connected to each
    // button (the toolkit's usual key handling comes after it, with the
    // same data); blocked, the keys go the usual way.
    for (unsigned item = 0; item < radio->GetCount(); ++item) {
        void* button = ItemButton(radio, item);
        if (!button)
            continue;
        const guint signal = g_signal_lookup("key-press-event", G_OBJECT_TYPE(button));
        // The handler is matched by signal and by the data it was connected with, the box as a
        // wxWindow pointer; the cast keeps the compared address the same. The result is 0 when
        // there is no match.
        const gulong handler
            = g_signal_handler_find(button, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                signal, 0, nullptr, nullptr, static_cast<wxWindow*>(radio));
        // GObject counts blocks, so the mark left on the button keeps a second call from blocking
        // the handler twice. The value stored only has to be non-null.
        if (handler != 0 && !g_object_get_data(G_OBJECT(button), "corvane-arrow-keys")) {
            g_signal_handler_block(button, handler);
            g_object_set_data(G_OBJECT(button), "corvane-arrow-keys", button);
        }
    }
}

void FocusRadioItem(wxRadioBox* radio, unsigned item)
{
    // Without the item's widget the box as a whole takes the focus.
    if (void* button = ItemButton(radio, item))
        GetGtk().widgetGrabFocus(button);
    else
        radio->SetFocus();
}

#else // the other toolkits take mnemonics and arrow keys as they should

wxString RadioItemLabel(const wxRadioBox* radio, unsigned item) { return radio->GetString(item); }

void SetRadioItemLabel(wxRadioBox* radio, unsigned item, const wxString& label) { radio->SetString(item, label); }

void ShowOwnLabel(wxButton*) { }

void PassArrowKeysOn(wxRadioBox*) { }

void FocusRadioItem(wxRadioBox* radio, unsigned) { radio->SetFocus(); }

#endif
