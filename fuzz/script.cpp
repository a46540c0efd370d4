// Scripts: any bytes as a script file. Reading never crashes, a refusal names its line in one line of
// text, and every word of the script used as an object path is looked up safely in a small scene.

#include <sstream>

#include "FuzzSupport.h"
#include "app/Script.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/ObjectPath.h"

namespace {
rt::Engine* g_engine = nullptr;

void scene(rt::Scene& s) {
    rt::Object& canvas = s.add_root("Canvas");
    rt::Object& items = canvas.add_child("Items");
    for (int i = 0; i < 4; ++i) items.add_child("Item" + std::to_string(i)).add_child("Label");
    canvas.add_child("Hidden").hide();
    s.add_root("Other").add_child("Items");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quiet_log();
    g_engine = new rt::Engine;
    g_engine->set_build_list({{"Fuzz", scene}});
    g_engine->load_scene_now(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::Script script;
    std::string why;
    if (!script.load_text(text, &why)) {
        fuzz_support::check(why.rfind("script: line ", 0) == 0, "a refusal names its line");
    }
    std::istringstream words(text);
    std::string word, error;
    while (words >> word) {
        rt::Object* o = ui::find_object(*g_engine, word, &error);
        fuzz_support::check(o || !error.empty(), "a path that finds nothing says why");
    }
    return 0;
}
