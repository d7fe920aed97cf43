# The application looks and the user tool-bar images (Qt 6).
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_subdirectory(platform/looks)
add_subdirectory(platform/user_images)
