# The preview memo: a read-only view of a whole generated list, placed in the form as Memo1.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(kuiretto_preview_view STATIC ${CMAKE_CURRENT_LIST_DIR}/PreviewView.cpp ${CMAKE_CURRENT_LIST_DIR}/PreviewView.h)
set_target_properties(kuiretto_preview_view PROPERTIES AUTOMOC ON)
target_include_directories(kuiretto_preview_view PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kuiretto_preview_view PUBLIC Qt6::Widgets)
