#include "gameplay/shooter/ControlLabel.h"

#include "platform/input/Input.h"
#include "platform/object/Engine.h"

namespace Ricochet {

using namespace platform;

namespace {

/// Whether a key was pressed since the game started: a phone never has, a desktop player soon does.
struct KeyboardUsed {
    bool used = false;
};

}  // namespace

void ControlLabel::Awake() {
    text_.Reset(GetComponent<Text>());
    if (text_) touch_ = text_->text;
    Show();
}

void ControlLabel::Update() {
    KeyboardUsed& keyboard = Engine::Current().Slot<KeyboardUsed>();
    if (!keyboard.used && Input::anyKeyDown()) keyboard.used = true;
    if (keyboard.used != showsKeys_) Show();
}

void ControlLabel::Show() {
    showsKeys_ = Engine::Current().Slot<KeyboardUsed>().used;
    if (text_) text_->text = showsKeys_ && !Keys.empty() ? Keys : touch_;
}

}  // namespace Ricochet
