# Cross-builds for 64-bit Windows with Debian's mingw-w64; the tests run under wine.
# The -posix compilers bring the C++ threads that GoogleTest needs. Programs without
# Qt link the compiler's runtime statically, so they need no DLL of it; the window
# and its tests share Qt's (see the top CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries come from the Windows side only; programs run on the host.
# Qt for Windows (scripts/build-qt-windows.sh) lies in a cache folder of its own: the
# prefixes of CMAKE_PREFIX_PATH count as the Windows side too.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
