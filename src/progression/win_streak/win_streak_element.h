#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

/// One step of the streak's ladder: its number and, on an island beside it, its chest if it has one.
class WinStreakElement : public Placed<WinStreakElement> {
public:
    static constexpr float kHeight = 210;

    WinStreakElement();

    void LoadElement(int step);
    /// `currentIndex` is the streak, and `maxIndex` the longest streak whose chest has been opened.
    void UpdateElement(int currentIndex, int maxIndex);
    /// Shows for a moment what the chest holds.
    void ChestInfoButton();
    /// Makes the chest jump for joy.
    void AniChess();

    void OnEnable() override;

private:
    void BuildChest(const InfoPackage& pack);
    bool IsTop() const;

    int index = 0;
    Ref<Object> levelBlueObj;
    Ref<Object> levelYellowObj;
    Ref<Label> levelTxt;

    // Only on a step that has a chest.
    Ref<Object> chestInfoBtn;
    Ref<Object> chestImg;
    Ref<Object> checkImg;
    Ref<Object> detailObj;
};

} // namespace game
