# The system's layers above the engine, one library: game core, project settings, ad mediation.
add_library(ricochet_game STATIC)
target_link_libraries(ricochet_game PUBLIC ricochet_core)
add_subdirectory(core)
add_subdirectory(project)
add_subdirectory(ads)
