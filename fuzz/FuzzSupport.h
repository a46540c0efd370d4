#pragma once
// What every fuzz target shares: a scratch folder on a memory disk for the files a target writes,
// a quiet log, and a check that stops the run with a message when a property does not hold.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace fuzz_support {

// A folder of this process, emptied by clear(); on /dev/shm where it exists, so writes cost no disk.
class Scratch : public testing_support::TempDir {
public:
    Scratch() : TempDir(memory_disk(), "dm-fuzz-") {
        if (path().empty()) std::abort();
    }

    // Removes everything inside (files moved aside by an earlier input included).
    void clear() const {
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(path(), ec)) std::filesystem::remove_all(e.path(), ec);
    }
    void write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(path() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    static std::filesystem::path memory_disk() {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    }
};

// The log goes nowhere: a fuzzer runs millions of inputs that each log a line.
inline void quiet_log() { rt::log_to_stderr(false); }

// A property of the code under test; a failure is a finding, reported like a crash.
inline void check(bool ok, std::string_view what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: property does not hold: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz_support
