// Scene 0, "Cover": the title and a big play button.
#include "ads/AgeData.h"
#include "platform/media/Animator.h"
#include "platform/ui/Button.h"
#include "scenes/AgeGateObjects.h"
#include "scenes/ArtPaths.h"
#include "scenes/Common.h"
#include "scenes/Scenes.h"
#include "scenes/ShellPanels.h"
#include "shared/SceneNumbers.h"
#include "shell/SettingsMenu.h"
#include "shell/Tranzition.h"

namespace scenes {

void build_cover(rt::Scene& scene) {
    rt::Object& canvas = kit::canvas(scene);
    background(canvas, art::kBgCover);
    kit::image(canvas, {.name = "Logo", .sprite = std::string(art::kLogo), .box = {90, 260, 900, 420}});
    ui::Button& start = kit::button(canvas, {.name = "BtnStart", .sprite = std::string(art::kBtnPlay),
                                             .box = {410, 1160, 260, 260}});
    // A slow breath of the play button invites the first tap.
    kit::pivot_at_centre(start.object());
    auto& pulse = start.object().add<media::Animator>();
    pulse.add_state("pulse", {{.time = 0}, {.time = 0.8f, .scale = 1.08f}, {.time = 1.6f}}, true);
    pulse.play("pulse");
    Tranzition& flow = curtain(canvas, "Curtain", false);
    start.on_click.add([&flow] { flow.LoadNextScene(scene_list::kLevelSelect); });
    SettingsMenu* settings = shell(scene, {.panels = true, .exit_menu = "Background"});
    AgeData& age = age_gate(scene, advertising_service(scene));  // last: over everything of the title
    // A grown-up who just answered the age question is asked for consent at once.
    if (settings) age.AskConsent = [settings] { settings->AskConsent(); };
}

}  // namespace scenes
