#pragma once
// The advertising SDK: initialisation with the application's identifier, a banner view, an
// interstitial advert and the request builder. It is the narrow set of calls a mobile advertising
// SDK offers; the desktop serves it from a simulated network (SimulatedNetwork.h), an Android build
// from the real SDK behind the same calls.
//
// Every event is raised on the frame loop. An advert object is owned by whoever created it; once
// destroyed, its calls do nothing and it raises no more events.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

namespace adsdk {

// What one load asks of the network: the child-directed tag and extra key/value pairs.
struct AdRequest {
    bool child_directed = false;
    std::vector<std::pair<std::string, std::string>> extras;  // in the order added

    std::optional<std::string> extra(std::string_view key) const;
};

class RequestBuilder {
public:
    RequestBuilder& tag_for_child_directed_treatment(bool child_directed);
    RequestBuilder& add_extra(std::string key, std::string value);
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

enum class AdSize { Banner };       // the standard banner: 320 x 50 density-independent pixels
enum class AdPosition { Bottom };   // centred on the bottom edge of the screen

// Where a banner of `size` stands at `position`, in canvas units (y up): the standard banner is as
// wide as the game's screen and 50 of its 320 units high; at the bottom it stands on the bottom edge.
constexpr rt::Rect banner_canvas_rect(AdSize /*size*/, AdPosition /*position*/) {
    return {0, 0, rt::kCanvasWidth, rt::kCanvasWidth * 50 / 320};
}

class BannerView {
public:
    virtual ~BannerView() = default;

    rt::Event<> on_loaded;
    rt::Event<std::string> on_failed;  // the network's message

    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;      // a banner is shown once loaded unless hidden
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual float height_in_pixels() const = 0;  // screen pixels
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    rt::Event<> on_loaded;
    rt::Event<std::string> on_failed;  // the network's message
    rt::Event<> on_closed;             // the player closed the advert

    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;  // loaded and not shown yet: an advert shows once
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class Sdk {
public:
    virtual ~Sdk() = default;
    virtual void initialize(const std::string& app_id) = 0;
    virtual std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) = 0;
};

// The SDK of this build; nullptr in a build without adverts.
Sdk* current();
void install(Sdk* sdk);

}  // namespace adsdk
