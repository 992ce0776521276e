#pragma once

// A system library opened when it is first needed instead of when the
// program starts: transfers and the print service pull in some thirty
// libraries (TLS, Kerberos, LDAP...) that a session without an update or a
// print never uses, and loading them was a good part of the start-up.
class SharedLibrary {
public:
    // soname: the versioned file name the package installs ("libcurl.so.4").
    explicit SharedLibrary(const char* soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }

    // Sets function to the library's symbol of that name; false when the
    // library or the symbol is missing.
    template <typename Function> bool Find(const char* name, Function& function) const
    {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* m_handle = nullptr;
};
