/*
 * Each step override appends one line to a journal that the test owns, and three of them then call
 * an optional hook, so a test can act from inside a step. Several recorders may write into the
 * same journal, which is how a test compares the order of steps across objects.
 */
#pragma once
// A behaviour that writes every step it meets into a shared journal, as "name:step".

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public rt::Behaviour {
public:
    Recorder(Journal& j, std::string tag) : journal(&j), tag(std::move(tag)) {}

    std::function<void(Recorder&)> when_created;  // runs inside the creation step
    std::function<void(Recorder&)> when_begun;
    std::function<void(Recorder&)> each_frame;

    // The line goes in before the hook runs, so anything the hook sets off is journalled after it.
    void on_create() override { note("create"); if (when_created) when_created(*this); }
    void on_enable() override { note("enable"); }
    void on_scene_begin() override { note("begin"); if (when_begun) when_begun(*this); }
    void on_frame() override { note("frame"); if (each_frame) each_frame(*this); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_quit() override { note("quit"); }

    // Not owned. The journal must outlive the engine, whose teardown still writes lines.
    Journal* journal;
    std::string tag;

private:
    void note(const char* step) { journal->push_back(tag + ":" + step); }
};

}  // namespace testing_support
