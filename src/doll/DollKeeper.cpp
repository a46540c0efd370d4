/*
 * Moves the doll in progress between CharacterInit::Personaj and its file. Loading happens once
 * per run; after that a save compares the current doll with the last one known to be on disk and
 * writes only a difference. The flags and that last-known doll are static, so the keeper of the
 * next scene carries on from where the previous one stopped.
 */
#include "doll/DollKeeper.h"

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "doll/CharacterInit.h"
#include "doll/DollJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "shared/DataFiles.h"

namespace {
const rt::Logger kLog{"DollKeeper"};
}  // namespace

namespace fs = std::filesystem;

namespace {
fs::path doll_path() { return rt::data_dir() / data_file::kDoll; }
}  // namespace

void DollKeeper::forget_run() {
    restored_ = false;
    writable_ = true;
    written_.reset();
}

void DollKeeper::restore() {
    if (restored_) return;
    // Set before the read, so a missing or damaged file is not tried again by the next scene's
    // keeper.
    restored_ = true;
    const fs::path path = doll_path();
    using Kind = rt::files::ReadResult::Kind;
    constexpr std::size_t kMaxFileBytes = 64 * 1024;  // far above one doll's few hundred bytes
    auto read = rt::files::read_file(path, kMaxFileBytes);
    if (read.kind == Kind::Missing) return;  // nothing in progress: the doll stays blank
    if (read.kind == Kind::Folder) {
        writable_ = false;
        kLog.warn(path.string() + " " + read.why + "; it is left alone and the doll in progress is not stored this run");
        return;
    }

    std::string why = read.why;
    std::optional<Character> doll;
    if (read.kind == Kind::Read) {
        // With exceptions off, malformed text comes back as a discarded value instead of a throw.
        auto j = nlohmann::json::parse(read.text, nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) why = "is not JSON";
        else if (!(doll = doll_json::read(j, why))) why = "is damaged: " + why;
    }
    if (doll) {
        *CharacterInit::Personaj = *doll;
        written_ = *doll;
        return;
    }
    kLog.warn("the doll in progress " + path.string() + " " + why + "; the doll starts blank");
    if (!rt::files::move_aside_damaged(path)) {
        // Writing over it would lose it: this run keeps the doll in memory only.
        writable_ = false;
        kLog.warn(path.string() + " could not be kept aside; the doll in progress is not stored this run");
    }
}

bool DollKeeper::save() {
    if (!writable_ || !CharacterInit::Personaj) return false;
    const Character& doll = *CharacterInit::Personaj;
    // After a missing or damaged file written_ is empty, so even a blank doll gets written once.
    if (written_ && *written_ == doll) return true;
    const fs::path path = doll_path();
    if (!rt::files::ensure_folder(path.parent_path()) || !rt::files::replace_whole(path, doll_json::write(doll))) {
        kLog.warn("the doll in progress could not be stored");
        return false;
    }
    // Recorded only after a successful write; a failed one still counts as a difference and is
    // tried again.
    written_ = doll;
    return true;
}

void DollKeeper::on_create() { restore(); }

void DollKeeper::on_frame() {
    if (!CharacterInit::Personaj || (written_ && *written_ == *CharacterInit::Personaj)) return;
    const double now = engine().time();
    if (now - last_write_ < Interval) return;
    // Taken before the save, so a failing write also waits out the Interval instead of repeating
    // every frame.
    last_write_ = now;
    save();
}

void DollKeeper::on_destroy() { save(); }
void DollKeeper::on_quit() { save(); }
