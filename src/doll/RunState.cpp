/*
 * Puts a new doll in place, then clears DollKeeper's shared state.
 */
#include "doll/RunState.h"

#include "doll/CharacterInit.h"
#include "doll/DollKeeper.h"

namespace doll {

void reset_run_state() {
    CharacterInit::Personaj = std::make_shared<Character>();
    DollKeeper::forget_run();
}

}  // namespace doll
