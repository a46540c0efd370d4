#pragma once
// The desktop's advertising network. It serves the test adverts of the resources after a short
// load time counted in frame time, or fails every load with the network's no-fill or offline
// message. The banner is the labelled test banner, placed where its size and position put it; the
// interstitial covers the whole screen, takes every tap and the back key, and closes with its
// button "AdClose" (usable at once).
//
// Each SDK call can be written to a request log, one JSON object a line, in the order of the calls:
//   {"t":1.25,"call":"request","format":"banner","unit":"...","child_directed":true,
//    "extras":{"max_ad_content_rating":"G","npa":"1"}}
// "t" is the engine's frame time in seconds; the calls are "initialize" (with "app_id"),
// "request", "show", "hide", "destroy" and "close" (the player closed an interstitial).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/adsdk/AdSdk.h"

namespace rt {
class Engine;
}

namespace adsdk {

enum class Fill { Fill, NoFill, Offline };
// "fill", "nofill" or "offline"; nullopt for anything else.
std::optional<Fill> parse_fill(std::string_view text);

inline constexpr const char* kNoFillMessage = "No fill";
inline constexpr const char* kOfflineMessage = "Network error: the device is offline";

struct NetworkOptions {
    Fill fill = Fill::Fill;
    double load_seconds = 0.5;           // frame time a load takes before it answers; default 0.5
    // Replaced at start; empty for none. Only a regular file is written (never through a link, never
    // a FIFO); otherwise the lines go to standard error.
    std::filesystem::path request_log;
    std::string banner_sprite = "Sprites/Ads/TestBanner";              // the resources' test banner
    std::string interstitial_sprite = "Sprites/Ads/TestInterstitial";  // and full-screen test advert
    // Where the advert's picture shows its close button: canvas units from the top-left, y down.
    float close_x = 920, close_y = 40, close_size = 120;
};

class SimulatedNetwork : public Sdk {
public:
    SimulatedNetwork(rt::Engine& engine, NetworkOptions options);
    ~SimulatedNetwork() override;
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    void initialize(const std::string& app_id) override;
    std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) override;

    // How the loads from now on are answered.
    void set_fill(Fill fill);
    // An interstitial covers the screen now.
    bool interstitial_on_screen() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace adsdk
