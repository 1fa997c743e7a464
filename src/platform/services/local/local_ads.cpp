/*
 * Stands in for the ad networks with local cards and strips drawn by a presenter. Each source
 * keeps a unit for each kind, which goes from empty through loading to answered, and a full-screen
 * ad empties it again when shown. Results are raised from AnswerLater callbacks, first as a
 * service event and then to the kind's listener. Both sources share the presenter, the mode and
 * the flag for the one card on screen, so a change of presenter or mode refreshes the strips of
 * both.
 */
#include "platform/services/local/local_ads.h"

#include <map>

#include "platform/services/service_event.h"
#include "platform/services/service_pump.h"

namespace platform {
namespace {

// Not owned. While it is null, full-screen ads fail to display and strips count as hidden.
AdPresenter* presenter = nullptr;
LocalAdMode mode = LocalAdMode::Ready;
/// The screen takes one card at a time, whichever source it is from.
bool cardOnScreen = false;

bool IsStrip(AdKind kind) {
    return kind == AdKind::Banner || kind == AdKind::MediumRectangle;
}

bool Pays(AdKind kind) {
    return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
}

// InterstitialOnly holds back just the two kinds that pay a reward; banners, rectangles and
// app-open ads stay in stock.
bool InStock(AdKind kind) {
    return mode != LocalAdMode::None && (mode != LocalAdMode::InterstitialOnly || !Pays(kind));
}

class LocalAds final : public AdService {
public:
    void Initialize(const std::string&, const std::string&, std::function<void()> done) override {
        AnswerLater(std::move(done));
    }

    /// The code for an unknown region.
    std::string CountryCode() const override { return "ZZ"; }

    void SetListener(AdKind kind, AdListener listener) override {
        units[kind].listener = std::move(listener);
    }

    void Load(AdKind kind, const AdRequest& request) override {
        Unit& unit = units[kind];
        // A unit that was answered without stock is not ready, so it may be loaded again.
        if (unit.state == State::Loading || IsReady(kind)) return;
        unit.state = State::Loading;
        unit.id = request.unitId;
        AnswerLater([this, kind] {
            // Discard or Show may have emptied the unit meanwhile, and then no event follows.
            // After Load, Discard and Load, the first of the two answers raises the event and the
            // second finds the unit answered and stops.
            if (units[kind].state != State::Loading) return;
            units[kind].state = State::Answered;
            Raise(kind, InStock(kind) ? AdEvent::Loaded : AdEvent::LoadFailed);
            // A strip that was asked for before it had loaded appears now.
            RefreshStrips();
        });
    }

    bool IsReady(AdKind kind) const override {
        const auto unit = units.find(kind);
        // Stock is looked up afresh, so a change of mode alters readiness without a new load.
        // Being const, this uses find, where the other methods create the unit on first use.
        return unit != units.end() && unit->second.state == State::Answered && InStock(kind);
    }

    void Show(AdKind kind, const std::string& placement) override {
        Unit& unit = units[kind];
        unit.placement = placement;
        if (IsStrip(kind)) {
            unit.stripWanted = true;
            AnswerLater([this] { RefreshStrips(); });
            return;
        }
        // Read before the unit is emptied. The ad is used up by the attempt, even if displaying it
        // then fails.
        const bool wasReady = IsReady(kind);
        unit.state = State::Empty;
        AnswerLater([this, kind, wasReady] {
            // The presenter, the card flag and the mode are read when the answer runs, not when
            // Show was called.
            if (wasReady && presenter && !cardOnScreen && mode != LocalAdMode::FailShow) {
                ShowCard(kind);
            } else {
                Raise(kind, AdEvent::DisplayFailed);
            }
        });
    }

    void Hide(AdKind kind) override {
        units[kind].stripWanted = false;
        AnswerLater([this] { RefreshStrips(); });
    }

    void Discard(AdKind kind) override {
        units[kind].state = State::Empty;
        // The unit is already empty when the refresh queued by Hide runs, and a wish to show the
        // strip is dropped too.
        Hide(kind);
    }

    void RefreshStrips() {
        for (const AdKind kind : {AdKind::Banner, AdKind::MediumRectangle}) {
            Unit& unit = units[kind];
            const bool visible = presenter && unit.stripWanted && IsReady(kind);
            // Only a change goes on, so repeated refreshes count no extra impressions; a strip
            // that is hidden and shown again counts once more.
            if (visible == unit.stripVisible) continue;
            unit.stripVisible = visible;
            if (presenter) presenter->SetStripVisible(kind, visible);
            if (visible) CountImpression(kind);
        }
    }

private:
    enum class State { Empty, Loading, Answered };

    struct Unit {
        State state = State::Empty;
        std::string id;
        std::string placement;
        AdListener listener;
        bool stripWanted = false;
        bool stripVisible = false;
    };

    void ShowCard(AdKind kind) {
        cardOnScreen = true;
        presenter->ShowCard(kind, [this, kind](bool completed) {
            AnswerLater([this, kind, completed] {
                // The screen is free before the listener hears of the end, and a reward comes
                // ahead of the dismissal.
                cardOnScreen = false;
                if (completed && Pays(kind)) Raise(kind, AdEvent::Rewarded);
                Raise(kind, AdEvent::Dismissed);
            });
        });
        CountImpression(kind);
    }

    // Revenue is raised with each display, but its amount stays at the default of 0.
    void CountImpression(AdKind kind) {
        Raise(kind, AdEvent::Displayed);
        Raise(kind, AdEvent::RevenuePaid);
    }

    void Raise(AdKind kind, AdEvent event) {
        // A copy, so a listener that replaces itself through SetListener does not destroy the
        // function that is running.
        const Unit unit = units[kind];
        AdInfo info{.unitId = unit.id, .networkName = "local", .placement = unit.placement};
        if (event == AdEvent::LoadFailed) info.error = "no fill";
        if (event == AdEvent::DisplayFailed) info.error = "cannot display";

        // Only the event of showing carries the placement, so that counting placements counts ads.
        ServiceEvent report{"ads", EnumName(event), {{"kind", EnumName(kind)}}};
        if (event == AdEvent::Displayed && !IsStrip(kind))
            report.params.push_back({"placement", unit.placement});
        ReportServiceEvent(report);
        if (unit.listener) unit.listener(event, info);
    }

    std::map<AdKind, Unit> units;
};

// Each has its own units, so the same kind can be loaded in both at once.
LocalAds mediatedAds;
LocalAds directAds;

void RefreshAllStrips() {
    mediatedAds.RefreshStrips();
    directAds.RefreshStrips();
}

} // namespace

AdService& MediatedAds() {
    return mediatedAds;
}

AdService& DirectAds() {
    return directAds;
}

void SetAdPresenter(AdPresenter* newPresenter) {
    presenter = newPresenter;
    // Strips that were wanted while there was no presenter can appear now.
    AnswerLater(RefreshAllStrips);
}

void SetLocalAdMode(LocalAdMode newMode) {
    mode = newMode;
    // Strips whose kind went out of stock disappear, and loaded ones back in stock return.
    AnswerLater(RefreshAllStrips);
}

} // namespace platform
