#pragma once
// Keeps the doll in progress across runs of the game: "Doll.json" beside the album holds the current
// doll. It is read once, before the first station paints the doll, written atomically within a second
// after the doll changes (at most once a second, like the preferences), when its scene ends and when
// the game quits, and written blank as soon as the doll is filed. A file that cannot be understood is
// kept aside and the doll starts blank.
//
// Placed in every station scene, ahead of the doll's painter.

#include <optional>

#include "doll/Character.h"
#include "platform/core/Behaviour.h"

class DollKeeper : public rt::Behaviour {
public:
    // Reads the stored doll into the current doll, once per run; later calls do nothing.
    static void restore();
    // Writes the current doll now unless the file already holds it; false (logged) when it could not.
    static bool save();

    float Interval = 1;  // seconds between two writes at most; default 1

    void on_create() override;
    void on_frame() override;
    void on_destroy() override;
    void on_quit() override;

    // A new run in this process: the next restore reads the file again.
    static void forget_run();

private:
    static inline bool restored_ = false;
    static inline bool writable_ = true;          // false once a file that could not be kept aside was found
    static inline std::optional<Character> written_;  // what the file holds, when known
    double last_write_ = -1e9;                    // engine time of this keeper's last write
};
