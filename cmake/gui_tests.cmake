# Tests of the window program; they exist only when it is built. Included
# from tests/CMakeLists.txt, so halvek_add_test is defined here.
if(NOT TARGET halvek_window)
  return()
endif()

set(gui_tests ${PROJECT_SOURCE_DIR}/tests)

# The shared QApplication, temporary settings folder and fake prompts.
add_library(halvek_gui_test_support STATIC ${gui_tests}/framework/gui_test_environment.cpp)
target_link_libraries(halvek_gui_test_support PUBLIC halvek_framework Qt6::Test GTest::gtest halvek_warnings)

halvek_add_test(framework_tests
  SOURCES
    ${gui_tests}/framework/command_routing_tests.cpp
    ${gui_tests}/framework/indicator_status_bar_tests.cpp
    ${gui_tests}/framework/prompts_tests.cpp
    ${gui_tests}/framework/recent_file_list_tests.cpp
    ${gui_tests}/framework/scroll_view_tests.cpp
    ${gui_tests}/framework/template_dialog_tests.cpp
    ${gui_tests}/framework/unsigned_reading_tests.cpp
    ${gui_tests}/framework/workspace_state_tests.cpp
  LIBRARIES halvek_gui_test_support)

halvek_add_test(res_tests
  SOURCES ${gui_tests}/res/resource_table_tests.cpp
  LIBRARIES halvek_window)

halvek_add_test(docview_tests
  SOURCES
    ${gui_tests}/docview/diag_setup_tests.cpp
    ${gui_tests}/docview/docview_fixture.cpp
    ${gui_tests}/docview/halvek_doc_tests.cpp
    ${gui_tests}/docview/halvek_view_tests.cpp
    ${gui_tests}/docview/maze_marks_tests.cpp
  LIBRARIES halvek_window halvek_gui_test_support)

# The whole application, started as main() starts it.
add_library(halvek_app_test_support STATIC ${gui_tests}/app/app_fixture.cpp)
target_link_libraries(halvek_app_test_support PUBLIC halvek_window halvek_gui_test_support)

halvek_add_test(app_tests
  SOURCES ${gui_tests}/app/halvek_app_tests.cpp
  LIBRARIES halvek_app_test_support)
halvek_link_window(app_tests)

halvek_add_test(frame_tests
  SOURCES
    ${gui_tests}/frame/application_look_tests.cpp
    ${gui_tests}/frame/customization_tests.cpp
    ${gui_tests}/frame/main_frame_tests.cpp
    ${gui_tests}/frame/workspace_tests.cpp
    ${gui_tests}/docview/docview_fixture.cpp
  LIBRARIES halvek_app_test_support)
halvek_link_window(frame_tests)

# Not a test: saves a picture of the main window in each look and one of the
# customize dialog (see docs/looks/README.md).
add_executable(window_gallery ${gui_tests}/frame/window_gallery.cpp)
halvek_link_window(window_gallery)
target_link_libraries(window_gallery PRIVATE Qt6::Test halvek_warnings)
set_target_properties(window_gallery PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
