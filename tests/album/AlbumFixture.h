#pragma once
// What every album test stands on: the data and pictures folders in a fresh temporary folder,
// a preference store on a file there, the log captured, and helpers to read and plant the album.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "doll/Character.h"
#include "album/RunState.h"
#include "doll/CharacterInit.h"
#include "doll/RunState.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "platform/store/Prefs.h"
#include "support/NumberedDoll.h"
#include "support/TempDir.h"

namespace album_test {

namespace fs = std::filesystem;

class AlbumFixture : public ::testing::Test {
protected:
    AlbumFixture() {
        rt::set_data_dir(tmp / "data");
        rt::set_pictures_dir(tmp / "pictures");
        prefs = std::make_unique<rt::Prefs>(tmp / "prefs.json");
        rt::Prefs::install(prefs.get());
        rt::capture_log(true);
        doll::reset_run_state();
        album::reset_run_state();
    }
    ~AlbumFixture() override {
        rt::Prefs::install(nullptr);
        rt::capture_log(false);
    }

    fs::path album_file() const { return tmp / "data" / "Saves.json"; }
    std::optional<std::string> album_text() const { return rt::files::read_text(album_file()); }
    void plant_album(const std::string& text) const {
        fs::create_directories(tmp / "data");
        std::ofstream(album_file(), std::ios::binary) << text;
    }
    // Files kept aside as damaged albums, with their content.
    std::vector<std::string> damaged_kept() const {
        std::vector<std::string> out;
        if (!fs::exists(tmp / "data")) return out;
        for (auto& e : fs::directory_iterator(tmp / "data"))
            if (e.path().filename().string().rfind("Saves.json.damaged-", 0) == 0)
                out.push_back(rt::files::read_text(e.path()).value_or("<unreadable>"));
        return out;
    }

    testing_support::TempDir tmp;
    std::unique_ptr<rt::Prefs> prefs;
};

// Dolls that keep the game's rules and differ: doll n, and the numbers of an album's dolls.
using testing_support::number_of;
using testing_support::numbered_doll;

// An album text written by hand, dolls given by their skin tone only (every other member absent):
// for skin tones 0 to 5 these are numbered dolls 0 to 5.
inline std::string album_of_skins(const std::vector<int>& skins) {
    std::string s = "{\"Poze\":[";
    for (std::size_t i = 0; i < skins.size(); ++i) s += (i ? ",{\"Culoare\":" : "{\"Culoare\":") + std::to_string(skins[i]) + "}";
    return s + "]}";
}

}  // namespace album_test
