// Audio sources; headless, no sound device is opened and sources play unheard, in frame time.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/media/AudioSource.h"
#include "support/HeadlessGame.h"

namespace {

// A mono 16-bit WAV file of a soft tone.
void write_wav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    std::filesystem::create_directories(file.parent_path());
    std::uint32_t n = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + n * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(n * 2);
    for (std::uint32_t i = 0; i < n; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.05))));
}

TEST(Audio, SourcesPlayTheirClipFromTheResources) {
    testing_support::TempDir res;
    write_wav(res / "Sounds/click.wav", 0.5);
    testing_support::HeadlessOptions opt;
    opt.resources = res.path();
    testing_support::HeadlessGame game({{"Sound", [](rt::Scene& s) { s.add_root("Speaker").add<media::AudioSource>("Sounds/click"); }}}, opt);
    EXPECT_FALSE(game.backend().audio_open());  // headless: no device at all
    auto* src = game.find("Speaker")->get<media::AudioSource>();
    EXPECT_NEAR(src->clip_length(), 0.5, 0.01);
    src->set_volume(0.4f);
    src->play();
    EXPECT_TRUE(src->is_playing());
    EXPECT_FLOAT_EQ(src->volume(), 0.4f);
    src->stop();
    EXPECT_FALSE(src->is_playing());

    // A clip that is not looped ends after its length, counted in frame time (12 frames at 24 fps).
    src->play();
    game.frames(11);
    EXPECT_TRUE(src->is_playing());
    game.frames(2);
    EXPECT_FALSE(src->is_playing());
    src->loop = true;
    src->play();
    game.frames(30);
    EXPECT_TRUE(src->is_playing());

    // Hiding the object stops its sound.
    src->play();
    game.find("Speaker")->hide();
    EXPECT_FALSE(src->is_playing());
}

TEST(Audio, AClipThatIsNotThereLeavesTheSourceSilent) {
    rt::capture_log(true);
    testing_support::HeadlessGame game({{"Sound", [](rt::Scene& s) { s.add_root("Speaker").add<media::AudioSource>("Sounds/none"); }}});
    auto* src = game.find("Speaker")->get<media::AudioSource>();
    src->play();
    EXPECT_FALSE(src->is_playing());
    EXPECT_EQ(src->clip_length(), 0);
    EXPECT_TRUE(rt::log_contains("audio: no sound at Sounds/none"));
}

}  // namespace
