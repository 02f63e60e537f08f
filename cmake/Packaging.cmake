# `cpack` in a build folder makes the Debian package of what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirelle)
set(CPACK_PACKAGE_VENDOR "The Mirelle developers")
set(CPACK_PACKAGE_CONTACT "Mirelle maintainers <maintainers@mirelle.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the objects of Corvane 2D games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mirelle.example/")
# The dependencies are worked out from the binaries' shared libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound previews play through Qt's GStreamer player, which needs GStreamer's base plugins
# and its audio sink; without them the editor works and its previews name what is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "shared-mime-info, desktop-file-utils, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# mirelle-cli diffs and merges projects kept in git (its textconv and merge driver).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "git")
# The long description below the summary; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Mirelle is a desktop editor for games built on the Corvane 2D engine.
In one window it creates and edits the game's buttons and hot spots,
cursors, images, texts, fonts, music, sound effects, sprites with their
animations and scenes with their ordered layers, together with the
application settings and the filters of the engine's error log.

The project is saved as one .dvb text file, and Generate Data writes the
eleven plain-text files the engine reads at run time. The command-line
tool mirelle-cli generates the same files without a display, for build
pipelines, and diffs and merges projects kept in git by object and field.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
