#pragma once
// The base of the game's behaviour classes: a component that can run routines.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace rt {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs the routine at once up to its first wait; it ends with this behaviour's object
    // (hidden or destroyed).
    RoutineHandle start_routine(Routine routine);
    void stop_routines() override;
    bool has_routines() const { return !routines_.empty(); }

private:
    friend class Engine;
    struct Running {
        Routine::Handle handle;
        std::shared_ptr<const void> alive = std::make_shared<int>(0);
        bool resuming = false;
        bool cancelled = false;
        std::uint64_t resumed_stamp = ~std::uint64_t{0};
    };
    // Resumes one routine and cleans it up when it ends; rethrows its error.
    void resume(Running& r);
    void prune();

    std::vector<std::unique_ptr<Running>> routines_;
};

}  // namespace rt
