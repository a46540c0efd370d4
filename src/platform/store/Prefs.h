#pragma once
// The preference store: integers, floats and strings by key, kept in a JSON file.
// It writes on save(), at quit, and within a second after any change, at most once a second,
// so a dragged slider does not write every frame and a crash loses at most the last second.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace rt {

class Prefs {
public:
    // Reads the file; one that does not parse is moved aside (nothing is lost) and the store starts empty.
    explicit Prefs(std::filesystem::path file);
    ~Prefs();  // writes pending changes

    bool has_key(const std::string& key) const;
    bool has_int(const std::string& key) const;  // the key holds an integer (not a float or a text)
    int get_int(const std::string& key, int fallback = 0) const;
    float get_float(const std::string& key, float fallback = 0) const;
    std::string get_string(const std::string& key, const std::string& fallback = "") const;
    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes now when anything changed since the last write; false (logged) when the write failed.
    bool save();
    // Called every frame with a steady clock in seconds; writes when due.
    void tick(double now_seconds);
    bool dirty() const { return dirty_; }

    // The store the game uses; set by whoever owns it (the application, or a test).
    static Prefs* current();
    static void install(Prefs* prefs);
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void changed();
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    double last_write_ = -1e9;  // seconds on the tick clock
};

}  // namespace rt
