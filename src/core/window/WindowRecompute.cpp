/*
 * Runs a window through a temporary editor and returns the outcome; the enabling rules come before
 * the articles because they can force values, and only the first message row is kept.
 */
#include "WindowRecompute.h"

#include "WindowEditor.h"

RecomputedWindow RecomputeWindow(const CSerramento& window, const WindowContext& context)
{
    WindowEditor editor(context);
    editor.m_serramento = window;
    editor.TransferDataToWindow();
    editor.RunEnablingRules();
    editor.UpdateArticles();

    RecomputedWindow result;
    result.window = editor.m_serramento;
    for (const ArticleRow& row : editor.m_rows)
        if (row.message) {
            result.messageRow = row.descrizione;
            break;
        }
    result.failure = editor.FirstValidationFailure();
    return result;
}
