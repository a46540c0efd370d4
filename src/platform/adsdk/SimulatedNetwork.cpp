#include "platform/adsdk/SimulatedNetwork.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/OutputFile.h"
#include "platform/core/Ref.h"
#include "platform/media/Visual.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
const rt::Logger kLog{"adsdk"};
}  // namespace

namespace adsdk {
using Json = nlohmann::ordered_json;

std::optional<Fill> parse_fill(std::string_view text) {
    if (text == "fill") return Fill::Fill;
    if (text == "nofill") return Fill::NoFill;
    if (text == "offline") return Fill::Offline;
    return std::nullopt;
}

// What the adverts share: the engine, the request log, the loads under way and the views' layers.
struct SimulatedNetwork::State {
    rt::Engine* engine = nullptr;
    NetworkOptions options;
    std::FILE* log = nullptr;  // the request log, or stderr when its file could not be written
    ~State() {
        if (log && log != stderr) std::fclose(log);
    }
    struct Answer {
        double due;                  // engine time
        std::function<void()> give;  // holds its advert weakly
    };
    std::vector<Answer> answers;
    rt::Ref<rt::Object> views;      // the root "AdViews": "Banners" below "Interstitials"
    std::function<void()> close_on_screen;  // closes the interstitial on screen; empty when none

    void write(Json line) {
        if (!log) return;
        Json out;
        out["t"] = std::round(engine->time() * 1000) / 1000;
        for (auto& [k, v] : line.items()) out[k] = v;
        std::fprintf(log, "%s\n", out.dump().c_str());
        std::fflush(log);
    }

    void answer_later(std::function<void()> give) { answers.push_back({engine->time() + options.load_seconds, std::move(give)}); }

    // Gives the answers that are due, in the order their loads were made.
    void tick() {
        std::vector<Answer> due, waiting;
        for (auto& a : answers) (engine->time() + 1e-9 >= a.due ? due : waiting).push_back(std::move(a));
        answers = std::move(waiting);
        for (auto& a : due) a.give();
    }

    // The layer of the views an advert is shown in, made on first use over the game.
    rt::Object* layer(const char* name) {
        if (!views) {
            rt::Scene* scene = engine->active_scene();
            if (!scene) {
                kLog.warn("no scene to show an advert over");
                return nullptr;
            }
            rt::Object& root = scene->add_root("AdViews");
            root.rect.stretch();
            root.add<media::PlatformView>();
            root.add_child("Banners").rect.stretch();
            root.add_child("Interstitials").rect.stretch();
            root.keep_over_loads();
            views = &root;
        }
        return views->child(std::string_view(name));
    }

    std::optional<std::string> failure() const {
        switch (options.fill) {
            case Fill::Fill: return std::nullopt;
            case Fill::NoFill: return std::string(kNoFillMessage);
            case Fill::Offline: return std::string(kOfflineMessage);
        }
        return std::nullopt;
    }
};

namespace {

Json request_line(const char* format, const std::string& unit, const AdRequest& r) {
    Json extras = Json::object();
    for (auto& [k, v] : r.extras) extras[k] = v;
    return {{"call", "request"}, {"format", format}, {"unit", unit}, {"child_directed", r.child_directed}, {"extras", extras}};
}

Json call_line(const char* call, const char* format, const std::string& unit) {
    return {{"call", call}, {"format", format}, {"unit", unit}};
}

// Raises an advert event on the frame loop; a handler's error is logged and the frame goes on.
template <class... Args>
void raise(const rt::Event<Args...>& event, Args... args) {
    rt::Engine::guarded(nullptr, "advert event", [&] { event.invoke(args...); });
}

// Destroys the view an advert shows in, if it is still there, and forgets it.
void destroy_view(rt::Ref<rt::Object>& view) {
    if (view) view->destroy();
    view.reset();
}

// What both kinds of advert do alike: a load answered later (a later load voids an earlier one's
// answer), the answer, and being destroyed, each written to the request log under `format`. The
// kind's own steps come through the hooks after_new_load, after_loaded and after_destroy.
template <class Kind, class View>
class SimAd : public View, public std::enable_shared_from_this<Kind> {
public:
    SimAd(std::weak_ptr<SimulatedNetwork::State> net, std::string unit, const char* format)
        : net_(std::move(net)), unit_(std::move(unit)), format_(format) {}

    void load(const AdRequest& request) override {
        auto net = net_.lock();
        if (!net || destroyed_) return;
        net->write(request_line(format_, unit_, request));
        loaded_ = false;
        kind().after_new_load();
        std::weak_ptr<Kind> self = this->weak_from_this();
        int load = ++loads_;
        net->answer_later([self, load] {
            if (auto ad = self.lock(); ad && !ad->destroyed_ && ad->loads_ == load) ad->answer();
        });
    }
    void destroy() override {
        auto net = net_.lock();
        if (destroyed_) return;
        if (net) net->write(call_line("destroy", format_, unit_));
        destroyed_ = true;
        kind().after_destroy();
    }

protected:
    Kind& kind() { return static_cast<Kind&>(*this); }
    void answer() {
        auto net = net_.lock();
        if (!net) return;
        if (auto message = net->failure()) {
            raise(this->on_failed, *message);
            return;
        }
        loaded_ = true;
        kind().after_loaded();
        raise(this->on_loaded);
    }

    std::weak_ptr<SimulatedNetwork::State> net_;
    std::string unit_;
    const char* format_;
    rt::Ref<rt::Object> view_;
    int loads_ = 0;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class SimBanner : public SimAd<SimBanner, BannerView> {
public:
    SimBanner(std::weak_ptr<SimulatedNetwork::State> net, std::string unit, AdSize size, AdPosition position)
        : SimAd(std::move(net), std::move(unit), "banner"), place_(banner_canvas_rect(size, position)) {}

    void show() override { call("show", true); }
    void hide() override { call("hide", false); }
    float height_in_pixels() const override {
        auto net = net_.lock();
        float scale = net ? net->engine->screen().scale() : 1;
        return std::round(place_.h * scale);
    }

    void after_new_load() { update(); }
    void after_loaded() { update(); }
    void after_destroy() { destroy_view(view_); }

private:
    void call(const char* name, bool visible) {
        auto net = net_.lock();
        if (!net || destroyed_) return;
        net->write(call_line(name, "banner", unit_));
        visible_ = visible;
        update();
    }
    // The view shows a loaded banner unless it was hidden.
    void update() {
        bool shown = loaded_ && visible_ && !destroyed_;
        if (!view_ && shown) make_view();
        if (view_) view_->set_shown(shown);
    }
    void make_view() {
        auto net = net_.lock();
        rt::Object* layer = net ? net->layer("Banners") : nullptr;
        if (!layer) return;
        rt::Object& o = layer->add_child("TestBanner");
        o.rect.anchor_min = o.rect.anchor_max = o.rect.pivot = {0, 0};
        o.rect.position = {place_.x, place_.y};
        o.rect.size = {place_.w, place_.h};
        o.add<ui::Image>().set_sprite(net->engine->resources().sprite(net->options.banner_sprite));
        view_ = &o;
    }

    rt::Rect place_;       // canvas units, where its size and position put it
    bool visible_ = true;  // a banner shows as soon as it is loaded, unless hidden
};

class SimInterstitial : public SimAd<SimInterstitial, InterstitialAd> {
public:
    SimInterstitial(std::weak_ptr<SimulatedNetwork::State> net, std::string unit)
        : SimAd(std::move(net), std::move(unit), "interstitial") {}

    bool is_loaded() const override { return loaded_ && !shown_ && !destroyed_; }
    void show() override {
        auto net = net_.lock();
        if (!net || destroyed_) return;
        net->write(call_line("show", "interstitial", unit_));
        if (!is_loaded()) {
            kLog.info("the interstitial is not ready; nothing shown");
            return;
        }
        shown_ = true;
        make_view(*net);
    }

    void after_new_load() { shown_ = false; }
    void after_loaded() {}
    void after_destroy() { take_off_screen(); }

private:
    void make_view(SimulatedNetwork::State& net) {
        rt::Object* layer = net.layer("Interstitials");
        if (!layer) return;
        rt::Object& o = layer->add_child("TestInterstitial");
        o.rect.stretch();
        o.add<ui::Image>().set_sprite(net.engine->resources().sprite(net.options.interstitial_sprite));  // takes every tap
        rt::Object& close = o.add_child("AdClose");
        close.rect.anchor_min = close.rect.anchor_max = {0, 1};
        close.rect.pivot = {0, 1};
        close.rect.position = {net.options.close_x, -net.options.close_y};
        close.rect.size = {net.options.close_size, net.options.close_size};
        std::weak_ptr<SimInterstitial> self = weak_from_this();
        auto close_ad = [self] {
            if (auto ad = self.lock()) ad->close();
        };
        close.add<ui::Button>().on_click.add(close_ad);
        view_ = &o;
        net.close_on_screen = close_ad;
    }
    // The player closed the advert (its button or the back key).
    void close() {
        auto net = net_.lock();
        if (!net || !view_) return;
        net->write(call_line("close", "interstitial", unit_));
        take_off_screen();
        raise(on_closed);
    }
    void take_off_screen() {
        if (!view_) return;
        destroy_view(view_);
        if (auto net = net_.lock()) net->close_on_screen = nullptr;
    }

    bool shown_ = false;  // an advert shows once; the next one needs a new load
};

}  // namespace

SimulatedNetwork::SimulatedNetwork(rt::Engine& engine, NetworkOptions options) : state_(std::make_shared<State>()) {
    state_->engine = &engine;
    state_->options = std::move(options);
    if (!state_->options.request_log.empty()) {
        std::string why;
        const std::string path = state_->options.request_log.string();
        state_->log = rt::open_output_file(path, /*empty_first=*/true, &why);
        if (!state_->log) {
            kLog.warn("the request log " + path + " " + why + "; the requests are written to standard error");
            state_->log = stderr;
        }
    }
    // The hooks hold the network weakly: they outlive it in the engine and then do nothing.
    std::weak_ptr<State> weak = state_;
    engine.add_tick_hook([weak](double) {
        if (auto s = weak.lock()) s->tick();
    });
    engine.add_input_hook([weak](rt::Input& in) {
        // The back key closes a full-screen advert, and the game never sees it.
        auto s = weak.lock();
        if (!s || !in.back_down || !s->close_on_screen) return;
        in.back_down = false;
        auto close = s->close_on_screen;
        close();
    });
}

SimulatedNetwork::~SimulatedNetwork() = default;

void SimulatedNetwork::initialize(const std::string& app_id) { state_->write({{"call", "initialize"}, {"app_id", app_id}}); }

std::shared_ptr<BannerView> SimulatedNetwork::create_banner(const std::string& unit_id, AdSize size, AdPosition position) {
    return std::make_shared<SimBanner>(state_, unit_id, size, position);
}

std::shared_ptr<InterstitialAd> SimulatedNetwork::create_interstitial(const std::string& unit_id) {
    return std::make_shared<SimInterstitial>(state_, unit_id);
}

void SimulatedNetwork::set_fill(Fill fill) { state_->options.fill = fill; }

bool SimulatedNetwork::interstitial_on_screen() const { return static_cast<bool>(state_->close_on_screen); }

}  // namespace adsdk
