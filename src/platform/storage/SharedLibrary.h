#pragma once

#include <memory>
#include <string>

namespace platform {

/// A shared library opened while the game runs rather than when it starts: what only some runs need
/// (video, the sound device) costs a start nothing. Closed with the object.
class SharedLibrary {
public:
    /// None, with the loader's reason in `error`, when the file cannot be opened.
    static std::unique_ptr<SharedLibrary> Open(const std::string& file, std::string& error);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Sets `function` to the library's function of that name; false, with why in `error`, when it has
    /// none.
    template <class F>
    bool Find(const char* name, F*& function, std::string& error) const {
        function = reinterpret_cast<F*>(Symbol(name));
        if (function == nullptr) error = file_ + " lacks " + name;
        return function != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}
    void* Symbol(const char* name) const;

    void* handle_;
    std::string file_;
};

}  // namespace platform
