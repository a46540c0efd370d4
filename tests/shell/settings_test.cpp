// The settings panel's controller on a small panel of its own: what its first opening writes, and
// what a missing text or control does.
#include <gtest/gtest.h>

#include "ads/AdMob.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/SettingsMenu.h"
#include "ShellWorld.h"

namespace {

// Opens a settings panel assembled in code and checks what its controller writes to the controls,
// the stored preferences and the shared volume and consent values. A test first sets those values
// and with_withdraw, then calls load, which builds the panel hidden, and then open, which shows it
// and runs one frame. The menu pointer is filled in by the scene builder, so it is usable only
// after load.
struct SettingsTest : ::testing::Test {
    shell_testing::ShellWorld world;
    SettingsMenu* menu = nullptr;
    // False leaves the controller's WithdrawConsent reference unset. The builder reads it, so a
    // change after load has no effect.
    bool with_withdraw = true;

    void load() {
        world.scenes({"Cover"}, [this](rt::Scene& s) {
            rt::Object& settings = s.add_root("Settings");
            menu = &settings.add<SettingsMenu>();
            auto part = [&settings](const char* name) -> rt::Object& { return settings.add_child(name); };
            menu->MusicSlider = &part("MusicSlider").add<ui::Slider>();
            menu->SoundSlider = &part("SoundSlider").add<ui::Slider>();
            // Starts non-empty so that the test can tell a text cleared by the opening from one
            // that was never touched.
            menu->privacyPolicy = &part("PrivacyPolicy").add<ui::RichText>("old text");
            menu->PrivacySettings = &part("PrivacySettings").add<ui::Button>();
            if (with_withdraw) menu->WithdrawConsent = &part("WithdrawConsent").add<ui::Button>();
            menu->YesConsent = &part("YesConsent").add<ui::Toggle>();
            menu->NoConsent = &part("NoConsent").add<ui::Toggle>();
            menu->YesWithdrawConsent = &part("YesWithdrawConsent").add<ui::Button>();
            rt::Object& extra = s.add_root("ConsentPanel");
            menu->nonSettingsPanels.emplace_back("nonSettingsPanels").set(&extra);
            settings.hide();
        });
        world.engine.load_scene_now(0);
        world.frames(1);
        // Saving here clears what the load itself may have changed, so a dirty store after open
        // can only come from the opening.
        world.prefs.save();
    }
    void open() {
        menu->object().show();
        world.frames(1);
    }
};

}  // namespace

TEST_F(SettingsTest, TheFirstOpeningWritesNothingAndAMissingTextLeavesThePolicyEmpty) {
    AdMob::SetAdConsent(true);
    world.prefs.save();
    GeneralManager::MusicVolume = 0.5f;
    load();
    open();
    EXPECT_FALSE(world.prefs.dirty()) << "placing the sliders and toggles stored nothing";
    EXPECT_FLOAT_EQ(menu->MusicSlider->value(), 0.5f);
    EXPECT_TRUE(menu->YesConsent->is_on());
    // The scene has no object at Privacy Policy/Overage to take the text from.
    EXPECT_EQ(menu->privacyPolicy->text(), "");
    EXPECT_TRUE(rt::log_contains("SettingsMenu: no text at Privacy Policy/Overage"));

    menu->SoundSlider->set_value(0.25f);
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, 0.25f);
    EXPECT_FLOAT_EQ(world.prefs.get_float("SoundVolume"), 0.25f);
    menu->NoConsent->set_is_on(false);  // turned off on its own: the consent stays
    EXPECT_TRUE(AdMob::AdConsent());
}

TEST_F(SettingsTest, AMissingControlLogsAndTheRestOfThePanelStillWorks) {
    AgeData::IsUnderage = true;
    AdMob::SetAdConsent(false);
    with_withdraw = false;
    load();
    open();
    EXPECT_TRUE(rt::log_contains("reference 'WithdrawConsent' is not set"));
    EXPECT_TRUE(menu->NoConsent->is_on());
    EXPECT_FALSE(menu->PrivacySettings->interactable());
    menu->object().hide();
    // The panel is hidden, not destroyed: find passes over hidden objects, which is why it returns
    // null here.
    EXPECT_FALSE(world.engine.find("ConsentPanel")) << "closing hides the panels that went with it";
}
