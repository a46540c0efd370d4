#pragma once
// White shapes made in code, tinted when drawn: the default looks of the controls and the sparkle
// used when the art has none. One sprite per size, kept (main thread); its pixels are made when a
// texture is made of them, and not held beside it.

#include "platform/core/Resources.h"

namespace media {

rt::SpritePtr rounded_rect_sprite(int width, int height, int radius);  // pixels
rt::SpritePtr circle_sprite(int diameter);
rt::SpritePtr sparkle_sprite(int size);  // a four-pointed star with a soft glow
rt::SpritePtr arrow_down_sprite(int width, int height);  // a triangle pointing down

}  // namespace media
