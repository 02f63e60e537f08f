# Keeps a fresh build quick as the project grows: each target compiles its sources a batch at
# a time (CMake's unity builds), one compiler run per batch, so that the headers every file
# includes (Qt, GoogleTest, the standard library) are parsed, and their inline code compiled
# and optimised, once per batch instead of once per file. That halves the compile time of a
# fresh build; precompiled headers on top of it saved nothing measurable, as making them for
# each build cost what they saved.
#
# A name that a source file keeps to itself (static, or in an anonymous namespace) must
# therefore not stand for something else in another file of the same target.
# -DCMAKE_UNITY_BUILD=OFF compiles each file on its own: slower from scratch, quicker to
# rebuild after touching one file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
# Sixteen files a batch: the normal build's compilers took 10.0 processor-minutes at 8 and
# 9.2 at 16, and the windows-cli build 137 s at 8 and 119 s at 16 on 2 cores. The windows
# preset keeps 8 until its editor's sources are built at 16.
