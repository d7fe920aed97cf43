# The window program and its libraries (Qt 6 Widgets).
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Test)
find_package(X11)

# Our document/view framework over Qt.
add_library(halvek_framework STATIC
  platform/framework/background_task.cpp
  platform/framework/command_catalog.cpp
  platform/framework/commands_page.cpp
  platform/framework/customizable_tool_bar.cpp
  platform/framework/customize_dialog.cpp
  platform/framework/data_exchange.cpp
  platform/framework/document.cpp
  platform/framework/display_info.cpp
  platform/framework/document_host.cpp
  platform/framework/file_error_text.cpp
  platform/framework/frame_customization.cpp
  platform/framework/frame_window.cpp
  platform/framework/indicator_status_bar.cpp
  platform/framework/keyboard_map.cpp
  platform/framework/keyboard_page.cpp
  platform/framework/lock_keys.cpp
  platform/framework/menu_builder.cpp
  platform/framework/menu_personalization.cpp
  platform/framework/menus_page.cpp
  platform/framework/options_page.cpp
  platform/framework/print_job.cpp
  platform/framework/print_preview_pane.cpp
  platform/framework/prompt_string.cpp
  platform/framework/prompts.cpp
  platform/framework/qt_translation.cpp
  platform/framework/recent_file_list.cpp
  platform/framework/recent_file_menu.cpp
  platform/framework/scroll_view.cpp
  platform/framework/template_dialog.cpp
  platform/framework/tool_bars_page.cpp
  platform/framework/workspace_state.cpp
)
add_library(Halvek::framework ALIAS halvek_framework)
target_include_directories(halvek_framework PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(halvek_framework PUBLIC Qt6::Widgets Qt6::PrintSupport halvek_core halvek_warnings)
if(X11_FOUND AND X11_Xkb_FOUND)
  target_link_libraries(halvek_framework PRIVATE X11::X11)
endif()

# The resource tables, the document and view, the application and the main
# frame: everything of the window program but main().
add_library(halvek_window STATIC
  res/accelerators.cpp
  res/dialog_templates.cpp
  res/menus.cpp
  res/string_table.cpp
  res/tool_bars.cpp
  docview/diag_setup.cpp
  docview/doors_dialog.cpp
  docview/halvek_doc.cpp
  docview/halvek_view.cpp
  docview/parameter_limits.cpp
  docview/picture_export.cpp
  app/about_dlg.cpp
  app/command_line_info.cpp
  app/halvek_app.cpp
  frame/application_look_setting.cpp
  frame/frame_bars.cpp
  frame/main_frame.cpp
)
add_library(Halvek::window ALIAS halvek_window)
target_link_libraries(halvek_window PUBLIC halvek_framework halvek_looks halvek_user_images halvek_render halvek_core halvek_warnings)

# Links the window library and compiles the images into `target`. The images
# go into each program rather than the static library, whose unreferenced
# resource objects the linker would drop.
set(HALVEK_IMAGES_QRC ${PROJECT_SOURCE_DIR}/res/images/images.qrc)
function(halvek_link_window target)
  target_link_libraries(${target} PRIVATE halvek_window)
  if(EXISTS ${HALVEK_IMAGES_QRC})
    set_target_properties(${target} PROPERTIES AUTORCC ON)
    target_sources(${target} PRIVATE ${HALVEK_IMAGES_QRC})
  endif()
endfunction()

add_executable(halvek app/main.cpp)
halvek_link_window(halvek)
target_link_libraries(halvek PRIVATE halvek_warnings)
