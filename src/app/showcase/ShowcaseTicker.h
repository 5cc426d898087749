#pragma once

#include "platform/object/Component.h"

namespace app {

/// Shows the engine's game-time calls: a repeating tick each `Interval` and one delayed announcement.
class ShowcaseTicker final : public platform::Component {
public:
    float Interval = 1.0f;
    float AnnounceAfter = 2.5f;

    template <class V>
    void Fields(V& v) {
        v("Interval", Interval);
        v("AnnounceAfter", AnnounceAfter);
    }

    void Start() override;
    int ticks() const { return ticks_; }

private:
    void Tick();
    void Announce();

    int ticks_ = 0;
};

}  // namespace app
