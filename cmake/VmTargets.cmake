# Helpers shared by every area: warnings, a static library per folder, a test per folder.

include(CheckCXXCompilerFlag)

# Warning flags, each one only where the compiler knows it; errors only for the compiler CI uses.
set(VM_WARNING_FLAGS)
foreach(flag -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-qual -Wformat=2
             -Winvalid-pch)
  string(MAKE_C_IDENTIFIER "VM_HAS${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    list(APPEND VM_WARNING_FLAGS ${flag})
  endif()
endforeach()

function(vm_warnings target)
  target_compile_options(${target} PRIVATE ${VM_WARNING_FLAGS})
  if(VM_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The test programs' own code (fixtures, cases, their test frameworks' templates) is most of what
# a clean build compiles, and the code they exercise is compiled optimised in the libraries: it is
# compiled without optimisation, which takes less than half the time.
set(VM_TEST_CODE_OPTIONS -O0 CACHE STRING "Compiler options of the test programs' own code")

# A test program's sources merged whole into one file: its code is compiled without optimisation,
# where every further file of a program costs seconds of its own (the precompiled header loaded,
# the test frameworks' templates instantiated and generated again) and a larger one costs no more
# than its parts.
set(VM_TEST_UNITY_BATCH_SIZE 0 CACHE STRING "Sources per merged file of a test program (0: the whole program)")

# vm_test_code(target): the target is a test program's code, or the test kind's donor.
function(vm_test_code target)
  target_compile_options(${target} PRIVATE ${VM_TEST_CODE_OPTIONS})
endfunction()

# Precompiled headers: one donor per kind of target (core, widgets, test), reused by every
# target of that kind, so that the standard library and Qt are parsed a few times per build.
set(VM_PCH_DIR ${PROJECT_SOURCE_DIR}/cmake/pch)
function(vm_pch_donor kind)
  cmake_parse_arguments(A "" "" "LINKS" ${ARGN})
  add_library(vm_pch_${kind} STATIC EXCLUDE_FROM_ALL ${VM_PCH_DIR}/donor.cpp)
  target_link_libraries(vm_pch_${kind} PRIVATE ${A_LINKS})
  target_precompile_headers(vm_pch_${kind} PRIVATE ${VM_PCH_DIR}/${kind}.h)
  vm_warnings(vm_pch_${kind})
  if(kind STREQUAL "test")
    vm_test_code(vm_pch_${kind})
  endif()
endfunction()

# vm_use_pch(target kind): kind is core (Qt Core only), widgets or test. A target of the test kind
# is a test program's code, compiled as its donor is (vm_test_code), with or without the headers.
function(vm_use_pch target kind)
  if(VM_PCH)
    target_precompile_headers(${target} REUSE_FROM vm_pch_${kind})
  endif()
  if(kind STREQUAL "test")
    vm_test_code(${target})
  endif()
endfunction()

# vm_library(name DIR dir PCH kind LINKS ...): a static library of every .cpp/.h under dir (not
# recursing), on the precompiled headers of its kind.
function(vm_library name)
  cmake_parse_arguments(A "" "DIR;PCH" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.qrc)
  if(NOT srcs)
    # An area not written yet: nothing to build, but its dependents still configure.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${A_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform)
  target_link_libraries(${name} PUBLIC ${A_LINKS})
  vm_warnings(${name})
  vm_use_pch(${name} ${A_PCH})
  if(VM_UNITY)
    vm_moc_in_batches(${name} ${srcs})
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# vm_moc_in_batches(target sources...): the meta code of the Qt objects declared in the target's
# headers compiled inside its unity batches, each header's beside the source of the same name,
# instead of in a unit of its own (AUTOMOC's), which would load a precompiled header and parse
# the target's headers once more. The batches are the target's sources in order, VM_UNITY_BATCH_SIZE
# at a time (0: one), as a plain unity build makes them. The build writes a file per header
# (cmake/MocHeaders.cmake), so a Qt object added to any header is found without configuring again;
# a Qt object declared in a .cpp needs AUTOMOC (VM_UNITY=OFF builds use it).
function(vm_moc_in_batches name)
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  set(size ${VM_UNITY_BATCH_SIZE})
  list(LENGTH sources count)
  if(size LESS_EQUAL 0)
    set(size ${count})
  endif()
  set(index 0)
  foreach(source IN LISTS sources)
    math(EXPR batch "${index} / ${size}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${name}_${batch})
    get_filename_component(base ${source} NAME_WE)
    set(batch_of_${base} ${batch})
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
  if(NOT headers)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  set(outputs)
  foreach(header IN LISTS headers)
    get_filename_component(base ${header} NAME_WE)
    set(out ${dir}/moc_${base}.cpp)
    list(APPEND outputs ${out})
    if(DEFINED batch_of_${base})
      set(group ${batch_of_${base}})
    else()
      set(group ${batch})
    endif()
    set_source_files_properties(${out} PROPERTIES UNITY_GROUP ${name}_${group})
  endforeach()
  set(includes "$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>")
  set(definitions "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${dir}/moc_parameters CONTENT
    "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>>\n$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>>\n")
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DPARAMETERS=${dir}/moc_parameters
            -DOUT_DIR=${dir} "-DHEADERS=${headers}" -P ${PROJECT_SOURCE_DIR}/cmake/MocHeaders.cmake
    DEPENDS ${headers} ${PROJECT_SOURCE_DIR}/cmake/MocHeaders.cmake Qt6::moc ${dir}/moc_parameters
    COMMENT "Meta code of the Qt objects of ${name}" VERBATIM)
  target_sources(${name} PRIVATE ${outputs})
endfunction()

# vm_test(name DIR dir [WIDGETS] LINKS ...): one GoogleTest executable of every .cpp under dir,
# with the shared main that starts an offscreen Qt application. CTest runs each program whole, its
# tests in a new random order every time (the seed is printed), so that a test that leans on
# another's leftovers fails; programs that drive widgets run three rounds, each shuffled anew.
function(vm_test name)
  cmake_parse_arguments(A "WIDGETS" "DIR" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE vm_testsupport ${A_LINKS})
  vm_warnings(${name})
  vm_use_pch(${name} test)
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VM_TEST_UNITY_BATCH_SIZE})
  set(rounds)
  if(A_WIDGETS)
    set(rounds --gtest_repeat=3)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_shuffle ${rounds})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()
