# Tests of the application looks and the user tool-bar images; they exist
# only when the window program's libraries are built.
if(TARGET halvek_looks)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/looks ${CMAKE_CURRENT_BINARY_DIR}/looks)
endif()
if(TARGET halvek_user_images)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/user_images ${CMAKE_CURRENT_BINARY_DIR}/user_images)
endif()
