// A shared library opened when the game first needs it rather than when the program starts. The
// sound mixer and the font renderer bring a score of codec and text-shaping libraries with them;
// loading and linking those before the window shows would keep the player waiting for things the
// first frame does not use.
#pragma once

namespace kestrano::platform {

class LateLibrary {
 public:
  // Opens the library by its file name (its soname), with all its symbols bound at once. It stays
  // loaded until the program ends: the sound mixer's thread may still be running code of it.
  explicit LateLibrary(const char* fileName);
  bool loaded() const { return handle_ != nullptr; }

  // Points `function` at the library's function of that name; false (and null) when the library
  // or the function is missing. The pointer's type is taken from the library's own declaration.
  template <class Function>
  bool bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(symbol(name));
    return function != nullptr;
  }

 private:
  void* symbol(const char* name) const;
  void* handle_ = nullptr;
};

}  // namespace kestrano::platform
