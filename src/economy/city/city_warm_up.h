#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

/// Makes ahead, one piece a frame, what building a town's scene would otherwise make in that one frame: the
/// physics world, and the models of its buildings, its site, its scenery and its people. It works in the
/// lobby's idle frames, the current town first and then the other open ones; a town asked for before its
/// pieces are made is entered once they are, one a frame, so that no frame of the way in is long whenever the
/// player taps. It lives in the persistent scene, and what it makes is kept for the run.
class CityWarmUp : public Component {
public:
    static CityWarmUp& Get();

    /// Reads the open towns' models in the idle frames to come.
    void Prepare();
    /// Calls `enter` once the models of town `index` are read: now if they are, else in a later frame. A
    /// later call replaces one that waits.
    void EnterWhenReady(int index, std::function<void()> enter);
    /// Whether the models of town `index` are all read.
    bool IsReady(int index);

private:
    Routine Work();
    void Run();
    /// Reads one piece of `index`, the layout or a model; false if none was left.
    bool MakePiece(int index);
    /// The models of `index`, once its layout is read; empty before, and for a layout that cannot be read,
    /// as its entry will then say.
    const std::vector<std::string>* Keys(int index) const;

    std::map<int, std::vector<std::string>> keys;
    std::set<std::string> modelsRead;
    std::function<void()> pendingEnter;
    int pendingIndex = 0;
    bool worldStarted = false;
    bool working = false;
};

} // namespace game
