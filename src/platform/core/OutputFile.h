#pragma once
// Opening a file the game writes for its own record (its log, the advertising request log): only a
// regular file is written, never one a link at the last step of the path leads to, and a FIFO or a
// device is never waited on.

#include <cstdio>
#include <string>

namespace rt {

// The file open for writing, appended to or emptied first; nullptr when the path names no regular
// file that can be written, with the reason in *why ("is a FIFO, not a regular file", "is a link").
std::FILE* open_output_file(const std::string& path, bool empty_first, std::string* why);

}  // namespace rt
