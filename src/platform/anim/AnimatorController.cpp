/*
 * Builds a controller from JSON text in two passes: the field descriptor fills the vectors, then
 * Reader goes back over them with the JSON nodes to add the loosely typed values, check ranges and
 * turn names into indices. Problems from both passes gather in one list, so an author sees them
 * together, and a controller is handed out only when that list is empty. Playback relies on this:
 * it uses the stored indices, the minimum clip length and the time order of events without
 * checking them again.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/log/Log.h"
#include "platform/object/ContentFile.h"
#include "platform/object/JsonFieldReader.h"
#include "platform/object/JsonValue.h"
#include "platform/object/Resources.h"
#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

// A looping clip fires its events once per loop; a floor on the length bounds the loops one frame crosses.
constexpr float kShortestClip = 0.001f;

constexpr std::string_view kExpected = "a JSON object with parameters, states, transitions and clips";

// Accepts null and gives null for a non-object or a missing key, so lookups can be chained, as in
// Member(Element(nodes, i), "default"), with one test at the end.
const JsonValue* Member(const JsonValue* node, const char* key) {
    if (node == nullptr || !node->is_object()) return nullptr;
    auto it = node->find(key);
    return it != node->end() ? &*it : nullptr;
}

const JsonValue* Element(const JsonValue* list, std::size_t index) {
    return list != nullptr && list->is_array() && index < list->size() ? &(*list)[index] : nullptr;
}

// Integers are tried before numbers in general so that 1 stays an integer while 1.0 becomes a
// float. An integer such as 3000000000 gives none instead of being cut to 32 bits; null, arrays
// and objects give none too.
std::optional<CallArgument> ScalarOf(const JsonValue& value) {
    if (value.is_boolean()) return CallArgument{value.get<bool>()};
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return CallArgument{static_cast<std::int32_t>(n)};
    }
    if (value.is_number()) return CallArgument{value.get<float>()};
    if (value.is_string()) return CallArgument{value.get<std::string>()};
    return std::nullopt;
}

// Only an integer given for a Float is converted, so 1 becomes 1.0. An Int refuses 2.0, and Bool
// and Trigger take nothing but a bool.
std::optional<AnimatorValue> ValueFor(AnimatorParameterKind kind, const CallArgument& value) {
    if (kind == AnimatorParameterKind::Float) {
        if (auto* f = std::get_if<float>(&value)) return *f;
        if (auto* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
    } else if (kind == AnimatorParameterKind::Int) {
        if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
    } else if (auto* b = std::get_if<bool>(&value)) {
        return *b;
    }
    return std::nullopt;
}

// An enum variable can hold a value that matches none of its named entries, so the value is
// compared with each of them.
template <NamedEnum E>
bool IsMember(E value) {
    return std::ranges::any_of(EnumNames(E{}), [value](const auto& entry) { return entry.value == value; });
}

// With duplicate names the first one wins; RequireUniqueNames reports the others.
template <class T>
std::optional<std::size_t> IndexByName(std::span<const T> items, std::string_view name) {
    auto it = std::ranges::find(items, name, &T::name);
    if (it == items.end()) return std::nullopt;
    return static_cast<std::size_t>(it - items.begin());
}

// Builds the place shown in a problem; joined with dots, it reads like
// "transitions[1].conditions[0]".
std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

/// Fills a controller from its JSON document: the descriptor reads the fields, the polymorphic values
/// (parameter defaults, event arguments) come from the nodes beside it, then names are resolved to indices.
class AnimatorController::Reader {
public:
    // Keeps references only, so the controller and the JSON root must outlive the reader.
    Reader(AnimatorController& controller, const JsonValue& root) : controller_(controller), root_(root) {}

    /// False when anything was wrong; `problems()` says what and where.
    bool Read() {
        // The field reader writes into the same problems_ list as the checks below, so a field it
        // reports also refuses the controller.
        JsonFieldReader::Context context{&problems_, nullptr, {}};
        JsonFieldReader fields(root_, context);
        controller_.Fields(fields);
        // These steps need the vectors filled by Fields but not each other's results; their order
        // sets the order in which problems are listed.
        ReadParameters();
        ReadClips();
        ReadStates();
        ReadTransitions();
        return problems_.empty();
    }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Problem(const std::string& where, std::string_view what) {
        problems_.push_back(where + ": " + std::string(what));
    }

    template <class T>
    void RequireUniqueNames(const std::vector<T>& items, std::string_view list) {
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].name.empty()) Problem(At(list, i), "has no name");
            // An unnamed item is reported once, as nameless, and does not count as a duplicate.
            // The views in the set point into the items, which must not change during the loop.
            if (!items[i].name.empty() && !seen.insert(items[i].name).second) {
                Problem(At(list, i), "the name '" + items[i].name + "' is used twice");
            }
        }
    }

    void ReadParameters() {
        RequireUniqueNames(controller_.parameters_, "parameters");
        const JsonValue* nodes = Member(&root_, "parameters");
        // Index i has to mean the same parameter in the vector and in the JSON array, as the
        // default is fetched by position.
        for (std::size_t i = 0; i < controller_.parameters_.size(); ++i) {
            AnimatorParameter& parameter = controller_.parameters_[i];
            if (!IsMember(parameter.kind)) {
                Problem(At("parameters", i), "the type must be Bool, Float, Int or Trigger");
                // Without a known kind there is no zero value to choose and nothing to check the
                // default against.
                continue;
            }
            // Set first so that a parameter without a default still holds the alternative of its
            // kind, which the typed getters need. An explicit null is not treated as absent: it
            // fits no kind and is reported.
            parameter.defaultValue = ZeroValueOf(parameter.kind);
            const JsonValue* value = Member(Element(nodes, i), "default");
            if (value == nullptr) continue;
            auto scalar = ScalarOf(*value);
            auto converted = scalar ? ValueFor(parameter.kind, *scalar) : std::nullopt;
            if (converted) {
                parameter.defaultValue = *converted;
            } else {
                Problem(At("parameters", i), "the default does not fit the type " + EnumName(parameter.kind));
            }
        }
    }

    void ReadClips() {
        RequireUniqueNames(controller_.clips_, "clips");
        const JsonValue* nodes = Member(&root_, "clips");
        for (std::size_t i = 0; i < controller_.clips_.size(); ++i) {
            AnimationClip& clip = controller_.clips_[i];
            const std::string where = At("clips", i);
            if (!std::isfinite(clip.length) || clip.length < kShortestClip) {
                Problem(where, "the length must be at least " + std::to_string(kShortestClip) + " s");
            }
            for (std::size_t c = 0; c < clip.curves.size(); ++c)
                CheckCurve(clip.curves[c], where + "." + At("curves", c));
            ReadEvents(clip, Member(Element(nodes, i), "events"), where);
        }
    }

    void CheckCurve(const AnimationCurve& curve, const std::string& where) {
        if (curve.component.empty() || curve.field.empty()) Problem(where, "needs a component and a field");
        if (curve.keys.empty()) Problem(where, "has no keys");
        // Keys may share a time, since only a decreasing time breaks the order. NaN compares false
        // with everything and could pass this test, so finiteness is tested separately.
        const bool sorted =
            std::ranges::is_sorted(curve.keys, {}, [](const glm::vec2& key) { return key.x; });
        const bool finite = std::ranges::all_of(
            curve.keys, [](const glm::vec2& key) { return std::isfinite(key.x) && std::isfinite(key.y); });
        if (!sorted || !finite) Problem(where, "the keys must be finite and sorted by time");
    }

    void ReadEvents(AnimationClip& clip, const JsonValue* nodes, const std::string& clipWhere) {
        for (std::size_t e = 0; e < clip.events.size(); ++e) {
            AnimationEvent& event = clip.events[e];
            const std::string where = clipWhere + "." + At("events", e);
            if (event.operation.empty()) Problem(where, "names no operation");
            // Written as a negated range so that a NaN time fails as well. Both ends are allowed:
            // in a 2 s clip, an event may sit at 0 or at 2.
            if (!(event.time >= 0.0f && event.time <= clip.length)) {
                Problem(where, "the time must lie within the clip's length");
            }
            // A missing or null argument leaves the event's default argument in place.
            if (const JsonValue* value = Member(Element(nodes, e), "argument");
                value != nullptr && !value->is_null()) {
                auto argument = ScalarOf(*value);
                if (argument) event.argument = *argument;
                if (!argument)
                    Problem(where, "the argument must be a bool, a 32-bit integer, a number or a text");
            }
        }
        // Must follow the loop, which pairs events with JSON nodes by authored position.
        // Animator::FireEvents needs the time order: when an event stops the animator, it rewinds
        // to that event and expects the later ones to be still unfired. The stable sort keeps
        // events of equal time in authored order.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    }

    void ReadStates() {
        RequireUniqueNames(controller_.states_, "states");
        if (controller_.states_.empty()) Problem("states", "a controller needs at least one state");
        for (std::size_t i = 0; i < controller_.states_.size(); ++i) {
            AnimatorState& state = controller_.states_[i];
            // A state may have no clip; its clipIndex then stays empty.
            if (state.clip.empty()) continue;
            state.clipIndex = IndexByName(controller_.clips(), state.clip);
            if (!state.clipIndex) Problem(At("states", i), "no clip named '" + state.clip + "'");
        }
        // Without a default state, defaultIndex_ keeps 0 and the first state is the start.
        if (controller_.defaultState_.empty()) return;
        if (auto index = controller_.FindState(controller_.defaultState_)) {
            controller_.defaultIndex_ = *index;
        } else {
            Problem("defaultState", "no state named '" + controller_.defaultState_ + "'");
        }
    }

    void ReadTransitions() {
        for (std::size_t i = 0; i < controller_.transitions_.size(); ++i) {
            AnimatorTransition& transition = controller_.transitions_[i];
            const std::string where = At("transitions", i);
            // The two sides are equal when both are given or both are missing: anyState with from
            // "Idle" is refused, and so is neither.
            if (transition.anyState == !transition.from.empty()) {
                Problem(where, "needs either a 'from' state or \"anyState\": true");
            } else if (!transition.anyState) {
                transition.fromIndex = ResolveState(transition.from, where);
            }
            transition.toIndex = ResolveState(transition.to, where);
            // Values above 1 are valid and wait for later loops: 1.5 is halfway through the
            // second. The negated comparison also catches NaN.
            if (transition.exitTime &&
                !(*transition.exitTime >= 0.0f && std::isfinite(*transition.exitTime))) {
                Problem(where, "the exit time must be a fraction of the clip, 0 or more");
            }
            for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
                ResolveCondition(transition.conditions[c], where + "." + At("conditions", c));
            }
        }
    }

    // The 0 for an unknown name is only a filler: the recorded problem makes Read fail, and Parse
    // then drops the controller.
    std::size_t ResolveState(const std::string& name, const std::string& where) {
        auto index = controller_.FindState(name);
        if (!index) Problem(where, "no state named '" + name + "'");
        return index.value_or(0);
    }

    void ResolveCondition(AnimatorCondition& condition, const std::string& where) {
        auto index = controller_.FindParameter(condition.parameter);
        if (!index) return Problem(where, "no parameter named '" + condition.parameter + "'");
        condition.parameterIndex = *index;
        const AnimatorParameterKind kind = controller_.parameters_[*index].kind;
        // Fits upholds what IsMetBy expects, so a Greater on a Bool, for example, is refused at
        // load and not compared at run time.
        if (!IsMember(condition.mode) || !condition.Fits(kind)) {
            Problem(where, "this mode cannot test the " + EnumName(kind) + " parameter '" +
                               condition.parameter + "'");
        }
    }

    AnimatorController& controller_;
    const JsonValue& root_;
    std::vector<std::string> problems_;
};

std::shared_ptr<AnimatorController> AnimatorController::FromResource(Resources& resources,
                                                                     std::string_view path) {
    // Built before the lookup so that the message for a missing resource can name it too.
    const std::string displayName = "Resources/" + std::string(path) + ".json";
    auto file = resources.Locate(path, {".json"});
    if (!file) {
        Log::Error(displayName + ": animator controller not found");
        return nullptr;
    }
    auto text = FileSystem::ReadText(*file);
    if (!text) return nullptr;
    return Parse(*text, displayName);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              const std::string& displayName) {
    const auto root = ContentFile::Parse(text, displayName, kExpected);
    if (!root) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    Reader reader(*controller, *root);
    if (reader.Read()) return controller;
    // Logs the whole list, not just the first entry, so that one load shows what was found in all
    // sections.
    for (const auto& problem : reader.problems()) Log::Error(displayName + ": " + problem);
    return nullptr;
}

// Searches the vector as it stands, so Reader can already use it, like FindState, while the
// controller is being filled.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameters(), name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexByName(states(), name);
}

// An index past the last state throws std::out_of_range. The clip index was resolved at load and
// is not checked here. The pointer leads into clips_, so it is valid only while the controller
// lives.
const AnimationClip* AnimatorController::ClipOf(std::size_t state) const {
    const auto& clip = states_.at(state).clipIndex;
    return clip ? &clips_[*clip] : nullptr;
}

}  // namespace platform
