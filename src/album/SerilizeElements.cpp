/*
 * Keeps the doll album in one JSON file, which each change reads whole, alters in memory and
 * replaces whole. read_album sorts what it finds into kinds, and each operation decides from the
 * kind whether it may go on to write_album. Filing a doll works through the members DataPath and
 * Seriz, while loading, deleting and inserting are independent of them and work out the path
 * afresh. Positions count from the oldest doll, at 0, because new dolls go to the end.
 */
#include "album/SerilizeElements.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "doll/CharacterInit.h"
#include "doll/DollJson.h"
#include "doll/DollKeeper.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"
#include "shared/DataFiles.h"

namespace {
const rt::Logger kLog{"SerilizeElements"};
}  // namespace

namespace fs = std::filesystem;

namespace {

fs::path album_path() { return rt::data_dir() / data_file::kAlbum; }

// What reading the album file found.
struct AlbumRead {
    // Missing and Empty count as an album without dolls. Damaged and Folder mean something is
    // there that could not be taken in, so no operation writes straight over it.
    enum class Kind { Read, Missing, Empty, Damaged, Folder } kind = Kind::Missing;
    Serilizer album;
    std::string why;  // for a damaged file: "cannot be read: ...", "is a FIFO, not a file", "is damaged: ..."
};

// Reads dolls by key name; a member that is missing reads as 0, one that is no 32-bit whole
// number makes the whole file damaged, so nothing is half-read and then written back.
std::optional<Serilizer> parse_album(std::string_view text, std::string& why) {
    // With exceptions off, bad text comes back as a discarded value, which has to be tested before
    // anything else is asked of it.
    auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    auto poze = j.find("Poze");
    if (poze == j.end() || !poze->is_array()) {
        why = "no \"Poze\" list";
        return std::nullopt;
    }
    Serilizer album;
    album.Poze.reserve(poze->size());
    for (std::size_t i = 0; i < poze->size(); ++i) {
        auto doll = doll_json::read((*poze)[i], why);
        if (!doll) {
            // The position counts from 0, so a bad third doll is reported as "doll 2: ...".
            why = "doll " + std::to_string(i) + ": " + why;
            return std::nullopt;
        }
        album.Poze.push_back(*doll);
    }
    return album;
}

AlbumRead read_album(const fs::path& path) {
    using Kind = rt::files::ReadResult::Kind;
    AlbumRead r;
    auto read = rt::files::read_file(path, SerilizeElements::kMaxFileBytes);
    // Taken over before the switch because the Folder and Unreadable branches return at once and
    // their callers print it.
    r.why = read.why;
    switch (read.kind) {
        case Kind::Missing: r.kind = AlbumRead::Kind::Missing; return r;
        case Kind::Folder: r.kind = AlbumRead::Kind::Folder; return r;
        case Kind::Unreadable: r.kind = AlbumRead::Kind::Damaged; return r;
        case Kind::Read: break;
    }
    // A file of no length is caught before parsing, which would otherwise call it damaged as "not
    // JSON".
    if (read.text.empty()) {
        r.kind = AlbumRead::Kind::Empty;
        return r;
    }
    if (auto album = parse_album(read.text, r.why)) {
        r.kind = AlbumRead::Kind::Read;
        r.album = std::move(*album);
    } else {
        r.kind = AlbumRead::Kind::Damaged;
        // Worded to follow the path in the callers' log lines, as in "the album <path> is damaged:
        // not JSON".
        r.why = "is damaged: " + r.why;
    }
    return r;
}

// Compact JSON, members in record order: {"Poze":[{"Culoare":0,...,"Rama":0},...]}
std::string album_json(const Serilizer& album) {
    // An album without dolls becomes {"Poze":[]}, which reads back as Read with an empty list, not
    // as Empty.
    std::string out = "{\"Poze\":[";
    for (std::size_t i = 0; i < album.Poze.size(); ++i) {
        if (i) out += ',';
        out += doll_json::write(album.Poze[i]);
    }
    out += "]}";
    return out;
}

// The folder is made first, as the first doll may be filed before it exists; if that fails, no
// write is tried and the result is false.
bool write_album(const fs::path& path, const Serilizer& album) {
    return rt::files::ensure_folder(path.parent_path()) && rt::files::replace_whole(path, album_json(album));
}

}  // namespace

void SerilizeElements::on_scene_begin() { DataPath = album_path(); }

// Files the current doll as the newest. On each path that gives up, CharacterInit::Personaj is
// left as it was, so the doll is not lost and can be filed later.
void SerilizeElements::SaveDataAddElement() {
    if (!CharacterInit::Personaj) {
        logger().warn("there is no current doll to file");
        return;
    }
    if (DataPath.empty()) DataPath = album_path();  // filed before the scene began

    AlbumRead r = read_album(DataPath);
    switch (r.kind) {
        case AlbumRead::Kind::Read:
            Seriz = std::move(r.album);
            break;
        case AlbumRead::Kind::Empty:
            break;
        case AlbumRead::Kind::Missing:
            logger().info("no album at " + DataPath.string() + " yet, starting one");
            break;
        case AlbumRead::Kind::Damaged:
            logger().warn("the album " + DataPath.string() + " " + r.why);
            // Keep the unreadable album beside the new one rather than writing over it.
            if (!rt::files::move_aside_damaged(DataPath)) {
                logger().warn("the doll was not filed; it stays the current doll");
                return;
            }
            break;
        case AlbumRead::Kind::Folder:
            logger().warn("the album " + DataPath.string() + " " + r.why +
                          "; it is left alone and the doll was not filed; it stays the current doll");
            return;
    }

    // The change is made on a copy, so a failed write leaves Seriz without a doll that is not in
    // the file.
    Serilizer next = Seriz;
    // A full album makes room by dropping its oldest doll, the one at the front.
    if (next.Poze.size() >= kMaxDolls) next.Poze.erase(next.Poze.begin());
    next.Poze.push_back(*CharacterInit::Personaj);
    if (!SaveData(next)) {
        logger().warn("the doll was not filed; it stays the current doll");
        return;
    }
    Seriz = std::move(next);
    // Replaced only after the write succeeded. A new object is assigned rather than the old one
    // cleared, so anything still holding the old pointer keeps the filed doll.
    CharacterInit::Personaj = std::make_shared<Character>();
    DollKeeper::save();  // filed: the doll in progress is blank again, also after a restart
}

bool SerilizeElements::SaveData(const Serilizer& S) {
    if (DataPath.empty()) DataPath = album_path();
    return write_album(DataPath, S);
}

// Failure is not reported to the caller: a missing, damaged or empty file and an album without
// dolls all come back as an empty list, and only the log tells some of them apart.
Serilizer SerilizeElements::LoadData() {
    const fs::path path = album_path();
    AlbumRead r = read_album(path);
    switch (r.kind) {
        case AlbumRead::Kind::Read:
            // The move is needed because a member of a local is not moved implicitly on return;
            // without it the whole list would be copied.
            return std::move(r.album);
        case AlbumRead::Kind::Empty:
            break;
        case AlbumRead::Kind::Missing:
            kLog.info("no album at " + path.string());
            break;
        case AlbumRead::Kind::Damaged:
        case AlbumRead::Kind::Folder:
            kLog.warn("the album " + path.string() + " " + r.why +
                      "; showing an empty album");
            break;
    }
    return {};
}

// ID is a position in the file as it stands now, not in a copy read earlier, so it is checked
// against the fresh read.
bool SerilizeElements::DeleteElement(int ID) {
    const fs::path path = album_path();
    AlbumRead r = read_album(path);
    switch (r.kind) {
        case AlbumRead::Kind::Read:
            break;
        case AlbumRead::Kind::Empty:
        case AlbumRead::Kind::Missing:
            kLog.warn("cannot delete, there is no album at " + path.string());
            return false;
        case AlbumRead::Kind::Damaged:
        case AlbumRead::Kind::Folder:
            kLog.warn("cannot delete, the album " + path.string() + " " + r.why);
            return false;
    }
    if (ID < 0 || static_cast<std::size_t>(ID) >= r.album.Poze.size()) {
        kLog.warn("cannot delete, the album has no doll at position " + std::to_string(ID));
        return false;
    }
    // Later dolls move down by one: deleting position 1 of 4 turns 2 and 3 into 1 and 2, so
    // positions held by a caller must be adjusted.
    r.album.Poze.erase(r.album.Poze.begin() + ID);
    return write_album(path, r.album);
}

bool SerilizeElements::InsertElement(int ID, const Character& doll) {
    const fs::path path = album_path();
    AlbumRead r = read_album(path);
    switch (r.kind) {
        case AlbumRead::Kind::Read:
        // Empty and Missing are accepted here, unlike in DeleteElement, since a doll can be put
        // back into an album that has none.
        case AlbumRead::Kind::Empty:
        case AlbumRead::Kind::Missing:
            break;
        case AlbumRead::Kind::Damaged:
        case AlbumRead::Kind::Folder:
            kLog.warn("cannot put the doll back, the album " + path.string() + " " + r.why);
            return false;
    }
    // A full album refuses the doll instead of dropping the oldest, as filing a new one does.
    if (r.album.Poze.size() >= kMaxDolls) {
        kLog.warn("cannot put the doll back, the album already holds " + std::to_string(kMaxDolls) + " dolls");
        return false;
    }
    // Out-of-range positions are clamped: with 3 dolls, -2 inserts at the front, 1 between the
    // first and second, and 7 at the end.
    const std::size_t at = ID < 0 ? 0 : std::min(static_cast<std::size_t>(ID), r.album.Poze.size());
    r.album.Poze.insert(r.album.Poze.begin() + static_cast<std::ptrdiff_t>(at), doll);
    if (!write_album(path, r.album)) {
        kLog.warn("the doll could not be put back into " + path.string());
        return false;
    }
    return true;
}
