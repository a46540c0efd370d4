// The bare side of the web bench: an SDL2 program of a few lines that draws the title picture the
// page fetched for it (the same file the game's first screen shows), then marks its first frame.
#include <SDL.h>
#include <emscripten.h>
#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const char* file = argc > 1 ? argv[1] : "/title.png";
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, file)) return 1;
    img.format = PNG_FORMAT_BGRA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) return 1;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    SDL_UpdateTexture(t, nullptr, pixels.data(), img.width * 4);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    EM_ASM(performance.mark('dm-first-frame'));
    return 0;
}
