// The advertising service and the age gate of the title scene.
#include "scenes/AgeGateObjects.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/ArtPaths.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
constexpr rt::Color kShade{0.16f, 0.08f, 0.2f, 0.55f};  // dims the title behind a panel
constexpr rt::Color kInk{0.36f, 0.16f, 0.42f, 1};

// A full-screen layer that takes every tap, so nothing under the panel can be pressed.
rt::Object& modal(rt::Object& parent, const std::string& name) {
    // Built with shown off, so a panel covers nothing until its layer is shown.
    return kit::image(parent, {.name = name, .fill = true, .shown = false, .raycast = true, .color = kShade}).object();
}

ui::Label& label(rt::Object& parent, const std::string& name, const std::string& text, kit::Box box, float size) {
    rt::Object& o = parent.add_child(name);
    kit::place(o, box);
    auto& l = o.add<ui::Label>(text);
    l.set_size(size);
    l.set_color(kInk);
    return l;
}

ui::Dropdown& date_list(rt::Object& panel, const std::string& name, const std::string& placeholder, float y) {
    rt::Object& o = panel.add_child(name);
    // Only y differs between the lists. At 360, 510 and 660 with height 110 they leave gaps of 40,
    // and the last ends at 770, above the buttons at 850. The 640 width leaves 150 on both sides
    // of the 940 panel.
    kit::place(o, {150, y, 640, 110});
    auto& list = o.add<ui::Dropdown>();
    list.add_option(placeholder);  // row 0: this part of the date is not chosen
    list.visible_rows = 7;
    return list;
}
}  // namespace

AdMob* advertising_service(rt::Scene& scene) {
    // Leaves before the root is added, so without an SDK the scene gets no "AdMob" object at all.
    if (!AdMob::HasSdk()) return nullptr;
    rt::Object& root = scene.add_root("AdMob");
    auto& service = root.add<AdMob>();
    auto& banner = root.add<AdBanner>();
    auto& interstitial = root.add<AdInterstitial>();
    // The service and both controllers sit on the same root object, so the pointers handed over
    // here refer to its neighbours.
    service.appID = device::ad_app_id();
    service.banner = &banner;
    service.interstital = &interstitial;
    banner.adUnitId = device::ad_banner_unit();
    banner.blackTex = scene.engine().resources().sprite(art::kBlack);
    interstitial.adUnitId = device::ad_interstitial_unit();
    return &service;
}

AgeData& age_gate(rt::Scene& scene, AdMob* service) {
    rt::Object& gate = scene.add_root("AgeGate");
    kit::fill(gate);
    auto& age = gate.add<AgeData>();
    // May be null: advertising_service returns nullptr without an SDK, and that result can be
    // passed straight in.
    age.adMobManager = service;
    age.buttonSFX = std::string(art::kAgeGateButton);

    rt::Object& ask = modal(gate, "AgePanel");
    // Centred across the 1080 canvas: 70 + 940 + 70.
    kit::image(ask, {.name = "Panel", .sprite = std::string(art::kPanelAgeGate), .box = {70, 380, 940, 1100}});
    // Looked up by the name given just above and dereferenced unchecked, so the two names must
    // stay the same. Everything placed in the panel uses the panel's own pixels.
    rt::Object& panel = *ask.child("Panel");
    label(panel, "Title", "Your birthday", {40, 20, 860, 110}, 64).bold = true;
    label(panel, "Question", "Please choose the year, the month and the day you were born.", {80, 180, 780, 150}, 44);
    age.yearDropdown = &date_list(panel, "YearDropdown", "Year", 360);
    age.monthDropdown = &date_list(panel, "MonthDropdown", "Month", 510);
    age.dayDropdown = &date_list(panel, "DayDropdown", "Day", 660);
    // The question's buttons sound their own chime: no click, and no press counted for the adverts.
    ui::Button& ok =
        kit::button(panel, {.name = "AgeOK", .sprite = std::string(art::kBtnOk), .box = {560, 850, 180, 180}, .click = false});
    // Cancel spans 200 to 380 and OK 560 to 740, which leaves 200 outside each of them in the 940
    // panel.
    ui::Button& cancel = kit::button(
        panel, {.name = "AgeCancel", .sprite = std::string(art::kBtnCancel), .box = {200, 850, 180, 180}, .click = false});
    // The handlers capture the component by reference and run long after this function returns, so
    // they rely on the gate object outliving its buttons.
    ok.on_click.add([&age] { age.PlayButtonSFX(); });
    ok.on_click.add([&age] { age.OnPressOk(); });
    cancel.on_click.add([&age] { age.PlayButtonSFX(); });
    cancel.on_click.add([&age] { age.OnPressCancel(); });
    age.agePanel = &ask;

    rt::Object& incorrect = modal(gate, "IncorrectPanel");
    kit::image(incorrect, {.name = "Panel", .sprite = std::string(art::kPanelIncomplete), .box = {130, 700, 820, 480}});
    rt::Object& box = *incorrect.child("Panel");
    label(box, "Title", "Your birthday", {40, 10, 740, 100}, 56).bold = true;
    // Starts empty; the component keeps the pointer so that the message can be set when it is
    // needed.
    age.incorrectText = &label(box, "IncorrectText", "", {60, 140, 700, 140}, 50);
    ui::Button& back = kit::button(
        box, {.name = "IncorrectBack", .sprite = std::string(art::kBtnOk), .box = {320, 290, 180, 180}, .click = false});
    back.on_click.add([&age] { age.PlayButtonSFX(); });
    // The captured references name the two scene objects, not locals, so they still hold after the
    // return. Going back only swaps the layers: this handler does not touch the date lists, so it
    // discards none of the choices made.
    back.on_click.add([&ask, &incorrect] {
        incorrect.hide();
        ask.show();
    });
    age.incorrectPanel = &incorrect;
    return age;
}

}  // namespace scenes
