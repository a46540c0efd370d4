// The album file: any bytes as "Saves.json". Reading never crashes; an album that reads writes back
// and reads again as the same dolls; deleting a doll removes exactly that one.

#include "album/SerilizeElements.h"
#include "FuzzSupport.h"
#include "platform/store/DataFolders.h"

namespace {
fuzz_support::Scratch* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quiet_log();
    g_dir = new fuzz_support::Scratch;
    rt::set_data_dir(g_dir->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz_support::check;
    g_dir->clear();
    g_dir->write("Saves.json", data, size);
    Serilizer album = SerilizeElements::LoadData();
    if (album.Poze.empty()) return 0;
    check(album.Poze.size() <= 1000000, "an album of reasonable length");

    SerilizeElements store;
    check(store.SaveData(album), "an album that was read can be written");
    Serilizer again = SerilizeElements::LoadData();
    check(again == album, "the written album reads back as the same dolls");

    check(SerilizeElements::DeleteElement(0), "the oldest doll can be deleted");
    Serilizer rest = SerilizeElements::LoadData();
    check(rest.Poze.size() + 1 == album.Poze.size(), "deleting removes one doll");
    check(std::equal(rest.Poze.begin(), rest.Poze.end(), album.Poze.begin() + 1), "deleting keeps the others in order");
    check(!SerilizeElements::DeleteElement(static_cast<int>(rest.Poze.size())), "no doll past the end");
    return 0;
}
