/*
 * Rebuilds the label text each frame from LoadBox's statics, so the viewer need not notify it.
 */
#include "album/AlbumPlace.h"

#include <string>

#include "album/LoadBox.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

// For size 5, position 4 gives "1 of 5" and position 0 gives "5 of 5".
std::string AlbumPlace::Text(int shown, int size) {
    if (size <= 0 || shown < 0 || shown >= size) return "";
    return std::to_string(size - shown) + " of " + std::to_string(size);
}

void AlbumPlace::on_frame() {
    if (auto* label = object().get<ui::Label>())
        label->set_text(Text(LoadBox::NrCurent, static_cast<int>(LoadBox::S.Poze.size())));
}
