#include "platform/device/Gallery.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"
#include "platform/media/Png.h"
#include "platform/store/DataFolders.h"
#include "platform/store/Files.h"

namespace {
const rt::Logger kLog{"gallery"};
}  // namespace

#ifdef __EMSCRIPTEN__
// web/library.js: offers bytes as a download; 0 when the browser refused.
extern "C" int dm_page_download(const char* data, std::size_t size, const char* name, const char* mime);
#endif

namespace device {
namespace fs = std::filesystem;

namespace {

// What the desktop answers now, and what a request turns it into.
std::atomic<GalleryPermission> g_state{GalleryPermission::Granted};
std::atomic<GalleryPermission> g_answer{GalleryPermission::Granted};

#ifndef __EMSCRIPTEN__  // the browser has no threads: its photos go out as downloads at once
// One thread writes the pictures in the order they were handed over, so a second picture of the
// same second always sees the first on disk. Pictures still queued when the program ends are written
// before it exits.
class Saver {
public:
    ~Saver() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void push(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        wake_.notify_all();
    }

    void wait_idle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and everything is written
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Saver& saver() {
    static Saver s;
    return s;
}
#endif

constexpr std::string_view kPng = ".png";

// A file name of its own: no folders, no "." or "..", ending in ".png" with something before it.
bool plain_png_name(std::string_view name) {
    return name.size() > kPng.size() && name.substr(name.size() - kPng.size()) == kPng &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name != "." && name != "..";
}

// The first of "<stem>.png", "<stem> (1).png", "<stem> (2).png", ... that is free.
std::optional<fs::path> free_name(const fs::path& folder, std::string_view file_name) {
    std::string stem(file_name.substr(0, file_name.size() - kPng.size()));
    for (int k = 0; k < 10000; ++k) {
        fs::path p = folder / (k == 0 ? std::string(file_name) : stem + " (" + std::to_string(k) + ")" + std::string(kPng));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
    return std::nullopt;
}

}  // namespace

GalleryPermission check_gallery_permission(GalleryAccess) { return g_state.load(); }

void request_gallery_permission(GalleryAccess) {
    // The desktop's "player" answers at once; only an undecided state changes.
    if (g_state.load() == GalleryPermission::ShouldAsk) g_state.store(g_answer.load());
}

bool set_gallery_permission_mode(std::string_view mode) {
    using P = GalleryPermission;
    P state, answer;
    if (mode == "granted") {
        state = answer = P::Granted;
    } else if (mode == "denied") {
        state = answer = P::Denied;
    } else if (mode == "ask-grant") {
        state = P::ShouldAsk;
        answer = P::Granted;
    } else if (mode == "ask-deny") {
        state = P::ShouldAsk;
        answer = P::Denied;
    } else {
        kLog.warn("unknown permission mode '" + std::string(mode) +
                  "' (granted, denied, ask-grant or ask-deny)");
        return false;
    }
    g_answer.store(answer);
    g_state.store(state);
    return true;
}

std::optional<fs::path> gallery_album_folder(std::string_view album) {
    constexpr std::string_view kRoot = "Pictures";
    std::string_view rest = album;
    if (rest == kRoot) rest = {};
    else if (rest.substr(0, kRoot.size() + 1) == "Pictures/") rest.remove_prefix(kRoot.size() + 1);
    fs::path folder = rt::pictures_dir();
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
            return std::nullopt;
        folder /= std::string(part);
        start = end + 1;
    }
    if (!rest.empty() && rest.back() == '/') return std::nullopt;
    return folder;
}

namespace {
// The album's folder, when the album and the file name are safe to write; logs when not.
std::optional<fs::path> checked_folder(std::string_view album, std::string_view file_name) {
    auto folder = gallery_album_folder(album);
    if (!folder || !plain_png_name(file_name)) {
        kLog.warn("cannot save '" + std::string(file_name) + "' in album '" + std::string(album) + "'");
        return std::nullopt;
    }
    return folder;
}

// Photos half written when an earlier run was stopped: ".<name>.png.tmp-<pid>", or "<name>.png.tmp-<pid>"
// as earlier versions of the game named them.
// They can only come from runs that ended earlier, so each folder is tidied once in a run.
void remove_stale_photos(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> tidied;
    {
        std::lock_guard lock(mutex);
        if (!tidied.insert(folder).second) return;
    }
    rt::files::remove_stale_temporaries(folder, [](std::string_view target, bool) {
        return target.size() > kPng.size() && target.substr(target.size() - kPng.size()) == kPng;
    });
}

std::optional<fs::path> write_into(const media::ScaledPicture& picture, const fs::path& folder, std::string_view file_name) {
    auto row = [&picture](int y, std::uint8_t* room) {
        picture.row(y, room);
        return room;
    };
    auto png = media::encode_png(media::PngRows{picture.width(), picture.height(), row}, media::PngSpeed::Fast);
    if (!png || !rt::files::ensure_folder(folder)) return std::nullopt;
    remove_stale_photos(folder);
    auto target = free_name(folder, file_name);
    if (!target) {
        kLog.warn("no free name for '" + std::string(file_name) + "' in " + folder.string());
        return std::nullopt;
    }
    // Written under a hidden name, so the player's picture viewer only ever shows whole pictures.
    if (!rt::files::replace_whole(*target, *png, rt::files::TemporaryName::Hidden)) return std::nullopt;
    kLog.info("saved " + target->string());
    return target;
}
}  // namespace

std::optional<fs::path> write_gallery_picture(const media::ScaledPicture& picture, std::string_view album,
                                              std::string_view file_name) {
    auto folder = checked_folder(album, file_name);
    if (!folder) return std::nullopt;
    return write_into(picture, *folder, file_name);
}

#ifdef __EMSCRIPTEN__
namespace {
bool download(std::string_view bytes, const std::string& name) {
    return dm_page_download(bytes.data(), bytes.size(), name.c_str(), "image/png") != 0;
}
}  // namespace

bool save_image_to_gallery(media::ScaledPicture picture, std::string_view album, std::string_view file_name) {
    if (picture.empty()) {
        kLog.warn("nothing to save for '" + std::string(file_name) + "': the picture is empty");
        return false;
    }
    if (!checked_folder(album, file_name)) return false;
    // No worker in the page: the fast encoding takes one frame.
    auto row = [&picture](int y, std::uint8_t* room) {
        picture.row(y, room);
        return room;
    };
    auto png = media::encode_png(media::PngRows{picture.width(), picture.height(), row}, media::PngSpeed::Fast);
    if (!png) return false;
    if (!download(*png, std::string(file_name))) {
        kLog.warn("the browser refused the download of " + std::string(file_name));
        return false;
    }
    kLog.info("offered " + std::string(file_name) + " as a download");
    return true;
}

void offer_file(const fs::path& file) {
    auto read = rt::files::read_text(file);
    if (!read || !download(*read, file.filename().string())) kLog.warn("cannot offer " + file.string() + " as a download");
}

void wait_for_gallery() {}

#else

void offer_file(const fs::path&) {}

bool save_image_to_gallery(media::ScaledPicture picture, std::string_view album, std::string_view file_name) {
    if (picture.empty()) {
        kLog.warn("nothing to save for '" + std::string(file_name) + "': the picture is empty");
        return false;
    }
    // The folder is settled here, on the caller's thread; the worker only encodes and writes.
    auto folder = checked_folder(album, file_name);
    if (!folder) return false;
    // Shared, as a queued job must be copyable; the picture itself is never copied.
    auto held = std::make_shared<const media::ScaledPicture>(std::move(picture));
    saver().push([held = std::move(held), folder = std::move(*folder), name = std::string(file_name)] {
        write_into(*held, folder, name);
    });
    return true;
}

void wait_for_gallery() { saver().wait_idle(); }

#endif

}  // namespace device
