// The bare side of the start-up figures: an SDL program that opens a window the way the game does
// headless (offscreen video, software renderer), clears it, presents it once and ends. With
// --with-libs it also starts SDL_ttf and loads libpng's decoder, as the game has them loaded.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

int main(int argc, char** argv) {
    bool libs = argc > 1 && std::strcmp(argv[1], "--with-libs") == 0;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    if (libs) {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 253, 243, 248, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    if (libs) {
        TTF_Quit();
        IMG_Quit();
    }
    SDL_Quit();
    return 0;
}
