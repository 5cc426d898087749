#pragma once

#include "core/ProcessState.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive {

/// The one pattern for the game's kept singletons, every one reached through a static `Instance()`:
///
/// - A plain process-wide object (`GameManager`, `TVKSettings`) is made on the first `Instance()` and
///   held in `ProcessState<std::unique_ptr<T>>()` (or a shared pointer); `Instance()` returns a reference.
/// - A scene singleton kept across scene loads (the fader, the mediation object, the sound controller,
///   the notification manager, the store) is a component: `Instance()` returns
///   `KeptInstance<T>::Get()`, none before the first copy woke, and its `Awake` begins with
///   `if (!KeptInstance<T>::Claim(*this)) return;`. The first copy to wake becomes the instance and keeps
///   its object; a later copy destroys its object at once. Once the instance is destroyed, `Get()` is
///   none again and the next copy to wake takes its place.
///
/// - A scene's one component that is not kept (the running gameplay controller, the player's character)
///   sets `ProcessState<platform::Ref<T>>()` in its `Awake`; `Instance()` reads it, none once it is
///   destroyed with its scene.
///
/// All of them live as long as the engine, which is the game's process; each test's engine starts
/// afresh. No raw or static pointers: they would outlive what they point to.
template <class T>
class KeptInstance {
public:
    static T* Get() { return Live().Get(); }

    /// True when `self` is (now) the instance, its object kept across scene loads.
    static bool Claim(T& self) {
        platform::Ref<T>& live = Live();
        if (live && live.Get() != &self) {
            platform::Object::Destroy(self.gameObject());
            return false;
        }
        live.Reset(&self);
        platform::Object::DontDestroyOnLoad(self.gameObject());
        return true;
    }

private:
    static platform::Ref<T>& Live() { return ProcessState<platform::Ref<T>>(); }
};

}  // namespace VantrelInteractive
