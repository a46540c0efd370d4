#pragma once
// The album store: files the finished doll in "Saves.json" and lets the album viewer read and
// prune it. Every write replaces the file whole, so a crash never leaves half an album.

#include <filesystem>
#include <string>

#include "album/Serilizer.h"
#include "platform/core/Behaviour.h"

class SerilizeElements : public rt::Behaviour {
public:
    // Files the current doll: reads the album, drops the oldest when 11 are kept, appends the
    // doll and writes the file. Only when the album was written does a blank doll become current.
    void SaveDataAddElement();
    // Writes the album to the file; false (logged) when it could not be written.
    bool SaveData(const Serilizer& S);

    // The album in the file; an empty album when the file is missing or damaged (logged, untouched).
    static Serilizer LoadData();
    // Removes the doll at position ID (0 = oldest) from the file. False, and the file untouched,
    // when the file cannot be read or understood or ID is no position of it.
    static bool DeleteElement(int ID);
    // Puts a doll back at position ID (0 = oldest; past the end: last), the dolls from there on
    // moving up one, and writes the file whole. False (logged), the file untouched, when it cannot be
    // read or understood or already holds the most dolls the album keeps.
    static bool InsertElement(int ID, const Character& doll);

    // Most dolls the album keeps; filing one more drops the oldest.
    static constexpr std::size_t kMaxDolls = 11;
    // Most bytes the album file is read to, far above any album this game writes (about 4 KB);
    // a larger file is damaged.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    Serilizer Seriz;  // the album as this component last read or wrote it; empty at first

    void on_scene_begin() override;

private:
    std::filesystem::path DataPath;  // "Saves.json" in the data folder, set when the scene begins
};
