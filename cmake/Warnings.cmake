# Every target of ours gets the same warning set; third-party headers are included as system
# headers so their warnings never fail our build.
function(vk_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
