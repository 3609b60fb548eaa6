# zolb_layer(NAME SOURCE_DIRS dirs... [HEADERS_IN_SOURCE] DEPS ... PRIVATE_DEPS ...)
# A static library of one layer from every .cpp below the source dirs. Public headers live in
# include/ (as zolb/<layer>/x.h), or, with HEADERS_IN_SOURCE, next to the sources of each
# folder (included as <folder>/x.h and installed below zolb/<layer>/).
function(zolb_layer name)
  cmake_parse_arguments(L "HEADERS_IN_SOURCE" "" "SOURCE_DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(L_HEADERS_IN_SOURCE)
    target_include_directories(${name} PUBLIC
      $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zolb/${layer}>)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zolb/${layer}
            FILES_MATCHING PATTERN "*.h")
  else()
    target_include_directories(${name} PUBLIC
      $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  endif()
  target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
endfunction()
