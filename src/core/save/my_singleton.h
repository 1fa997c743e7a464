#pragma once

#include "core/save/manager_data.h"
#include "core/scene/singleton.h"
#include "engine/scene/scene.h"

namespace game {

/// Base of a manager of the main scene whose record `D`, a ManagerData, is one preference. The game manager
/// calls InitData and then Init when it is created; the manager calls SaveData after each change.
template <class T, class D>
class MySingleton : public Singleton<T> {
public:
    /// The key of the preference.
    virtual std::string_view nameFileSave() const = 0;
    /// Whether the manager outlives scene loads.
    virtual bool isDontDestroyOnLoad() const { return false; }

    void OnCreate() override {
        Singleton<T>::OnCreate();
        if (!this->isDestroy && isDontDestroyOnLoad()) KeepAcrossLoads(this->object);
    }

    /// Loads the record if there is one. The defaults are not saved until something changes.
    virtual void InitData() {
        data.Init();
        if (Preferences::HasKey(nameFileSave())) LoadData();
    }

    virtual void LoadData() { data = data.template ToObject<D>(Preferences::GetString(nameFileSave())); }
    virtual void SaveData() { Preferences::SetString(nameFileSave(), data.ToJson()); }

protected:
    D data;
};

} // namespace game
