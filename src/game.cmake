# The system's layers above the engine, one library: game core, project settings, ad mediation.
add_library(ricochet_game STATIC)
# The game core draws its fader's cover with a UI image and its menus open the native dialogs.
target_link_libraries(ricochet_game PUBLIC ricochet_core ricochet_native)
add_subdirectory(core)
add_subdirectory(project)
add_subdirectory(ads)
