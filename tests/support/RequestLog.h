#pragma once
// Reads the advertising network's request log: one JSON object a line.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<nlohmann::json> read_request_log(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The lines of one call ("request", "show", ...), optionally of one format.
inline std::vector<nlohmann::json> calls(const std::vector<nlohmann::json>& log, const std::string& call,
                                         const std::string& format = "") {
    std::vector<nlohmann::json> out;
    for (auto& l : log)
        if (l.value("call", "") == call && (format.empty() || l.value("format", "") == format)) out.push_back(l);
    return out;
}

}  // namespace testing_support
