#pragma once
// A shared library opened at run time, for what a start may never need (the network, the
// keyring): the program loads it, and everything behind it, only on first use.
#include <string>

namespace engine {

class SharedLibrary {
public:
    explicit SharedLibrary(const char* file);  // logs when it cannot be opened
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // True while every symbol bound so far was found.
    bool usable() const { return handle_ && missing_.empty(); }

    // Points fn at the named function of the library (or of the libraries it pulls in).
    template <class F>
    void bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(find(name));
    }

private:
    void* find(const char* name);
    void* handle_ = nullptr;
    std::string file_;
    std::string missing_;
};

}  // namespace engine
