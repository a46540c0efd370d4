#pragma once
// Where the album viewer stands in the album: "2 of 5" under the doll it shows, counted from the
// newest doll, which the viewer opens on, in the order its Next button steps. Kept on the label on
// its own object, and up to date whatever changed the viewer (a step, a deletion, a doll put back).

#include <string>

#include "platform/core/Behaviour.h"

class AlbumPlace : public rt::Behaviour {
public:
    // "k of n" for the doll at position `shown` (0 = oldest) of an album of `size`; empty for none.
    static std::string Text(int shown, int size);

    void on_frame() override;
};
