/*
 * Plays a text script against the running game. Loading turns each line into a checked command, so
 * a malformed line is refused before anything runs. After that, poll is called once a frame and
 * starts a command only when the input feed is empty, the gap frame has passed, a wait is over and
 * no second half is pending. Commands act by queuing input in the feed, by setting a wake time or
 * by checking objects on the spot. A failure and the script's end both mark the run finished and
 * quit the engine; only the exit code tells them apart.
 */
#include "app/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <charconv>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Gallery.h"
#include "platform/media/Picture.h"
#include "platform/media/Visual.h"
#include "platform/media/Png.h"
#include "platform/store/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/InputFeed.h"
#include "platform/ui/ObjectPath.h"

namespace {
const rt::Logger kLog{"script"};
}  // namespace

namespace app {
namespace {
// Words separated by blanks; "double quotes" keep blanks inside one word.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    // The flag any records that a word has begun, even if it has no characters yet, so a pair of
    // quotes with nothing between them still yields a word. Quotes may open in mid-word:
    // Canvas/"Big Button"/Label is one word, without its quotes. A quote left open runs to the end
    // of the line.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

bool to_double(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be consumed: "2.5" stops at its end and passes, "2.5s" stops one
    // character early and fails. Infinity and NaN parse but are refused, since they would make no
    // usable time or distance.
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// "Canvas/Settings/Close": where an object sits, for messages.
std::string path_of(const rt::Object& o) {
    std::string p = o.name();
    for (const rt::Object* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
    return p;
}

// An object counts as inside itself, which lets tap_blocked accept a hit on the target with the
// same test as a hit on one of its parts.
bool inside(const rt::Object& o, const rt::Object& ancestor) {
    for (const rt::Object* up = &o; up; up = up->parent())
        if (up == &ancestor) return true;
    return false;
}

// Whether the object's control can be pressed or moved now; false with none into *has.
bool usable(const rt::Object& o, bool* has) {
    *has = true;
    // The first control found decides, in the order button, toggle, slider. A hidden object with a
    // control reports has as true and itself as not usable, so "expect PATH unusable" also passes
    // for a hidden button.
    if (auto* b = o.get<ui::Button>()) return o.active() && b->interactable();
    if (auto* t = o.get<ui::Toggle>()) return o.active() && t->interactable;
    if (auto* s = o.get<ui::Slider>()) return o.active() && s->interactable;
    *has = false;
    return false;
}

// Depth first in child order: the object's own label wins, then the first child's whole subtree is
// searched before the second child.
ui::Label* label_of(const rt::Object& o) {
    if (auto* l = o.get<ui::Label>()) return l;
    for (auto& c : o.children())
        if (auto* l = label_of(*c)) return l;
    return nullptr;
}

bool to_int(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A number too large for long sets ec, and "12x" leaves p before the end; both are refused. A
    // leading plus sign or blank is not accepted either.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool Script::load(const std::filesystem::path& file, std::string* error) {
    // Read by hand: a stream takes a folder or a failing read for an empty script.
    auto refuse = [&](const std::string& why) {
        if (error) *error = "cannot read the script " + file.string() + ": " + why;
        return false;
    };
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return refuse(std::strerror(errno));
    struct stat st {};
    // Opening a folder for reading succeeds, so it has to be recognised here, before the first
    // read.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return refuse("it is a folder");
    }
    // A script is short; a longer one (or an endless read, /dev/zero) is refused, not read to its end.
    std::string text;
    char buf[65536];
    // The test is "at most", so a script of exactly 1048576 bytes gets one more read, which finds
    // the end and accepts it. A longer one leaves the loop with at most one buffer too much and is
    // refused below.
    while (text.size() <= kMaxBytes) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is taken before the close, which may overwrite errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            return refuse(why);
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (text.size() > kMaxBytes) return refuse("it is larger than 1 MiB");
    return load_text(text, error);
}

bool Script::load_text(const std::string& text, std::string* error) {
    commands_.clear();
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message is the line's number in
    // the file.
    int n = 0;
    auto bad = [&](const std::string& why) {
        if (error) *error = "script: line " + std::to_string(n) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++n;
        if (auto hash = line.find('#'); hash != std::string::npos) {
            // A comment starts at a '#' that begins a word (paths use "#index" inside words).
            if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') line = line.substr(0, hash);
        }
        auto words = split(line);
        if (words.empty()) continue;
        Command c{n, words[0], {words.begin() + 1, words.end()}};
        std::size_t want = 0;
        if (c.name == "tap" || c.name == "shot" || c.name == "wait" || c.name == "frames") want = 1;
        else if (c.name == "choose") want = 2;
        else if (c.name == "drag") want = 3;
        else if (c.name == "back" || c.name == "quit") want = 0;
        else if (c.name == "expect") want = c.args.size() >= 2 && c.args[1] == "text" ? 3 : 2;
        else return bad("unknown command " + c.name);
        if (c.name == "expect" && c.args.size() == 2 && c.args[1] != "shown" && c.args[1] != "hidden" &&
            c.args[1] != "usable" && c.args[1] != "unusable")
            return bad("expect checks shown, hidden, usable, unusable or text: " + c.args[1]);
        if (c.args.size() != want) return bad(c.name + " takes " + std::to_string(want) + " argument(s)");
        // These only receive the parsed values for checking. The command keeps its strings, and
        // run converts them again, relying on the checks made here.
        double d;
        long k;
        if (c.name == "wait" && (!to_double(c.args[0], d) || d < 0)) return bad("wait needs seconds: " + c.args[0]);
        // The upper bound matters because run narrows the count to int.
        if (c.name == "frames" && (!to_int(c.args[0], k) || k < 0 || k > INT_MAX))
            return bad("frames needs a count: " + c.args[0]);
        // Only the lower bound can be checked now; how many rows there are is known once run has
        // found the dropdown.
        if (c.name == "choose" && (!to_int(c.args[1], k) || k < 0)) return bad("choose needs a row index: " + c.args[1]);
        if (c.name == "drag" && (!to_double(c.args[1], d) || !to_double(c.args[2], d)))
            return bad("drag needs two distances in canvas units");
        commands_.push_back(std::move(c));
    }
    next_ = 0;
    gap_ = 1;  // the first command sees the first frame drawn
    finished_ = false;
    exit_code_ = 0;
    return true;
}

// Ends the run but not the caller: whoever calls this must return without queuing more input. With
// finished_ set, poll starts nothing further.
void Script::fail(rt::Engine& engine, int line, const std::string& why) {
    kLog.warn("line " + std::to_string(line) + ": " + why);
    exit_code_ = 3;
    finished_ = true;
    engine.quit();
}

void Script::poll(rt::Engine& engine, ui::InputFeed& feed) {
    if (finished_ || !feed.empty()) return;  // the command's input is still being played
    if (gap_ > 0) {
        --gap_;
        return;
    }
    if (wake_at_) {
        // The small tolerance lets a time that rounding left a hair under the target count as
        // reached, instead of costing another frame. Once reached, the poll goes on to the next
        // command in the same call.
        if (engine.time() + 1e-9 < *wake_at_) return;
        wake_at_.reset();
    }
    if (then_) {
        // Moved out and cleared before the call, so the running function is not destroyed under
        // itself and may set another step; the gap frame is added only when it has not.
        auto f = std::move(then_);
        then_ = nullptr;
        f(engine, feed);
        if (!then_ && !finished_) gap_ = 1;
        return;
    }
    if (next_ >= commands_.size()) {
        finished_ = true;
        engine.quit();
        return;
    }
    const Command c = commands_[next_++];
    run(engine, feed, c);
    // A command with a second half gets no gap here; the gap follows that second half.
    if (!then_ && !finished_) gap_ = 1;
}

void Script::run(rt::Engine& engine, ui::InputFeed& feed, const Command& c) {
    // Reports its own failure, so a caller that gets nullptr just returns.
    auto object = [&](const std::string& path) -> rt::Object* {
        std::string why;
        rt::Object* o = ui::find_object(engine, path, &why);
        if (!o) {
            fail(engine, c.line, why);
            return nullptr;
        }
        if (!o->active() || o->destroyed()) {
            fail(engine, c.line, "object " + path + " is not shown");
            return nullptr;
        }
        return o;
    };
    if (c.name == "tap") {
        rt::Object* o = object(c.args[0]);
        if (!o) return;
        if (std::string why = tap_blocked(engine, *o, c.args[0]); !why.empty()) return fail(engine, c.line, why);
        feed.tap(o->screen_rect().centre());
    } else if (c.name == "expect") {
        expect(engine, c);
    } else if (c.name == "back") {
        feed.back();
    } else if (c.name == "choose") {
        rt::Object* o = object(c.args[0]);
        if (!o) return;
        auto* dd = o->get<ui::Dropdown>();
        if (!dd) return fail(engine, c.line, c.args[0] + " is not a dropdown");
        // Cannot throw: load_text has already parsed the same text as a long. It is compared with
        // the row count before being narrowed to int.
        long index = std::stol(c.args[1]);
        if (index >= dd->option_count())
            return fail(engine, c.line, c.args[0] + " has no row " + c.args[1] + " (" + std::to_string(dd->option_count()) + " rows)");
        // The second half runs in a later poll, when the object may be gone and the command c no
        // longer exists. So the lifetime is watched through a weak pointer, tested before dd is
        // touched, and the line and path are copied.
        std::weak_ptr<const void> life = o->life();
        int line = c.line;
        std::string path = c.args[0];
        // A list that is already open gets no tap; the second half then runs at the next poll.
        if (!dd->is_open()) feed.tap(o->screen_rect().centre());
        then_ = [this, dd, life, index, line, path](rt::Engine& e, ui::InputFeed& f) {
            if (life.expired() || !dd->is_open()) return fail(e, line, "the list of " + path + " did not open");
            // The row's rectangle is read after this call, so the tap lands where the row is then.
            dd->show_row(static_cast<int>(index));
            f.tap(dd->row_screen_rect(static_cast<int>(index)).centre());
        };
    } else if (c.name == "drag") {
        rt::Object* o = object(c.args[0]);
        if (!o) return;
        // Canvas units become screen pixels: at a scale of 1.5, a DX of 100 moves 150 pixels.
        float k = engine.screen().scale();
        rt::Vec2 d{static_cast<float>(std::stod(c.args[1])) * k, static_cast<float>(std::stod(c.args[2])) * k};
        feed.drag(o->screen_rect().centre(), d, 8);
    } else if (c.name == "wait") {
        // Kept as an absolute time, so it does not depend on how many frames pass meanwhile.
        wake_at_ = engine.time() + std::stod(c.args[0]);
    } else if (c.name == "frames") {
        feed.idle(static_cast<int>(std::stol(c.args[0])));
    } else if (c.name == "shot") {
        media::Picture pic = media::read_display(engine);  // what the player sees, adverts included
        if (pic.empty()) return fail(engine, c.line, "the screen cannot be read");
        // A screenshot into a folder of its own ("tour/01.png") makes the folder.
        std::filesystem::path out(c.args[0]);
        if (out.has_parent_path()) rt::files::ensure_folder(out.parent_path());
        if (!media::write_png(c.args[0], pic)) return fail(engine, c.line, "cannot write " + c.args[0]);
        kLog.info("wrote " + c.args[0]);
        device::offer_file(out);  // in the browser, a download
    } else if (c.name == "quit") {
        finished_ = true;
        engine.quit();
    }
}

std::string Script::tap_blocked(rt::Engine& engine, rt::Object& target, const std::string& path) {
    rt::Vec2 p = target.screen_rect().centre();
    const rt::Screen& screen = engine.screen();
    if (!rt::Rect{0, 0, float(screen.width), float(screen.height)}.contains(p)) return path + " lies off the screen";
    bool clipped = false;
    // Looks for the target among the walked objects to learn its clip rectangle. A target with no
    // clip, or one the walk does not visit, leaves clipped false and the hit test decides.
    media::walk(engine, [&](rt::Object& o, const media::DrawContext&, const std::optional<rt::Rect>& clip) {
        if (&o == &target && clip && !clip->contains(p)) clipped = true;
    });
    if (clipped) return path + " is clipped by a scroll view at its centre";
    rt::Object* hit = ui::hit_test(engine, p);
    // The target itself, a part of it, or (for a target that takes no taps) the control it belongs to.
    if (!hit || inside(*hit, target) || inside(target, *hit)) return {};
    return path + " is covered at its centre by " + path_of(*hit);
}

void Script::expect(rt::Engine& engine, const Command& c) {
    const std::string& path = c.args[0];
    const std::string& what = c.args[1];
    std::string why;
    // Hidden objects must be found here, unlike in run's lookup, or "expect PATH hidden" could not
    // tell a hidden object from a mistyped path.
    rt::Object* o = ui::find_any_object(engine, path, &why);
    bool active = o && o->active() && !o->destroyed();
    // A path that names nothing at all is a mistake in the script, not a hidden object.
    if (!o) return fail(engine, c.line, why.empty() ? "no object at " + path : why);
    if (what == "hidden") {
        if (active) fail(engine, c.line, "expected " + path + " hidden, but it is shown");
    } else if (what == "shown") {
        if (!active) fail(engine, c.line, "expected " + path + " shown, but it is hidden");
    } else if (what == "usable" || what == "unusable") {
        bool has = false;
        bool can = usable(*o, &has);
        if (!has) return fail(engine, c.line, path + " has no button, toggle or slider");
        // For "unusable" the right side is false, so a control that can be used gives true !=
        // false and fails.
        if (can != (what == "usable"))
            fail(engine, c.line, "expected " + path + " " + what + ", but it is " + (can ? "usable" : "unusable"));
    } else if (what == "text") {
        ui::Label* l = label_of(*o);
        if (!l) return fail(engine, c.line, path + " has no label");
        if (l->text() != c.args[2]) fail(engine, c.line, "expected " + path + " text \"" + c.args[2] + "\", but it is \"" + l->text() + "\"");
    }
}

}  // namespace app
