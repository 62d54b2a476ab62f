# The C++ runtime is shared, not linked statically: the library, the host and a test program are then one
# process with one heap and one exception machinery, so that exceptions can cross between modules.
function(ox_copy_runtime_dlls folder)
  file(GLOB libgcc "${OX_GCC_DIR}/libgcc_s_*.dll")
  file(COPY "${OX_GCC_DIR}/libstdc++-6.dll" ${libgcc} "${OX_WINPTHREAD_DLL}" DESTINATION ${folder})
endfunction()
