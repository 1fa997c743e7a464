#pragma once

#include <map>
#include <string>

#include "core/scene/singleton.h"

namespace game {

/// Objects left under a name for another part of the game to find.
class Blackboard {
public:
    void SetObject(std::string name, Ref<Object> value) { objects[std::move(name)] = value; }
    /// Null when nothing was left under the name, or it has been destroyed.
    Object* GetObject(const std::string& name) const;
    void Clear() { objects.clear(); }

private:
    std::map<std::string, Ref<Object>> objects;
};

/// The main scene's blackboard, wiped for each level. The tap handlers leave the hole cover that the player
/// tapped under kMask for the add-hole booster.
class BlackBoardAPI : public Singleton<BlackBoardAPI> {
public:
    static constexpr const char* kMask = "Mask";

    void OnStart() override;

    game::Blackboard& Blackboard() { return blackboard; }
    /// The name under which the blackboard keeps a key, which is the key itself.
    static std::string GetPropertyName(std::string_view key) { return std::string(key); }
    void Clear() { blackboard.Clear(); }

private:
    game::Blackboard blackboard;
};

} // namespace game
