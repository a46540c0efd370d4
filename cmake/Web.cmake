# The web build (emscripten): the libraries built by scripts/web-libs.sh stand in for the system's
# packages under the same target names, the art comes from a native build (its generator draws with
# cairo, a native program), and the game is linked into build/web/ beside its page.

set(DM_WEB_LIBS "" CACHE PATH "The web libraries' folder (include/, lib/), as printed by scripts/web-libs.sh")
set(DM_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build/release" CACHE PATH "A native build: its art, its art generator (the icons) and its game (which plays the tour to learn the order the art is wanted in)")
set(DM_NATIVE_RESOURCES "${DM_NATIVE_BUILD}/resources")
if(NOT EXISTS "${DM_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "DM_WEB_LIBS (${DM_WEB_LIBS}) holds no web libraries: run scripts/web-libs.sh (./run.sh --web does)")
endif()

# The compiler's C++ library lacks <coroutine>; exceptions go through JavaScript (WebAssembly's own
# refuse a function that both catches and calls setjmp, as the PNG readers do); one thread.
add_compile_options(-fexceptions "-Wno-#warnings" -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
add_compile_definitions(DM_NO_THREADS)

function(dm_web_imported name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}" INTERFACE_LINK_LIBRARIES "${L_LIBS}")
endfunction()
set(L ${DM_WEB_LIBS}/lib)
dm_web_imported(PkgConfig::SDL2 INCLUDES ${DM_WEB_LIBS}/include/SDL2 ${DM_WEB_LIBS}/include
  LIBS ${L}/libSDL2_ttf.a ${L}/libSDL2_mixer.a ${L}/libSDL2.a ${L}/libharfbuzz.a ${L}/libfreetype.a)
dm_web_imported(PNG::PNG INCLUDES ${DM_WEB_LIBS}/include LIBS ${L}/libpng16.a ${L}/libz.a)
dm_web_imported(Threads::Threads)
# The JSON library is headers only: Debian's, seen through a folder of its own (not all of /usr/include).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/web-include/nlohmann SYMBOLIC)
dm_web_imported(nlohmann_json::nlohmann_json INCLUDES ${CMAKE_BINARY_DIR}/web-include)

# The art: the native build's resource folder, linked in.
add_custom_target(resources)
set(DM_RESOURCE_DIR ${DM_NATIVE_RESOURCES})

if(DM_BUILD_TESTS)
  # GoogleTest from Debian's sources, compiled for the web; the tests run under node with the real
  # file system (NODERAWFS).
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # it names GTest::gtest and friends
  set(DM_NODE_TEST_LINK -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1MB -sEXIT_RUNTIME=1)
endif()

# dm_web_site(TARGET): links the game for the page, into the site folder (DM_WEB_SITE) beside the
# page, its manifest, service worker and icons (web/) and the art with its index.
set(DM_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "The static folder the web build makes")
function(dm_web_site target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DM_WEB_SITE} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
    -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[\"callMain\",\"FS\",\"IDBFS\"]"
    --js-library ${PROJECT_SOURCE_DIR}/web/library.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/library.js)
  file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
  add_custom_command(
    OUTPUT ${DM_WEB_SITE}/art/index.json
    COMMAND ${DM_NATIVE_BUILD}/artgen --web-icons ${CMAKE_BINARY_DIR}/icons
    COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/web-site.py --site ${DM_WEB_SITE} --web ${PROJECT_SOURCE_DIR}/web
            --art ${DM_NATIVE_RESOURCES} --game ${DM_NATIVE_BUILD}/doll-makeover --tour ${PROJECT_SOURCE_DIR}/scripts/tour.txt
            --icons ${CMAKE_BINARY_DIR}/icons
    DEPENDS ${target} ${page_files} ${PROJECT_SOURCE_DIR}/scripts/web-site.py ${PROJECT_SOURCE_DIR}/scripts/tour.txt
            ${DM_NATIVE_RESOURCES}/.artgen.stamp
    COMMENT "Laying out the web site in ${DM_WEB_SITE}"
    VERBATIM)
  add_custom_target(web-site ALL DEPENDS ${DM_WEB_SITE}/art/index.json)
endfunction()
