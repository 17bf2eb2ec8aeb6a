# A program touches a few thousand of its functions while it starts or runs a
# short program, spread over the whole binary, and the kernel maps code in
# blocks around every page touched: the whole binary becomes resident. LLD
# drops the functions nothing calls and lays the listed ones (the order file,
# written by a profile of the program) side by side. Names the list has but
# the binary lacks are skipped, so a stale list costs memory, never
# correctness. Our libraries are compiled with -ffunction-sections so that
# each function can be dropped or moved on its own.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KIV_HAVE_LLD)

# A library whose functions a lean-linked program may drop or move.
function(kiv_function_sections target)
  target_compile_options(${target} PRIVATE -ffunction-sections)
endfunction()

function(kiv_lean_link target order_file)
  if(KIV_SANITIZE OR KIV_TSAN OR NOT KIV_HAVE_LLD)
    return()
  endif()
  kiv_function_sections(${target})
  target_link_options(${target} PRIVATE -fuse-ld=lld -Wl,--gc-sections -Wl,--symbol-ordering-file=${order_file}
                      -Wl,--no-warn-symbol-ordering)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order_file})
endfunction()
