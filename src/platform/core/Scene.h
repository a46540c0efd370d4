#pragma once
// A scene: a numbered entry of the build list, built by a function into a tree of root objects.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace rt {

class Scene {
public:
    Scene(Engine& engine, std::string name, int number) : engine_(&engine), name_(std::move(name)), number_(number) {}

    const std::string& name() const { return name_; }
    int number() const { return number_; }
    Engine& engine() const { return *engine_; }

    Object& add_root(std::string name);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // True once the load has run its creation steps; from then on objects shown later are created at once.
    bool live() const { return live_; }

private:
    friend class Engine;
    friend class Object;
    Engine* engine_;
    std::string name_;
    int number_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool live_ = false;
};

struct SceneDef {
    std::string name;
    std::function<void(Scene&)> build;
};

// A game: its scenes in build order, and how it puts its process-wide state (for this game the
// current doll, the stations' choices, the shell's counters, the advertising switches) back at their
// first-use values when a new run starts in the same process.
struct GameDef {
    std::vector<SceneDef> scenes;
    std::function<void()> new_run;
    std::vector<std::string_view> data_files;  // the files it keeps in the data folder and replaces whole
};

}  // namespace rt
