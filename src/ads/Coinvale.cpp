#include "ads/Coinvale.h"

#include "core/ProcessState.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Coinvale {
namespace {

platform::Ref<Coinvale>& LiveInstance() {
    return ProcessState<platform::Ref<Coinvale>>();
}

}  // namespace

Coinvale* Coinvale::Instance() {
    return LiveInstance().Get();
}

void Coinvale::Awake() {
    auto& instance = LiveInstance();
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance.Reset(this);
    DontDestroyOnLoad(gameObject());
}

}  // namespace VantrelInteractive::Coinvale
