# vanu_library(NAME [DEPS lib...]): the static library vanu_NAME of every .cpp
# and .c file below the folder NAME. A folder without sources yet gives an
# interface library, so that the folders above can name it already.
function(vanu_library name)
	cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
	file(GLOB_RECURSE sources CONFIGURE_DEPENDS
		${PROJECT_SOURCE_DIR}/${name}/*.cpp ${PROJECT_SOURCE_DIR}/${name}/*.c)
	set(deps)
	foreach(dep ${ARG_DEPS})
		list(APPEND deps vanu_${dep})
	endforeach()
	if(sources)
		add_library(vanu_${name} STATIC ${sources})
		target_include_directories(vanu_${name} PUBLIC ${PROJECT_SOURCE_DIR})
		target_link_libraries(vanu_${name} PUBLIC ${deps})
	else()
		add_library(vanu_${name} INTERFACE)
		target_include_directories(vanu_${name} INTERFACE ${PROJECT_SOURCE_DIR})
		target_link_libraries(vanu_${name} INTERFACE ${deps})
	endif()
endfunction()

# vanu_link_external(NAME lib...): a folder's own third-party libraries.
function(vanu_link_external name)
	get_target_property(type vanu_${name} TYPE)
	if(type STREQUAL "INTERFACE_LIBRARY")
		target_link_libraries(vanu_${name} INTERFACE ${ARGN})
	else()
		target_link_libraries(vanu_${name} PUBLIC ${ARGN})
	endif()
endfunction()
