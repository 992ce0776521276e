#include "app/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) { }

SharedLibrary::~SharedLibrary()
{
    // Libraries such as libcurl keep global state and threads of their own;
    // they stay loaded until the process ends.
}

void* SharedLibrary::Symbol(const char* name) const { return m_handle ? dlsym(m_handle, name) : nullptr; }
