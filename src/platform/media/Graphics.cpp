/*
 * Holds the one installed graphics backend, which it does not own, and forwards the immediate
 * drawing calls to it, dropping them when there is none or the frame is not being redrawn.
 */
#include "platform/media/Graphics.h"

namespace media {
namespace {
Graphics* g_graphics = nullptr;
}

Graphics* graphics() { return g_graphics; }
void set_graphics(Graphics* g) { g_graphics = g; }

void draw_texture(const rt::Sprite& sprite, rt::Rect screen_px, rt::Color tint) {
    if (g_graphics && g_graphics->drawing()) g_graphics->draw_sprite(sprite, screen_px, tint);
}

void draw_texture(const rt::SpritePtr& sprite, rt::Rect screen_px, rt::Color tint) {
    if (sprite) draw_texture(*sprite, screen_px, tint);
}

void fill_rect(rt::Rect screen_px, rt::Color color) {
    if (g_graphics && g_graphics->drawing()) g_graphics->fill_rect(screen_px, color);
}

}  // namespace media
