// Opening a shared library at its first use.
#include "platform/sdl/LateLibraries.h"

#include <dlfcn.h>

namespace kestrano::platform {

LateLibrary::LateLibrary(const char* fileName)
    : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}

void* LateLibrary::symbol(const char* name) const {
  return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

}  // namespace kestrano::platform
