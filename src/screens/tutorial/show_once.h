#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// Hides its object at every activation once it has been marked. The mark is saved under the object's name,
/// so objects of the same name share it.
class ShowUntil : public Component {
public:
    void MarkAsShowed();

    bool showed = false;

private:
    void OnEnable() override;
    std::string Key() const { return "Showed" + object.name; }
};

/// Lets its object be seen the first time only.
class ShowFirstTime : public ShowUntil {
    void OnStart() override { MarkAsShowed(); }
};

} // namespace game
