# Warning set for the project's own code; warnings are errors.
add_library(hv_warnings INTERFACE)
target_compile_options(hv_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-qual -Wformat=2 -Wimplicit-fallthrough -Wmissing-declarations
  -Wundef -Wunused -Wpointer-arith
  $<$<CXX_COMPILER_ID:GNU>:-Wclobbered -Wduplicated-cond -Wlogical-op>
)
