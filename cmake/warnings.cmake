# The warnings every target of ours is built with. Third-party headers come
# in through imported targets as system headers, so these stay on our code.
# KIV_WERROR (on in `make test`) turns them into errors.
option(KIV_WERROR "Treat warnings in our own code as errors" OFF)

# Shadowing is checked among locals: gcc 12 takes every member of a scoped
# enum for a shadow of a global of the same name.
set(KIV_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual
    -Wimplicit-fallthrough -Wno-unused-parameter)

function(kiv_warnings target)
  target_compile_options(${target} PRIVATE ${KIV_WARNINGS})
  if(KIV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
