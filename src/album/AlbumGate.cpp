#include "album/AlbumGate.h"

#include <filesystem>

#include "album/SerilizeElements.h"
#include "platform/store/DataFolders.h"
#include "platform/ui/Button.h"
#include "shared/DataFiles.h"

void AlbumGate::on_scene_begin() {
    // No album file yet is the usual first run, not something to log on every visit.
    std::error_code ec;
    bool empty = !std::filesystem::exists(rt::data_dir() / data_file::kAlbum, ec) || SerilizeElements::LoadData().Poze.empty();
    if (empty) MyDools->set_interactable(false);
}

void AlbumGate::on_frame() {
    if (Panel && MyDools) MyDools->object().set_shown(!Panel->shown());
}
