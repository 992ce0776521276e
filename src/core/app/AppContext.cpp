/*
 * Holds the one shared context, created on the first call.
 */
#include "app/AppContext.h"

AppContext& CurrentApp()
{
    static AppContext context;
    return context;
}
