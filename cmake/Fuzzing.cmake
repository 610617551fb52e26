# Fuzzing builds (VK_LIBFUZZER, clang only). Every library is compiled with libFuzzer's coverage
# instrumentation, so the fuzzer sees the branches of the code a target drives and not only
# the target's own few lines; only the fuzz targets link libFuzzer itself (fuzz/CMakeLists.txt).
if(VK_LIBFUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VK_LIBFUZZER needs clang (CXX=clang++); scripts/fuzz sets it up")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
