#pragma once
// Script mode: one command a line, run as an input source of the backend, so taps go through the
// same hit testing as a finger. The game waits one frame between commands.
//
//   tap PATH            press in one frame, release in the next, at the object's centre; fails when
//                       that point is clipped or off the screen, or another control lies on top there
//   back                the back key goes down for one frame
//   choose PATH INDEX   opens a dropdown and chooses a row, as taps would
//   drag PATH DX DY     from the object's centre, by DX, DY canvas units (y up), over several frames
//   wait SECONDS        frame time
//   frames N
//   shot FILE           the screen as a PNG (relative to the working directory)
//   quit
//   expect PATH shown|hidden|usable|unusable
//   expect PATH text TEXT   the label's whole text (on the object, or else the first below it)
//
// PATH: an object name (the first active object of that name), then "/"-separated child names or
// "#index" child indexes. A command that cannot be carried out is logged as "warning: script: line N: ..."
// and ends the run with exit code 3; the end of the script quits with 0.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Engine;
class Object;
}
namespace ui {
class InputFeed;
}

namespace app {

class Script {
public:
    // Most bytes a script is read to; a longer one cannot be read.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // Reads and checks the script; false with the reason (one line) in *error.
    bool load(const std::filesystem::path& file, std::string* error);
    bool load_text(const std::string& text, std::string* error);

    // Called every frame by the backend before the feed's next step.
    void poll(rt::Engine& engine, ui::InputFeed& feed);

    bool finished() const { return finished_; }
    int exit_code() const { return exit_code_; }

private:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
    };
    void run(rt::Engine& engine, ui::InputFeed& feed, const Command& c);
    void fail(rt::Engine& engine, int line, const std::string& why);
    void expect(rt::Engine& engine, const Command& c);
    // Why a tap at the object's centre would not reach it, or empty when it would.
    static std::string tap_blocked(rt::Engine& engine, rt::Object& target, const std::string& path);

    std::vector<Command> commands_;
    std::size_t next_ = 0;
    int gap_ = 0;                         // frames to wait before the next command
    std::optional<double> wake_at_;       // engine time a `wait` ends
    std::function<void(rt::Engine&, ui::InputFeed&)> then_;  // the second half of a command
    bool finished_ = false;
    int exit_code_ = 0;
};

}  // namespace app
