// The shell's objects: the manager with the music, and the panels drawn over the scene.
#include "scenes/ShellPanels.h"

#include <array>
#include <cmath>

#include "ads/AdMob.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleEffect.h"
#include "platform/media/Shapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/FitTextHeight.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "shell/AnimationBlink.h"
#include "shell/CloseApp.h"
#include "shell/GeneralManager.h"
#include "shell/GoToLink.h"
#include "shell/Message.h"
#include "shell/ParentGate.h"
#include "shell/SettingsMenu.h"
#include "shell/TMPHyperlink.h"
#include "shell/Tranzition.h"
#include "shell/VersionUpdate.h"
#include "shell/WellDoneCheck.h"

namespace scenes {
namespace {

// Every control below is at least 130 canvas units high: well above 48 dp on a phone.
constexpr float kControl = 140;
// Colours of words and of what carries them: ink on the panels' white, white words on violet,
// rose and green (each at least 4.5:1 or, for the bold words of the buttons, 3:1).
constexpr rt::Color kInk{0.33f, 0.2f, 0.4f, 1};
constexpr rt::Color kSoftInk{0.42f, 0.32f, 0.48f, 1};  // the small print
constexpr rt::Color kPink{0.96f, 0.45f, 0.66f, 1};     // the sliders' fill
constexpr rt::Color kRose{0.78f, 0.21f, 0.44f, 1};
constexpr rt::Color kViolet{0.56f, 0.36f, 0.86f, 1};
constexpr rt::Color kGreen{0.18f, 0.56f, 0.31f, 1};

struct LabelDef {
    std::string name;
    std::string text;
    kit::Box box;
    float size = 50;
    rt::Color color = kInk;
    bool bold = false;
    ui::HAlign align = ui::HAlign::Center;
};
ui::Label& label(rt::Object& parent, const LabelDef& def) {
    rt::Object& o = kit::group(parent, def.name, def.box);
    auto& l = o.add<ui::Label>(def.text);
    l.set_size(def.size);
    l.set_color(def.color);
    l.bold = def.bold;
    l.align = def.align;
    return l;
}

// A full-screen object whose dim backdrop takes every tap meant for the scene below.
rt::Object& overlay(rt::Object& parent, const std::string& name) {
    rt::Object& o = parent.add_child(name);
    kit::fill(o);
    auto& dim = o.add<ui::Image>();
    dim.fill = true;
    dim.set_color(kDim);
    o.hide();
    return o;
}

// A panel sprite with its title in the band at the top.
rt::Object& panel(rt::Object& parent, const std::string& name, std::string_view sprite, kit::Box box,
                  const std::string& title, float band = 130) {
    rt::Object& p = kit::image(parent, {.name = name, .sprite = std::string(sprite), .box = box, .raycast = true}).object();
    label(p, {.name = "Title", .text = title, .box = {40, 10, box.w - 230, band - 20}, .size = 66,
              .color = {1, 1, 1, 1}, .bold = true, .align = ui::HAlign::Left});
    return p;
}

// A close button in the top-right corner of a panel's band.
ui::Button& corner_close(rt::Object& panel, const std::string& name, float panel_w, std::string_view sprite = art::kBtnClose) {
    return kit::button(panel, {.name = name, .sprite = std::string(sprite), .box = {panel_w - 165, 0, 150, 150}});
}

// A rounded button with a word on it.
ui::Button& text_button(rt::Object& parent, const std::string& name, const std::string& text, kit::Box box,
                        rt::Color color = kViolet) {
    ui::Button& b = kit::button(parent, {.name = name, .box = box});
    auto* img = b.object().get<ui::Image>();
    img->set_sprite(media::rounded_rect_sprite(int(box.w), int(box.h), int(box.h / 2)));
    img->set_color(color);
    label(b.object(), {.name = "Text", .text = text, .box = {20, 0, box.w - 40, box.h}, .size = 54,
                       .color = {1, 1, 1, 1}, .bold = true});
    return b;
}

ui::Slider& volume_slider(rt::Object& parent, const std::string& name, kit::Box box) {
    rt::Object& o = kit::group(parent, name, box);
    auto& s = o.add<ui::Slider>();
    s.knob_sprite = o.engine()->resources().sprite(art::kSliderHandle);
    s.fill_color = kPink;
    return s;
}

// A toggle row: the switch at the left, its words beside it; a tap anywhere on the row flips it.
ui::Toggle& toggle_row(rt::Object& parent, const std::string& name, const std::string& text, kit::Box box,
                       ui::ToggleGroup& group) {
    rt::Object& row = kit::group(parent, name, box);
    auto& t = row.add<ui::Toggle>();
    kit::clicks(row);  // a toggle clicks as a button does
    float sw = 210, sh = sw * 84 / 150;
    kit::image(row, {.name = "Off", .sprite = std::string(art::kToggleOff), .box = {0, (box.h - sh) / 2, sw, sh}});
    t.graphic = &kit::image(row, {.name = "On", .sprite = std::string(art::kToggleOn), .box = {0, (box.h - sh) / 2, sw, sh}});
    label(row, {.name = "Text", .text = text, .box = {sw + 30, 0, box.w - sw - 30, box.h}, .size = 50,
                .align = ui::HAlign::Left});
    t.set_group(&group);
    return t;
}

void manager(rt::Scene& scene) {
    rt::Object& o = scene.add_root("GeneralManager");
    o.add<GeneralManager>().activeteAds = AdMob::HasSdk();
    auto& music = o.add<media::AudioSource>(std::string(art::kMusic));
    music.loop = true;
}

ParentGate& parent_gate(rt::Object& layer) {
    rt::Object& o = overlay(layer, "ParentGate");
    auto& gate = o.add<ParentGate>();
    const float w = 920, h = 1300;
    rt::Object& p = panel(o, "GatePanel", art::kPanelSettings, {80, 310, w, h}, "For grown-ups", 150);
    gate.Question = &label(p, {.name = "Question", .box = {60, 180, w - 120, 190}, .size = 62, .bold = true});
    rt::Object& shown = kit::image(p, {.name = "AnswerBox", .box = {300, 390, 320, 130}, .color = {1, 1, 1, 1}}).object();
    shown.get<ui::Image>()->set_sprite(media::rounded_rect_sprite(320, 130, 40));
    gate.Answer = &label(shown, {.name = "Answer", .text = "?", .box = {0, 0, 320, 130}, .size = 76, .color = kRose, .bold = true});
    // 1 2 3 / 4 5 6 / 7 8 9 / erase 0 OK
    const float key_w = 200, key_h = 150, gap = 24, x0 = (w - 3 * key_w - 2 * gap) / 2, y0 = 560;
    auto at = [&](int row, int col) { return kit::Box{x0 + col * (key_w + gap), y0 + row * (key_h + gap), key_w, key_h}; };
    auto key = [&gate](ui::Button& b) { gate.Keys.emplace_back("Keys").set(&b); };
    for (int d = 0; d <= 9; ++d) {
        int row = d == 0 ? 3 : (d - 1) / 3, col = d == 0 ? 1 : (d - 1) % 3;
        ui::Button& digit = text_button(p, "Key" + std::to_string(d), std::to_string(d), at(row, col), kRose);
        digit.on_click.add([&gate, d] { gate.Press(d); });
        key(digit);
    }
    ui::Button& erase = text_button(p, "KeyErase", "<", at(3, 0), kViolet);
    erase.on_click.add([&gate] { gate.Erase(); });
    key(erase);
    ui::Button& ok = text_button(p, "KeyOk", "OK", at(3, 2), kGreen);
    ok.on_click.add([&gate] { gate.Submit(); });
    key(ok);
    corner_close(p, "GateCancel", w, art::kBtnCancel).on_click.add([&gate] { gate.Cancel(); });
    return gate;
}

void exit_dialog(rt::Object& layer, const std::string& menu_holder) {
    rt::Object& holder = layer.add_child(menu_holder);
    kit::fill(holder);
    rt::Object& menu = holder.add_child("MenuClose");
    kit::fill(menu);
    rt::Object& dialog = overlay(menu, "ExitDialog");  // the first child: the back key shows it
    const float w = 860, h = 640;
    rt::Object& p = panel(dialog, "ExitPanel", art::kPanelExit, {110, 640, w, h}, "Leave the game?");
    label(p, {.name = "Text", .text = "Do you want to stop playing?", .box = {60, 170, w - 120, 190}, .size = 56});
    auto& close = dialog.add<CloseApp>();
    close.Yes = &kit::button(p, {.name = "Yes", .sprite = std::string(art::kBtnYes), .box = {170, 400, 180, 180}}).object();
    close.No = &kit::button(p, {.name = "No", .sprite = std::string(art::kBtnNo), .box = {510, 400, 180, 180}}).object();
}

void rate_dialog(rt::Object& layer, ParentGate& gate) {
    rt::Object& rate = overlay(layer, "Rate");
    const float w = 860, h = 720;
    rt::Object& p = panel(rate, "RatePanel", art::kPanelRate, {110, 600, w, h}, "Rate us");  // the first child
    label(p, {.name = "Text", .text = "Do you like the game? Give it five stars in the store!",
              .box = {60, 285, w - 120, 170}, .size = 52});
    corner_close(p, "ButtonClose", w).on_click.add([&rate] { rate.hide(); });
    auto& dialog = rate.add<CloseApp>();
    dialog.RateApp = true;
    dialog.CloseAppA = false;
    ui::Button& yes = kit::button(p, {.name = "Yes", .sprite = std::string(art::kBtnYes), .box = {170, 490, 180, 180}});
    auto& link = yes.object().add<GoToLink>();
    link.Select = Links::Rating;
    link.Gate = &gate;
    dialog.Yes = &yes.object();
    dialog.No = &kit::button(p, {.name = "No", .sprite = std::string(art::kBtnNo), .box = {510, 490, 180, 180}}).object();
}

void settings_panels(rt::Object& layer, ParentGate& gate, rt::Object& rate) {
    rt::Object& settings = overlay(layer, "Settings");
    auto& menu = settings.add<SettingsMenu>();
    const float w = 920;

    rt::Object& main = panel(settings, "Settings Panel", art::kPanelSettings, {80, 260, w, 1400}, "Settings", 150);
    corner_close(main, "Close", w).on_click.add([&settings] { settings.hide(); });
    label(main, {.name = "MusicLabel", .text = "Music", .box = {80, 185, 760, 80}, .size = 56, .bold = true,
                 .align = ui::HAlign::Left});
    menu.MusicSlider = &volume_slider(main, "MusicSlider", {80, 270, 760, kControl});
    label(main, {.name = "SoundLabel", .text = "Sounds", .box = {80, 440, 760, 80}, .size = 56, .bold = true,
                 .align = ui::HAlign::Left});
    menu.SoundSlider = &volume_slider(main, "SoundSlider", {80, 525, 760, kControl});
    ui::Button& privacy = text_button(main, "PrivacySettings", "Privacy settings", {110, 730, 700, kControl});
    ui::Button& policy = text_button(main, "BtnPolicy", "Privacy policy", {110, 900, 700, kControl});
    ui::Button& rate_button = text_button(main, "BtnRate", "Rate the game", {110, 1070, 700, kControl}, kRose);
    label(main, {.name = "Version", .box = {0, 1270, w, 80}, .size = 40, .color = kSoftInk})
        .object().add<VersionUpdate>();
    menu.PrivacySettings = &privacy;
    rate_button.on_click.add([&settings, &rate] {
        settings.hide();  // the rate dialog stands alone, so the back key closes it
        rate.show();
    });

    // Consent: two exclusive toggles and the way to withdraw.
    rt::Object& consent = overlay(layer, "ConsentPanel");
    rt::Object& cp = panel(consent, "Panel", art::kPanelSettings, {80, 410, w, 1060}, "Adverts", 150);
    corner_close(cp, "ConsentClose", w).on_click.add([&consent] { consent.hide(); });
    label(cp, {.name = "Text", .text = "May the adverts be chosen for you? You can change this at any time.",
               .box = {70, 180, 780, 250}, .size = 50});
    menu.ConsentPanel = &consent;
    auto& group = cp.add<ui::ToggleGroup>();
    menu.YesConsent = &toggle_row(cp, "YesConsent", "Yes, chosen for me", {70, 470, 780, kControl}, group);
    menu.NoConsent = &toggle_row(cp, "NoConsent", "No, the same for all", {70, 640, 780, kControl}, group);
    ui::Button& withdraw = text_button(cp, "WithdrawConsent", "Withdraw consent", {110, 860, 700, kControl}, kRose);
    menu.WithdrawConsent = &withdraw;
    privacy.on_click.add([&consent] { consent.show(); });

    rt::Object& withdrawal = overlay(layer, "WithdrawPanel");
    rt::Object& wp = panel(withdrawal, "Panel", art::kPanelExit, {110, 640, 860, 640}, "Withdraw consent?");
    label(wp, {.name = "Text", .text = "From the next advert on, adverts are no longer chosen for you.",
               .box = {60, 160, 740, 220}, .size = 50});
    ui::Button& yes = kit::button(wp, {.name = "YesWithdrawConsent", .sprite = std::string(art::kBtnYes), .box = {170, 400, 180, 180}});
    yes.on_click.add([&withdrawal] { withdrawal.hide(); });
    menu.YesWithdrawConsent = &yes;
    kit::button(wp, {.name = "WithdrawBack", .sprite = std::string(art::kBtnNo), .box = {510, 400, 180, 180}})
        .on_click.add([&withdrawal] { withdrawal.hide(); });
    withdraw.on_click.add([&withdrawal] { withdrawal.show(); });

    // The policy, long enough to scroll; its link asks a grown-up first.
    // The panel ends above the banner; the text scrolls in the white below the title band's scallops,
    // so no line shows between them.
    rt::Object& policy_panel = overlay(layer, "PolicyPanel");
    const float policy_h = rt::kCanvasHeight - kBannerBand - 10 - 150, stretch = policy_h / 1400;
    rt::Object& pp = panel(policy_panel, "Panel", art::kPanelSettings, {80, 150, w, policy_h}, "Privacy policy", 150);
    corner_close(pp, "PolicyClose", w).on_click.add([&policy_panel] { policy_panel.hide(); });
    const float text_top = std::ceil((150 + art::kPanelScallop) * stretch) + 6;
    rt::Object& view = kit::group(pp, "PolicyView", {50, text_top, w - 100, policy_h - text_top - 46 * stretch});
    view.add<ui::ScrollView>();
    rt::Object& text = kit::group(view, "PrivacyPolicy", {10, 0, w - 120, policy_h - text_top});
    auto& rich = text.add<ui::RichText>();
    rich.set_size(40);
    rich.line_spacing = 1.1f;
    text.add<ui::FitTextHeight>();
    text.add<TMPHyperlink>().Gate = &gate;
    menu.privacyPolicy = &rich;
    policy.on_click.add([&policy_panel] { policy_panel.show(); });

    // The gate is not part of the settings either: it goes when they close.
    for (rt::Object* o : {&consent, &withdrawal, &policy_panel, &gate.object()}) menu.nonSettingsPanels.emplace_back("nonSettingsPanels").set(o);
}

void well_done(rt::Object& layer) {
    rt::Object& message = kit::group(layer, "WellDone", {140, 700, 800, 360}, false);
    auto& banner = message.add<ui::Image>();
    banner.set_sprite(media::rounded_rect_sprite(800, 360, 90));
    banner.set_color({1, 1, 1, 0.94f});
    banner.raycast_target = false;  // a cheer, not a wall: the cards below stay tappable
    label(message, {.name = "Text", .text = "Well done!", .box = {0, 40, 800, 200}, .size = 120, .color = kRose, .bold = true});
    label(message, {.name = "Filed", .text = "Your doll is in the album.", .box = {0, 230, 800, 90}, .size = 50});
    auto& sparkles = kit::group(message, "Sparkles", {100, 0, 600, 360}).add<media::ParticleEffect>();
    sparkles.play_on_create = true;
    sparkles.duration = 3.0f;  // as long as the message stays
    sparkles.rate = 30;
    sparkles.burst = 24;
    sparkles.speed = 420;
    auto& shown = message.add<Message>();  // three seconds, then the glow fades it out
    rt::Object& glow = kit::image(layer, {.name = "WellDoneGlow", .sprite = std::string(art::kSparkle),
                                          .box = {290, 630, 500, 500}, .shown = false}).object();
    glow.add<Message>().Fade = true;
    shown.Next = &glow;
    layer.add_child("WellDoneCheck").add<WellDoneCheck>().WellDone = &message;
}

}  // namespace

SettingsMenu* shell(rt::Scene& scene, const ShellDef& def) {
    manager(scene);
    if (!def.panels && def.exit_menu.empty() && !def.level_select) return nullptr;

    // The shell's layer is a canvas of its own over the scene's; the back key finds its objects
    // under "Canvas" as it does the scene's.
    rt::Object& layer = kit::canvas(scene);
    if (def.level_select) {
        for (const auto& root : scene.roots())
            for (int i = 1; i <= 4; ++i)
                if (rt::Object* hand = root->child("Hand" + std::to_string(i))) hand->add<AnimationBlink>();
        well_done(layer);
    }
    ui::Button* settings_button = def.panels ? &corner_button(layer, "BtnSettings", art::kBtnSettings, true) : nullptr;
    if (!def.exit_menu.empty()) exit_dialog(layer, def.exit_menu);
    if (!def.panels) return nullptr;
    // Drawn in this order: the settings and the panels they open, the rate dialog, the gate over all.
    // The gate is made first, as the others link to it.
    rt::Object& settings_slot = layer.add_child("SettingsSlot");
    kit::fill(settings_slot);
    rt::Object& rate_slot = layer.add_child("RateSlot");
    kit::fill(rate_slot);
    ParentGate& gate = parent_gate(layer);
    rate_dialog(rate_slot, gate);
    settings_panels(settings_slot, gate, *rate_slot.child("Rate"));
    rt::Object* settings = settings_slot.child("Settings");
    settings_button->on_click.add([settings] { settings->show(); });
    return settings->get<SettingsMenu>();
}

}  // namespace scenes
