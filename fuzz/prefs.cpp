// The preference file: any bytes as "prefs.json". Loading never crashes, and what the store keeps
// of a file survives a save and a load unchanged: the second save writes the same text as the first.

#include "FuzzSupport.h"
#include "platform/store/Prefs.h"

namespace {
fuzz_support::Scratch* g_dir = nullptr;

// Loads the file, forces a write of what was kept, and returns the text written.
std::string load_and_save() {
    rt::Prefs prefs(*g_dir / "prefs.json");
    prefs.set_int("~fuzz", 1);  // a change, so the save writes
    prefs.remove("~fuzz");
    if (!prefs.save()) return "(not saved)";
    return g_dir->read("prefs.json");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quiet_log();
    g_dir = new fuzz_support::Scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_dir->clear();
    g_dir->write("prefs.json", data, size);
    {
        // The readers on whatever was loaded.
        rt::Prefs prefs(*g_dir / "prefs.json");
        for (const char* key : {"LevelMax", "Music", "Sound", "Language", "AgeSet", ""}) {
            (void)prefs.get_int(key, -7);
            (void)prefs.get_float(key, -7.5f);
            (void)prefs.get_string(key, "none");
            (void)prefs.has_key(key);
        }
    }
    std::string first = load_and_save();
    if (first == "(not saved)") return 0;
    std::string second = load_and_save();
    fuzz_support::check(first == second, "a saved store loads and saves to the same text");
    return 0;
}
