#pragma once
// The photo-gallery bridge: asks for permission to add pictures and saves a picture as a PNG into an
// album of the gallery. On the desktop the gallery is the user's pictures folder: the album
// "Pictures/<name>" is the folder <pictures folder>/<name>. Saving hands the picture to a worker
// thread, so encoding and writing never hold up the frame loop.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/media/Picture.h"

namespace device {

enum class GalleryPermission : int { Denied = 0, Granted = 1, ShouldAsk = 2 };
enum class GalleryAccess { Read, Write };

// The permission state now. On the desktop: granted, unless set otherwise for testing.
GalleryPermission check_gallery_permission(GalleryAccess access = GalleryAccess::Write);
// Asks the player; returns once they have answered. The state is to be checked again afterwards.
void request_gallery_permission(GalleryAccess access = GalleryAccess::Write);

// Saves the picture as a PNG under the album with this file name (which must end in ".png"). A
// picture of that name already there is never replaced: the new one gets " (1)", " (2)", ... before
// ".png". Returns at once, true when the picture was taken (errors of the writing itself are logged,
// not reported back); the picture's rows are made on the worker as they are encoded. In the browser
// the gallery is the player's downloads: the PNG is offered as a download named `file_name`, and
// false says the browser refused it.
bool save_image_to_gallery(media::ScaledPicture picture, std::string_view album, std::string_view file_name);

// A file the game made for the player (a script's screenshot): on the desktop it is where it was
// written; in the browser it is offered as a download named after the file.
void offer_file(const std::filesystem::path& file);

// How the desktop answers, for testing: "granted", "denied", "ask-grant" (asks, then the player
// allows) or "ask-deny" (asks, then the player refuses). False (logged) for any other text.
bool set_gallery_permission_mode(std::string_view mode);

// Blocks until every picture handed over so far is written (tests, tools, shutdown).
void wait_for_gallery();

// The work one save does on the worker: encodes the picture fast, row by row, and writes it
// atomically beside (never over) any picture of the same name. The path written, or nullopt (logged).
std::optional<std::filesystem::path> write_gallery_picture(const media::ScaledPicture& picture, std::string_view album,
                                                           std::string_view file_name);

// The folder of an album: "Pictures/<name>" lies in the pictures folder; nullopt for a name that
// would lead outside it.
std::optional<std::filesystem::path> gallery_album_folder(std::string_view album);

}  // namespace device
