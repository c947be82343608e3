# Brings a build folder up to date before its tests run: the fixture of every test
# (tests/CMakeLists.txt). With as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, or else as the
# machine has cores: a make with one job takes seconds even to find that nothing changed.
#   cmake -DBUILD_DIR=FOLDER -DCONFIG=CONFIGURATION -P build_before_tests.cmake
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
else()
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config ${CONFIG} --parallel ${jobs}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BUILD_DIR} could not be brought up to date, so no test runs")
endif()
