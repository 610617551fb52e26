# Every target of ours gets the same warning set; third-party headers are included as system
# headers so their warnings never fail our build.
function(vk_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 reports false -Wrestrict overlaps inside std::string assignments when optimising.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(VK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
