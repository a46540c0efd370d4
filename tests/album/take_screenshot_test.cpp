// The photo export on a real headless screen: the controls are missing from exactly one drawn frame,
// that frame is the saved picture, and the gallery's permission and the clock decide the file.
#include <gtest/gtest.h>

#include <new>

#include <algorithm>
#include <filesystem>

#include "album/TakeScreenshot.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Gallery.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Png.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using testing_support::HeadlessGame;

constexpr rt::Color kBackground{0.9f, 0.9f, 0.9f, 1};
constexpr rt::Color kCameraRed{0.88f, 0.12f, 0.12f, 1};
constexpr rt::Color kBadgeGreen{0.12f, 0.75f, 0.25f, 1};
constexpr rt::Color kBackBlue{0.12f, 0.25f, 0.88f, 1};
constexpr rt::Color kArrowYellow{0.95f, 0.82f, 0.12f, 1};

ui::Image& panel(rt::Object& o, rt::Color c, rt::Vec2 position, rt::Vec2 size) {
    o.rect.position = position;
    o.rect.size = size;
    auto& image = o.add<ui::Image>();
    image.fill = true;
    image.set_color(c);
    return image;
}

// A photo scene: a background, the camera button (its own image is switched off; its badge child
// stays) and a back button with an arrow (hidden whole).
struct PhotoScene {
    TakeScreenshot* shot = nullptr;
    rt::Object* camera = nullptr;
    rt::Object* badge = nullptr;
    rt::Object* back = nullptr;
    rt::Object* arrow = nullptr;
    rt::Object* flash = nullptr;
    rt::Object* saved = nullptr;
    rt::Object* not_saved = nullptr;

    void build(rt::Scene& s) {
        auto& canvas = s.add_root("Canvas");
        canvas.rect.stretch();
        auto& bg = canvas.add_child("Background");
        panel(bg, kBackground, {}, {});
        bg.rect.stretch();
        camera = &canvas.add_child("BtnCamera");
        panel(*camera, kCameraRed, {-300, -700}, {240, 240});
        auto& button = camera->add<ui::Button>();
        badge = &camera->add_child("Badge");
        panel(*badge, kBadgeGreen, {}, {80, 80});
        badge->get<ui::Image>()->raycast_target = false;
        back = &canvas.add_child("BtnBack");
        panel(*back, kBackBlue, {300, 700}, {240, 240});
        arrow = &back->add_child("Arrow");
        panel(*arrow, kArrowYellow, {}, {80, 80});

        shot = &canvas.add_child("Photo").add<TakeScreenshot>();
        shot->hiders = {rt::Ref<rt::Object>("hiders")};
        shot->hiders[0] = camera;
        shot->specialHide = {rt::Ref<rt::Object>("specialHide")};
        shot->specialHide[0] = back;
        button.on_click.add([s = shot] { s->Snapshot(); });
    }

    // The flash, the shutter and the two signs, added to the running scene.
    void add_feedback() {
        rt::Object& canvas = *shot->object().parent();
        flash = &canvas.add_child("Flash");
        panel(*flash, {1, 1, 1, 1}, {}, {});
        flash->rect.stretch();
        flash->get<ui::Image>()->raycast_target = false;
        flash->hide();
        saved = &canvas.add_child("Saved");
        panel(*saved, kBadgeGreen, {0, -200}, {100, 100});
        saved->hide();
        not_saved = &canvas.add_child("NotSaved");
        panel(*not_saved, kCameraRed, {0, -200}, {100, 100});
        not_saved->hide();

        shot->Flash = flash->get<ui::Image>();
        shot->SavedSign = saved;
        shot->NotSavedSign = not_saved;
        shot->Shutter = &canvas.add_child("Shutter").add<media::AudioSource>("Audio/shutter");
    }
};

struct Look {
    bool camera, badge, back, arrow;
    friend bool operator==(const Look&, const Look&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Look& l) {
        return os << "{camera " << l.camera << ", badge " << l.badge << ", back " << l.back << ", arrow " << l.arrow << "}";
    }
};

const Look kAll{true, true, true, true};
const Look kWithoutControls{false, true, false, false};

class Photo : public ::testing::Test {
protected:
    Photo() {
        rt::capture_log(true);
        device::set_clock_start(*device::parse_clock("2024-03-05 14:07:09"));
        game.frames(2);
    }
    fs::path album() { return game.dir().path() / "pictures" / "Doll Makeover"; }
    std::vector<std::string> photos() {
        device::wait_for_gallery();
        std::vector<std::string> out;
        if (fs::exists(album()))
            for (auto& e : fs::directory_iterator(album())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A photo (the game's picture at 1080 x 1920) brought back to this 270 x 480 window: the centre of
    // each 4 x 4 block, the colour of the window's pixel the block grew from.
    static media::Picture at_window_size(const media::Picture& photo) {
        media::Picture p;
        p.width = 270;
        p.height = 480;
        if (photo.width != 1080 || photo.height != 1920) return p;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 270; ++x)
                for (int k = 0; k < 3; ++k)
                    p.rgb.push_back(photo.rgb[((static_cast<std::size_t>(y) * 4 + 2) * 1080 + x * 4 + 2) * 3 + k]);
        return p;
    }
    // How far two pictures of one size are apart: the mean and the largest difference of a channel.
    static std::pair<double, int> difference(const media::Picture& a, const media::Picture& b) {
        if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return {255, 255};
        double sum = 0;
        int most = 0;
        for (std::size_t i = 0; i < a.rgb.size(); ++i) {
            int d = std::abs(int(a.rgb[i]) - int(b.rgb[i]));
            sum += d;
            most = std::max(most, d);
        }
        return {sum / a.rgb.size(), most};
    }
    // The colour under a point of an object's rectangle (fractions of it from its bottom-left).
    static bool colour_at(const media::Picture& p, const rt::Object& o, float fx, float fy, rt::Color c) {
        rt::Rect r = o.screen_rect();
        int x = static_cast<int>(r.x + r.w * fx), y = p.height - 1 - static_cast<int>(r.y + r.h * fy);
        unsigned px = HeadlessGame::pixel(p, x, y);
        auto near = [](unsigned v, float want) { return std::abs(int(v) - int(want * 255)) < 60; };
        return near(px >> 16 & 0xff, c.r) && near(px >> 8 & 0xff, c.g) && near(px & 0xff, c.b);
    }
    Look look(const media::Picture& p) const {
        return {colour_at(p, *scene.camera, 0.1f, 0.1f, kCameraRed), colour_at(p, *scene.badge, 0.5f, 0.5f, kBadgeGreen),
                colour_at(p, *scene.back, 0.1f, 0.1f, kBackBlue), colour_at(p, *scene.arrow, 0.5f, 0.5f, kArrowYellow)};
    }

    // Taps the camera and runs frames until the one drawn without the controls: what the screen showed
    // then (empty when no such frame came).
    media::Picture frame_without_controls() {
        game.feed().tap(scene.camera->screen_rect().centre());
        for (int i = 0; i < 4; ++i) {
            game.frames(1);
            if (look(game.screen()) == kWithoutControls) return game.screen();
        }
        return {};
    }

    PhotoScene scene;
    HeadlessGame game{{{"Photo", [this](rt::Scene& s) { scene.build(s); }}, {"Elsewhere", {}}},
                      testing_support::HeadlessOptions{.width = 270, .height = 480}};
};

TEST_F(Photo, TheControlsAreMissingFromExactlyOneDrawnFrameWhichIsThePicture) {
    ASSERT_EQ(look(game.screen()), kAll);
    game.feed().tap(scene.camera->screen_rect().centre());
    std::vector<Look> shown;  // what the screen shows after each frame
    for (int i = 0; i < 6; ++i) {
        auto drawn_before = game.backend().frames_drawn();
        game.frames(1);
        auto screen = game.screen();
        shown.push_back(look(screen));
        if (shown.back() == kWithoutControls) {
            EXPECT_EQ(game.backend().frames_drawn(), drawn_before + 1) << "a frame that was drawn";
        }
    }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kWithoutControls), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kAll), 5) << "before and after, everything is there";

    ASSERT_EQ(photos(), std::vector<std::string>{"2024-03-05 14-07-09.png"});
    auto saved = media::read_png(album() / "2024-03-05 14-07-09.png");
    ASSERT_TRUE(saved);
    // The game's picture at its reference size, whatever the window's.
    ASSERT_EQ(saved->width, 1080);
    ASSERT_EQ(saved->height, 1920);
    EXPECT_EQ(look(at_window_size(*saved)), kWithoutControls) << "the picture is the frame drawn without the controls";
    EXPECT_TRUE(scene.camera->get<ui::Image>()->enabled());
    EXPECT_TRUE(scene.back->shown());
}

TEST_F(Photo, PressingTwiceQuicklyTakesOnePicture) {
    scene.shot->Snapshot();
    scene.shot->Snapshot();
    game.frames(3);
    EXPECT_EQ(photos(), std::vector<std::string>{"2024-03-05 14-07-09.png"});
}

TEST_F(Photo, TheFileIsNamedAfterTheClockAndASecondInTheSameSecondGoesBeside) {
    scene.shot->CoolDown = 0;
    scene.shot->Snapshot();
    game.frames(1);
    scene.shot->Snapshot();
    game.frames(30);  // 1.25 s at 24 frames a second
    scene.shot->Snapshot();
    game.frames(1);
    EXPECT_EQ(photos(), (std::vector<std::string>{"2024-03-05 14-07-09 (1).png", "2024-03-05 14-07-09.png",
                                                  "2024-03-05 14-07-10.png"}));
    auto first = media::read_png(album() / "2024-03-05 14-07-09.png");
    auto second = media::read_png(album() / "2024-03-05 14-07-09 (1).png");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rgb, second->rgb) << "both are whole pictures of the same screen";
}

struct PermissionCase {
    const char* mode;
    bool saved;
    device::GalleryPermission after;
    friend void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.mode; }
};
class PhotoPermission : public Photo, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PhotoPermission, OnlyAGrantedPermissionSavesAndTheControlsComeBackAnyway) {
    ASSERT_TRUE(device::set_gallery_permission_mode(GetParam().mode));
    ASSERT_TRUE(game.tap("Canvas/BtnCamera"));
    EXPECT_EQ(photos().size(), GetParam().saved ? 1u : 0u);
    EXPECT_EQ(device::check_gallery_permission(), GetParam().after) << "asked when the state was undecided";
    EXPECT_EQ(look(game.screen()), kAll);
}

INSTANTIATE_TEST_SUITE_P(
    Album, PhotoPermission,
    ::testing::Values(PermissionCase{"granted", true, device::GalleryPermission::Granted},
                      PermissionCase{"denied", false, device::GalleryPermission::Denied},
                      PermissionCase{"ask-grant", true, device::GalleryPermission::Granted},
                      PermissionCase{"ask-deny", false, device::GalleryPermission::Denied}),
    [](const auto& info) {
        std::string n = info.param.mode;
        std::erase(n, '-');
        return n;
    });

TEST_F(Photo, HidingTheControllerMidCaptureBringsTheControlsBack) {
    scene.shot->Snapshot();
    EXPECT_FALSE(scene.back->shown());
    scene.shot->object().hide();
    game.frames(2);
    EXPECT_EQ(look(game.screen()), kAll);
    EXPECT_EQ(photos(), std::vector<std::string>{});
}

TEST_F(Photo, LeavingTheSceneMidCaptureEndsItQuietly) {
    scene.shot->Snapshot();
    game.engine().load_scene(1);
    game.frames(2);
    EXPECT_EQ(game.engine().active_scene_name(), "Elsewhere");
    EXPECT_FALSE(rt::log_contains("error in"));
    EXPECT_EQ(photos(), std::vector<std::string>{});
}

TEST_F(Photo, AnEmptyEntryIsReportedAndTheOtherControlsStillComeBack) {
    scene.shot->hiders.push_back(rt::Ref<rt::Object>("hiders"));
    ASSERT_TRUE(game.tap("Canvas/BtnCamera"));
    EXPECT_TRUE(rt::log_contains("an entry of 'hiders' is not set"));
    EXPECT_EQ(look(game.screen()), kAll);
    EXPECT_EQ(photos().size(), 1u);
}

// A run of taps takes one photo; a tap after the cooldown takes the next.
TEST_F(Photo, ARunOfTapsSavesOnePhoto) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(game.tap("Canvas/BtnCamera"));  // about three taps a second... and faster
    EXPECT_EQ(photos().size(), 1u);
    game.frames(24);
    ASSERT_TRUE(game.tap("Canvas/BtnCamera"));
    EXPECT_EQ(photos().size(), 2u);
}

// After the capture the flash goes over the screen and fades, the shutter sounds and the "saved"
// sign shows for a moment; none of them is in the photo.
TEST_F(Photo, ASavedPhotoFlashesAndShowsTheSavedSign) {
    scene.add_feedback();
    game.frames(1);
    const media::Picture hidden_frame = frame_without_controls();
    ASSERT_FALSE(hidden_frame.empty());
    game.frames(1);
    EXPECT_TRUE(scene.flash->shown());
    EXPECT_TRUE(scene.saved->shown());
    EXPECT_FALSE(scene.not_saved->shown());
    EXPECT_TRUE(colour_at(game.screen(), *scene.back, 0.1f, 0.1f, {1, 1, 1, 1})) << "the flash is drawn over the screen";
    game.frames(12);
    EXPECT_FALSE(scene.flash->shown()) << "faded after 0.3 s";
    EXPECT_EQ(look(game.screen()), kAll);
    EXPECT_TRUE(scene.saved->shown());
    game.frames(44);  // 2.4 s after the capture: long enough to be read
    EXPECT_TRUE(scene.saved->shown());
    game.frames(4);
    EXPECT_FALSE(scene.saved->shown()) << "gone after 2.5 s";

    ASSERT_EQ(photos().size(), 1u);
    auto photo = media::read_png(album() / photos()[0]);
    ASSERT_TRUE(photo);
    // The frame drawn without the controls, grown to the reference size: no flash and no sign in it.
    auto [mean, most] = difference(at_window_size(*photo), hidden_frame);
    // (A block's centre takes under a quarter of its colour from the neighbouring pixels: edges differ
    // by at most that much.)
    EXPECT_LT(mean, 2.0) << "no flash and no sign in the picture";
    EXPECT_LE(most, 64) << "no flash and no sign in the picture";
}

// The game's own backend, except that the game's picture cannot be read from it: the read says so, or
// it fails as a failed allocation would.
struct UnreadableCanvas : rt::FrameBackend {
    UnreadableCanvas(rt::FrameBackend& real, bool throws) : real(real), throws(throws) {}
    void poll_input(rt::Engine& e, rt::Input& input) override { real.poll_input(e, input); }
    void dispatch_ui(rt::Engine& e) override { real.dispatch_ui(e); }
    void draw(rt::Engine& e) override { real.draw(e); }
    void end_draw(rt::Engine& e) override { real.end_draw(e); }
    void present(rt::Engine& e) override { real.present(e); }
    bool read_screen_rgb(std::vector<std::uint8_t>& rgb, int& w, int& h) override { return real.read_screen_rgb(rgb, w, h); }
    bool read_canvas_argb(const std::function<std::uint32_t*(int, int)>&) override {
        if (throws) throw std::bad_alloc();
        return false;
    }
    rt::FrameBackend& real;
    bool throws;
};

// The photo is the frame drawn without the controls, grown to the reference size exactly as the game
// grows a picture.
TEST_F(Photo, ThePhotoIsTheFrameWithoutTheControlsGrownToTheReferenceSize) {
    const media::Picture frame = frame_without_controls();
    ASSERT_EQ(frame.width, 270);  // the window is 9:16: the canvas fills it, no bars
    ASSERT_EQ(frame.height, 480);
    media::Pixels drawn = media::Pixels::unfilled(270, 480);
    for (std::size_t i = 0; i < drawn.argb.size(); ++i)
        drawn.argb[i] = 0xff000000u | frame.rgb[i * 3] << 16 | frame.rgb[i * 3 + 1] << 8 | frame.rgb[i * 3 + 2];
    ASSERT_EQ(photos().size(), 1u);
    auto photo = media::read_png(album() / photos()[0]);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->rgb == media::rgb_picture(drawn.argb.data(), 270, 480, 1080, 1920).rgb);
}

// A photo the gallery refuses, one whose capture fails after the controls were hidden (as a failed
// allocation would) and one of a screen that cannot be read: no file, a log line, the "not saved"
// sign and no flash, and the controls are back in the next frame.
TEST_F(Photo, NothingSavedSaysSoAndTheControlsComeBack) {
    scene.add_feedback();
    enum class Fault { Refused, Failed, Unreadable };
    struct Row { Fault fault; const char* log; };
    UnreadableCanvas unreadable(game.backend(), false), failing(game.backend(), true);
    for (const Row r : {Row{Fault::Refused, "the gallery refused the photo"}, Row{Fault::Failed, "the photo failed"},
                        Row{Fault::Unreadable, "the screen could not be read"}}) {
        SCOPED_TRACE(r.log);
        rt::capture_log(true);
        ASSERT_TRUE(device::set_gallery_permission_mode(r.fault == Fault::Refused ? "denied" : "granted"));
        if (r.fault == Fault::Failed) game.engine().set_backend(&failing);
        if (r.fault == Fault::Unreadable) game.engine().set_backend(&unreadable);
        scene.shot->Snapshot();
        EXPECT_FALSE(scene.back->shown());
        game.frames(1);  // the capture's frame
        game.engine().set_backend(&game.backend());
        game.frames(1);
        EXPECT_EQ(look(game.screen()), kAll) << "the next frame has the controls";
        EXPECT_TRUE(rt::log_contains(r.log));
        EXPECT_TRUE(scene.not_saved->shown());
        EXPECT_FALSE(scene.saved->shown());
        EXPECT_FALSE(scene.flash->shown());
        EXPECT_TRUE(photos().empty());
        game.frames(56);
        EXPECT_TRUE(scene.not_saved->shown()) << "still there 2.4 s on";
        game.frames(4);
        EXPECT_FALSE(scene.not_saved->shown());
    }
}

}  // namespace
