// Rich text: any bytes as a label's text, laid out with the real fonts in a headless window. Parsing
// and layout never crash, the plain text is never longer than the text, every link has an id to ask
// for, no wrapped piece is wider than the label (but a single character wider than the whole line), and
// a point anywhere on the screen finds at most an existing link.

#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/ui/RichText.h"
#include "support/HeadlessGame.h"

namespace {
testing_support::HeadlessGame* g_game = nullptr;
ui::RichText* g_text = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quiet_log();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static fuzz_support::Scratch resources;  // no resources: the system's copy of the game's font
    testing_support::HeadlessOptions o;
    o.width = 270;
    o.height = 480;
    o.resources = resources.path();
    g_game = new testing_support::HeadlessGame({{"Text", [](rt::Scene& s) {
                                                     rt::Object& label = s.add_root("Policy");
                                                     label.rect.size = {900, 600};
                                                     g_text = &label.add<ui::RichText>();
                                                 }}},
                                               o);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz_support::check;
    g_text->set_text(std::string(reinterpret_cast<const char*>(data), size));
    std::string plain = g_text->plain_text();
    check(plain.size() <= size, "the plain text is no longer than the text");
    int links = g_text->link_count();
    check(links >= 0 && static_cast<std::size_t>(links) <= size / 7, "every link takes a tag");
    for (int k = -1; k <= links; ++k) (void)g_text->link_id(k);
    const ui::TextBlock& block = g_text->layout();
    rt::Rect area = g_text->object().screen_rect();
    for (const auto& piece : block.pieces) {
        check(piece.link >= -1 && piece.link < links, "pieces belong to links that exist");
        std::size_t chars = 0;  // bytes that are no continuation: a broken sequence counts byte by byte
        for (unsigned char c : piece.text) chars += (c & 0xC0) != 0x80;
        // A piece is measured whole, its words were measured one by one: a pixel of kerning between them.
        check(piece.box.w <= area.w + 1 || chars <= 1, "no wrapped piece is wider than its box");
    }
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            std::string id;
            int hit = g_text->link_at({area.x + area.w * i / 4, area.y + area.h * j / 4}, &id);
            check(hit >= -1 && hit < links, "a point finds no link or one that exists");
        }
    return 0;
}
