#pragma once
// The preference store: integers, floats and strings by key, kept in a JSON file.
// It writes on save(), at quit, and within a second after any change, at most once a second,
// so a dragged slider does not write every frame and a crash loses at most the last second.
// A file it cannot read or understand is never written over: it is kept aside, and where even that
// is impossible (or a folder stands in its place) the store keeps its values for this game only.
// A single value it cannot take (a number beyond 32 bits or beyond a float, a truth value, a list) is
// logged, read as absent and written back exactly as it stood until the game sets that key itself.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace rt {

class Prefs {
public:
    // Reads the file; one that cannot be read or does not parse is moved aside (nothing is lost) and
    // the store starts empty.
    explicit Prefs(std::filesystem::path file);
    ~Prefs();  // writes pending changes

    // Most bytes a preference file is read to; a larger one is damaged.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    bool has_key(const std::string& key) const;  // the key holds a value the store reads
    bool has_int(const std::string& key) const;  // the key holds an integer (not a float or a text)
    // The file holds a value under the key that the store cannot read (logged when it was read).
    bool holds_unreadable(const std::string& key) const;
    // A value of another kind than asked for (a text where a number is asked, a fraction where an
    // integer is) is logged once and read as absent: the fallback.
    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0) const;
    std::string get_string(const std::string& key, const std::string& fallback = "") const;
    // A value the file cannot hold (a key or text that is not UTF-8, a float that is not finite) is
    // refused with a log line; the key keeps what it held.
    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes now when anything changed since the last write; false when the write failed or the store
    // does not write. Never throws. A failure is logged once, until a write succeeds again.
    bool save();
    // Called every frame with a steady clock in seconds; writes when due. After a failed write the
    // next try waits longer each time, up to a minute.
    void tick(double now_seconds);
    bool dirty() const { return dirty_; }
    // True when the file could not be kept safe from being written over: nothing is written this game.
    bool read_only() const { return read_only_; }

    // The store the game uses; set by whoever owns it (the application, or a test).
    static Prefs* current();
    static void install(Prefs* prefs);
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void changed(const std::string& key);
    void load();
    bool write();
    void wrong_kind(const std::string& key, const char* held, const char* asked) const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> unreadable_;  // values the store cannot read, as their file text
    mutable std::set<std::string> warned_;            // keys read as the wrong kind, logged once
    bool dirty_ = false;
    bool read_only_ = false;
    bool failing_ = false;      // the last write failed (and was logged)
    double next_write_ = -1e9;  // seconds on the tick clock
    double pause_ = 1.0;        // seconds between writes, growing while they fail
};

}  // namespace rt
