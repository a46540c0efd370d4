// The bare sides of the process figures: SDL programs with none of the game, doing the game's work.
//
//   bare_sdl [--with-libs]
//       opens a window the way the game does headless (offscreen video, software renderer), clears
//       it, presents it once and ends; with --with-libs it also starts SDL_ttf and SDL_image.
//   bare_sdl --same-work W H [--window] [--rest SECONDS X Y SW SH] LIST
//       what the game's first frame of a screen does, in a W x H window (offscreen and software, or
//       with --window the display's window and its accelerated renderer): opens the two fonts,
//       decodes the pictures on 8 threads with libpng, makes each a texture of the size the game's
//       is (and holds it to the end), draws them and the texts, and presents. With --rest it then,
//       24 times a second for SECONDS, draws only the square X Y SW SH (window pixels, y down) again
//       from the same textures and presents: a screen whose one button pulses.
//   LIST is a file of lines: "font FILE", "picture FILE W H X Y DW DH" (its texture W x H, drawn at
//   X Y DW DH, window pixels, y down) and "text PX BOLD X Y TEXT".
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Picture {
    std::string file;
    int w = 0, h = 0;  // the texture's size
    SDL_Rect at{};
    std::vector<std::uint32_t> pixels;  // decoded, until it is a texture
    int full_w = 0;
    SDL_Texture* tex = nullptr;
};
struct Text {
    int px = 0;
    bool bold = false;
    int x = 0, y = 0;
    std::string text;
};

int same_work(int argc, char** argv) {
    int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    bool window = false;
    double rest_seconds = 0;
    SDL_Rect square{};
    int i = 4;
    for (; i < argc - 1; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) window = true;
        else if (std::strcmp(argv[i], "--rest") == 0 && i + 5 < argc) {
            rest_seconds = std::atof(argv[i + 1]);
            square = {std::atoi(argv[i + 2]), std::atoi(argv[i + 3]), std::atoi(argv[i + 4]), std::atoi(argv[i + 5])};
            i += 5;
        } else break;
    }
    std::vector<std::string> fonts;
    std::vector<Picture> pictures;
    std::vector<Text> texts;
    std::ifstream list(argv[argc - 1]);
    for (std::string line; std::getline(list, line);) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "font") {
            std::string f;
            in >> f;
            fonts.push_back(f);
        } else if (kind == "picture") {
            Picture p;
            in >> p.file >> p.w >> p.h >> p.at.x >> p.at.y >> p.at.w >> p.at.h;
            pictures.push_back(std::move(p));
        } else if (kind == "text") {
            Text t;
            in >> t.px >> t.bold >> t.x >> t.y;
            std::getline(in >> std::ws, t.text);
            texts.push_back(std::move(t));
        }
    }

    if (!window) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* r = nullptr;
    if (win && window) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    std::vector<TTF_Font*> open;
    for (auto& f : fonts) open.push_back(TTF_OpenFont(f.c_str(), 40));

    // Decoded on 8 threads, as the game's decoding threads do.
    std::vector<std::thread> pool;
    for (int t = 0; t < 8; ++t)
        pool.emplace_back([&, t] {
            for (std::size_t k = t; k < pictures.size(); k += 8) {
                Picture& p = pictures[k];
                png_image img{};
                img.version = PNG_IMAGE_VERSION;
                if (!png_image_begin_read_from_file(&img, p.file.c_str())) continue;
                img.format = PNG_FORMAT_BGRA;
                p.full_w = int(img.width);
                p.pixels.resize(PNG_IMAGE_SIZE(img) / 4);
                png_image_finish_read(&img, nullptr, p.pixels.data(), 0, nullptr);
                if (p.w <= 0 || p.h <= 0 || p.w > int(img.width) || p.h > int(img.height)) p.w = int(img.width), p.h = int(img.height);
            }
        });
    for (auto& th : pool) th.join();
    for (Picture& p : pictures) {
        if (p.pixels.empty()) continue;
        p.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
        if (p.tex) {
            SDL_UpdateTexture(p.tex, nullptr, p.pixels.data(), p.full_w * 4);
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        }
        std::vector<std::uint32_t>().swap(p.pixels);
    }
    auto draw_all = [&](const SDL_Rect* only) {
        SDL_RenderSetClipRect(r, only);
        SDL_SetRenderDrawColor(r, 253, 243, 248, 255);
        SDL_RenderClear(r);
        for (Picture& p : pictures)
            if (p.tex) SDL_RenderCopy(r, p.tex, nullptr, &p.at);
    };
    draw_all(nullptr);
    for (Text& t : texts) {
        TTF_Font* f = open.empty() ? nullptr : open[t.bold && open.size() > 1 ? 1 : 0];
        if (!f) continue;
        TTF_SetFontSize(f, t.px);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, t.text.c_str(), SDL_Color{80, 50, 100, 255});
        if (!s) continue;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
        SDL_Rect d{t.x, t.y, s->w, s->h};
        SDL_RenderCopy(r, tex, nullptr, &d);
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(s);
    }
    SDL_RenderPresent(r);

    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    for (int frame = 1; rest_seconds > 0; ++frame) {
        auto next = t0 + std::chrono::duration<double>(frame / 24.0);
        if (std::chrono::duration<double>(next - t0).count() > rest_seconds) break;
        std::this_thread::sleep_until(next);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        draw_all(&square);
        SDL_RenderPresent(r);
    }

    for (Picture& p : pictures)
        if (p.tex) SDL_DestroyTexture(p.tex);
    for (TTF_Font* f : open)
        if (f) TTF_CloseFont(f);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--same-work") == 0) return same_work(argc, argv);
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
