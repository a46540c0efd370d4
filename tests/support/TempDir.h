#pragma once
// A fresh folder for one test, removed afterwards (empty path() if none could be made).

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir() : TempDir(std::filesystem::temp_directory_path(), "dm-test-") {}
    TempDir(const std::filesystem::path& base, const std::string& prefix) {
        std::string tmpl = (base / (prefix + "XXXXXX")).string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
