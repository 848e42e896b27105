# rolvane_library(NAME FOLDER [PUBLIC lib...] [PRIVATE lib...])
#
# The library of the sources in src/FOLDER. Its headers are included as
# "FOLDER/name.h", and only by itself and by what links it: each library
# has an include folder of its own that holds links to its own headers and
# nothing else, so that an include going the wrong way between the layers
# (the store including a console header, say) fails to build.
function(rolvane_library name folder)
  cmake_parse_arguments(LIB "" "" "PUBLIC;PRIVATE" ${ARGN})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${source_dir}/*.h)

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_root})
  file(MAKE_DIRECTORY ${include_root}/${folder})
  foreach(header ${headers})
    get_filename_component(header_name ${header} NAME)
    file(CREATE_LINK ${header} ${include_root}/${folder}/${header_name} SYMBOLIC)
  endforeach()

  if(sources)
    add_library(${name} ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${include_root})
  target_link_libraries(${name} ${scope} ${LIB_PUBLIC})
  if(LIB_PRIVATE)
    target_link_libraries(${name} PRIVATE ${LIB_PRIVATE})
  endif()
endfunction()
