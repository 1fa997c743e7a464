#pragma once

#include <string>
#include <vector>

#include "economy/city/city_map_table.h"
#include "engine/math/math.h"

namespace game {

/// What the map selector shows and where it snaps: a row of cards, one a map, of which the one in the middle
/// of the viewport can be entered when it is open. The screen builds its widgets from this and tweens its
/// content to the x positions it gives.
class MapSelectModel {
public:
    struct Card {
        std::string name;
        std::string icon;
        /// Open cards show their icon in white, locked ones a black silhouette and a lock.
        bool unlocked = false;
    };

    /// Seconds of the snap tween, which moves by whole units.
    static constexpr float kSnapSeconds = 0.2f;

    /// Init: one card a map, open or locked by its key.
    explicit MapSelectModel(const std::vector<CityBuilderMap>& maps);

    const std::vector<CityBuilderMap>& maps;
    std::vector<Card> elements;
    /// The card in the middle.
    int currentMap = 0;

    /// The layout for a card `elementSize` wide and high in a viewport `viewportWidth` wide (design units):
    /// a card sits in the middle exactly when the content's x is ContentX of its index.
    void Layout(engine::Vec2 elementSize, float viewportWidth);
    engine::Vec2 elementSize{0};
    /// The gap between cards.
    float spacing = 0;
    /// The layout group's left inset.
    int leftInset = 0;
    engine::Vec2 contentSize{0};
    /// From one card to the next.
    float Step() const { return elementSize.x + spacing; }
    float ContentX(int index) const { return -Step() * static_cast<float>(index); }

    /// Every card's key is read again, since a map may have been unlocked elsewhere since the last opening;
    /// then `current` is centred. Returns the content's x.
    float Open(int current);
    /// The card nearest a content position: round(−x / step), halves to even, held to 0..count − 1, so that
    /// an overscroll on either side selects the end card.
    static int SnapIndex(float contentX, float step, int count);
    /// On release: centres the nearest card. Returns the x to snap to.
    float SnapToNearestElement(float contentX);
    float SnapToElement(int index);
    void UnlockMap(int index);

    /// Whether the select button can be pressed.
    bool CanEnter() const;
    /// The select button's text: "ENTER", or for a locked map how it opens, "FINISH HARBOR LANE" (finishing
    /// the town before it opens it).
    std::string SelectMessage() const;

private:
    void ReadKeys();
};

} // namespace game
