# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux (a Raspberry Pi 3, 4 or 5 with a 64-bit OS)
# with Debian's cross compiler and Debian's arm64 packages installed beside the
# amd64 ones (dpkg --add-architecture arm64). Programs and tests run under
# qemu-user; Qt's moc and uic are the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Headers and libraries from the multiarch directories of /usr, tools from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The arm64 loader and libraries are the multiarch ones under /.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
