#pragma once
// Resource paths of the screens' own art (everything that is not a doll layer, an item icon or a
// tab: those are in doll/ResourcePaths.h and doll/DollRig.h). Paths carry no extension: sprites are
// .png, sounds .wav, texts .txt, fonts .ttf. Sizes are in reference pixels (1080 x 1920 canvas),
// drawn 1:1.

#include <array>
#include <string_view>

namespace art {

// Common sizes.
inline constexpr int kButtonSize = 180;      // every round button except Play
inline constexpr int kPlayButtonSize = 260;  // the big Play button of the cover
inline constexpr int kIconSize = 200;        // item icons (item on its own card), and the empty card
inline constexpr int kHighlightSize = 240;   // highlight ring of the chosen item, centred on its icon
inline constexpr int kTabWidth = 170, kTabHeight = 150;  // category tabs (paths::tabs), on and off alike

// Scene backgrounds, 1080 x 1920 each, opaque.
inline constexpr std::string_view kBgCover = "Sprites/UI/Backgrounds/Cover";
inline constexpr std::string_view kBgLevels = "Sprites/UI/Backgrounds/LS";
inline constexpr std::string_view kBgMakeup = "Sprites/UI/Backgrounds/Makeup";
inline constexpr std::string_view kBgMakeup2 = "Sprites/UI/Backgrounds/Makeup2";
inline constexpr std::string_view kBgDressup = "Sprites/UI/Backgrounds/Dressup";
inline constexpr std::string_view kBgCutie = "Sprites/UI/Backgrounds/Cutie";

inline constexpr std::string_view kLogo = "Sprites/UI/Logo";  // 900 x 420, "Doll Makeover" title

// Round buttons with a white pictogram: 180 x 180 (Play 260 x 260). The pictogram and a dark rim keep
// them readable when the runtime dims an unusable button.
inline constexpr std::string_view kBtnPlay = "Sprites/UI/Buttons/Play";
inline constexpr std::string_view kBtnNext = "Sprites/UI/Buttons/Next";
inline constexpr std::string_view kBtnBack = "Sprites/UI/Buttons/Back";
inline constexpr std::string_view kBtnHome = "Sprites/UI/Buttons/Home";
inline constexpr std::string_view kBtnSettings = "Sprites/UI/Buttons/Settings";
inline constexpr std::string_view kBtnAlbum = "Sprites/UI/Buttons/Album";
inline constexpr std::string_view kBtnCamera = "Sprites/UI/Buttons/Camera";
inline constexpr std::string_view kBtnDelete = "Sprites/UI/Buttons/Delete";
inline constexpr std::string_view kBtnArrowLeft = "Sprites/UI/Buttons/ArrowLeft";
inline constexpr std::string_view kBtnArrowRight = "Sprites/UI/Buttons/ArrowRight";
inline constexpr std::string_view kBtnArrowUp = "Sprites/UI/Buttons/ArrowUp";
inline constexpr std::string_view kBtnArrowDown = "Sprites/UI/Buttons/ArrowDown";
inline constexpr std::string_view kBtnClose = "Sprites/UI/Buttons/Close";
inline constexpr std::string_view kBtnYes = "Sprites/UI/Buttons/Yes";
inline constexpr std::string_view kBtnNo = "Sprites/UI/Buttons/No";
inline constexpr std::string_view kBtnOk = "Sprites/UI/Buttons/Ok";          // the word "OK"
inline constexpr std::string_view kBtnCancel = "Sprites/UI/Buttons/Cancel";  // the word "Cancel"
inline constexpr std::string_view kBtnFinish = "Sprites/UI/Buttons/Finish";  // checkmark on a rosette
inline constexpr std::string_view kBtnWand = "Sprites/UI/Buttons/Wand";      // a magic wand with its star

// Level-select cards, 300 x 380: 1 face, 2 makeup, 3 dress-up, 4 box, 5 "My Dolls" album.
inline constexpr std::string_view kLevelCard1 = "Sprites/UI/Levels/Level1";
inline constexpr std::string_view kLevelCard2 = "Sprites/UI/Levels/Level2";
inline constexpr std::string_view kLevelCard3 = "Sprites/UI/Levels/Level3";
inline constexpr std::string_view kLevelCard4 = "Sprites/UI/Levels/Level4";
inline constexpr std::string_view kLevelCard5 = "Sprites/UI/Levels/Level5";
inline constexpr std::string_view kLevelLocked = "Sprites/UI/Levels/Locked";  // 300 x 380 overlay, padlock
// The three stars of a level card, 72 x 72: empty until the level is done, then filled. Cards 1 to 4
// leave their places free: star k (0, 1, 2) is centred at (kCardStarX + k * kCardStarStep, kCardStarY)
// in the card's own pixels.
inline constexpr std::string_view kStarOff = "Sprites/UI/Levels/StarOff";
inline constexpr std::string_view kStarOn = "Sprites/UI/Levels/StarOn";
inline constexpr int kStarSize = 72;
inline constexpr int kCardStarX = 74, kCardStarStep = 76, kCardStarY = 323;
inline constexpr std::string_view kPointingHand = "Sprites/UI/PointingHand";  // 160 x 180, fingertip at (56, 6)
// The same hand pointing down, for a target with no room below it: 160 x 180, fingertip at (56, 174).
inline constexpr std::string_view kPointingHandDown = "Sprites/UI/PointingHandDown";
inline constexpr int kHandWidth = 160, kHandHeight = 180, kHandTipX = 56, kHandTipUpY = 6, kHandTipDownY = 174;

inline constexpr std::string_view kCurtain = "Sprites/UI/Curtain";  // 1080 x 1920 transition curtain

// Panels with blank space for their texts and controls. Below a title band its scallops hang down
// kPanelScallop more (panel pixels).
inline constexpr int kPanelScallop = 18;
inline constexpr std::string_view kPanelSettings = "Sprites/UI/Panels/Settings";      // 920 x 1400, title band 0..150
inline constexpr std::string_view kPanelExit = "Sprites/UI/Panels/Exit";              // 860 x 640, title band 0..130
inline constexpr std::string_view kPanelRate = "Sprites/UI/Panels/Rate";              // 860 x 720, five stars at y 150..270
inline constexpr std::string_view kPanelAgeGate = "Sprites/UI/Panels/AgeGate";        // 940 x 1100, title band 0..150
inline constexpr std::string_view kPanelIncomplete = "Sprites/UI/Panels/Incomplete";  // 820 x 480, title band 0..120
inline constexpr std::string_view kPanelAlbum = "Sprites/UI/Panels/Album";            // 860 x 1500 glossy frame for the
                                                                                      // 760 x 1400 portrait at (50, 50)

// Controls.
inline constexpr std::string_view kSliderTrack = "Sprites/UI/Controls/SliderTrack";      // 560 x 44
inline constexpr std::string_view kSliderFill = "Sprites/UI/Controls/SliderFill";        // 560 x 44
inline constexpr std::string_view kSliderHandle = "Sprites/UI/Controls/SliderHandle";    // 84 x 84
inline constexpr std::string_view kToggleOff = "Sprites/UI/Controls/ToggleOff";          // 150 x 84
inline constexpr std::string_view kToggleOn = "Sprites/UI/Controls/ToggleOn";            // 150 x 84
inline constexpr std::string_view kDropdownBox = "Sprites/UI/Controls/DropdownBox";      // 640 x 110
inline constexpr std::string_view kDropdownArrow = "Sprites/UI/Controls/DropdownArrow";  // 64 x 64
inline constexpr std::string_view kDropdownRow = "Sprites/UI/Controls/DropdownRow";      // 640 x 96
inline constexpr std::string_view kItemStrip = "Sprites/UI/ItemStrip";          // 1080 x 300 backdrop behind the item buttons
inline constexpr std::string_view kTabStrip = "Sprites/UI/TabStrip";            // 1080 x 180 backdrop behind the tabs
inline constexpr std::string_view kItemCard = "Sprites/UI/ItemCard";            // 200 x 200 empty item card
inline constexpr std::string_view kItemHighlight = "Sprites/UI/ItemHighlight";  // 240 x 240 ring around a chosen icon

inline constexpr std::string_view kSparkle = "Sprites/UI/Sparkle";  // 64 x 64 soft star particle, white (tint it)
inline constexpr std::string_view kBlack = "Sprites/UI/Black";      // 4 x 4 opaque black, the banner backdrop

// Test adverts of the simulated ad network.
inline constexpr std::string_view kTestBanner = "Sprites/Ads/TestBanner";              // 1080 x 170 "Test advert"
inline constexpr std::string_view kTestInterstitial = "Sprites/Ads/TestInterstitial";  // 1080 x 1920; its close
                                                                                      // button is drawn at (920, 40, 120, 120)
// Default hair of the face close-up for a doll without a hairstyle (the close-up loads none for 0).
inline constexpr std::string_view kCloseupDefaultHair = "Sprites/ElementeMakeup/L2_coafura0";  // close-up hair layer size

// Sounds (.wav, 16-bit PCM, 44100 Hz).
inline constexpr std::string_view kClick = "Audio/click";                // soft click, mono, 0.09 s
inline constexpr std::string_view kAgeGateButton = "Audio/agegate_button";  // two-note chime, mono, 0.25 s
inline constexpr std::string_view kMusic = "Audio/music";                // stereo loop, 16 bars at 125 bpm = 30.72 s,
                                                                          // exactly 1354752 frames, loops seamlessly
inline constexpr std::string_view kShutter = "Audio/shutter";            // camera shutter after a photo, mono, 0.3 s
inline constexpr std::string_view kLockedTap = "Audio/locked";            // soft low "bonk" for a locked card, mono, 0.2 s
inline constexpr std::string_view kWandSound = "Audio/wand";              // the magic wand's twinkle, mono, 0.6 s
// Fonts (.ttf) and their licence (.txt).
inline constexpr std::string_view kFontRegular = "Fonts/Andika-Regular";
inline constexpr std::string_view kFontBold = "Fonts/Andika-Bold";
inline constexpr std::string_view kFontLicence = "Fonts/OFL";

// Every sprite above, for preloading and for the resource tests.
inline constexpr std::array kAllSprites = {
    kBgCover,       kBgLevels,      kBgMakeup,        kBgMakeup2,      kBgDressup,     kBgCutie,
    kLogo,          kBtnPlay,       kBtnNext,         kBtnBack,        kBtnHome,       kBtnSettings,
    kBtnAlbum,      kBtnCamera,     kBtnDelete,       kBtnArrowLeft,   kBtnArrowRight, kBtnArrowUp,
    kBtnArrowDown,  kBtnClose,      kBtnYes,          kBtnNo,          kBtnOk,         kBtnCancel,
    kBtnFinish,     kBtnWand,       kLevelCard1,    kLevelCard2,      kLevelCard3,     kLevelCard4,    kLevelCard5,
    kLevelLocked,   kPointingHand,  kPointingHandDown, kCurtain,         kPanelSettings,  kPanelExit,     kPanelRate,
    kPanelAgeGate,  kPanelIncomplete, kPanelAlbum,    kSliderTrack,    kSliderFill,    kSliderHandle,
    kToggleOff,     kToggleOn,      kDropdownBox,     kDropdownArrow,  kDropdownRow,   kItemStrip,
    kTabStrip,      kItemCard,      kItemHighlight,   kSparkle,        kBlack,         kTestBanner,
    kTestInterstitial, kCloseupDefaultHair, kStarOff,      kStarOn,
};
inline constexpr std::array kAllSounds = {kClick, kAgeGateButton, kMusic, kShutter, kLockedTap, kWandSound};

}  // namespace art
