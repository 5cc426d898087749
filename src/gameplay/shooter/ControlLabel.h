#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Ricochet {

/// The words on an on-screen control: as authored ("AIM") for a thumb, until a key is pressed in this
/// run; from then on `Keys`, the words with the control's key ("AIM (E)"), for a player at a keyboard.
class ControlLabel final : public platform::Behaviour {
public:
    std::string Keys;

    template <class V>
    void Fields(V& v) {
        v("Keys", Keys);
    }

    void Awake() override;
    void Update() override;

private:
    void Show();

    platform::Ref<platform::Text> text_;
    std::string touch_;
    bool showsKeys_ = false;
};

}  // namespace Ricochet
