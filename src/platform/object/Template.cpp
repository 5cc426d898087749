/*
 * Turns a JSON text with an "objects" list into a reusable Template and builds engine objects from
 * it. Parse keeps only the list, and each Create walks it in fixed passes through a Creation,
 * which holds one slot per entry and also serves the field reader as resolver of ids, calls and
 * template names. An entry may name another template, whose Create then runs inside this one with
 * the shared chain of templates under construction. Problems in an entry are logged against its
 * id, and the remaining entries still go on.
 */
#include "platform/object/Template.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <utility>

#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/ContentFile.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/JsonFieldReader.h"
#include "platform/object/JsonValue.h"
#include "platform/object/LayerMask.h"
#include "platform/object/SceneResolver.h"
#include "platform/object/TemplateInstance.h"
#include "platform/storage/FileSystem.h"

namespace platform {

struct Template::Document {
    JsonValue objects;  ///< the "objects" array
};

namespace {

constexpr std::string_view kExpected = "an object with an \"objects\" list";

std::string Text(const JsonValue& entry, const char* key, std::string fallback = {}) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Falls back from "id" to "name" to the position in the list, so that reports have something to
// call the entry: the third entry with neither is "#2". A name can therefore serve as the target
// of a reference.
std::string IdOf(const JsonValue& entry, std::size_t index) {
    return Text(entry, "id", Text(entry, "name", "#" + std::to_string(index)));
}

glm::vec3 ReadVector(const JsonValue& entry, const char* key, glm::vec3 fallback,
                     std::vector<std::string>& problems) {
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        problems.push_back(std::string("'") + key + "' must be a list of 3 numbers");
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

/// The first component of exactly this type, as files name types exactly.
Component* ComponentOfType(const GameObject& object, std::type_index type) {
    for (const auto& component : object.components()) {
        const Component& candidate = *component;
        if (std::type_index(typeid(candidate)) == type) return component.get();
    }
    return nullptr;
}

/// The entry's name, tag, layer and local pose; what is wrong goes to `problems`.
void ApplyObjectSettings(GameObject& object, const JsonValue& entry, std::vector<std::string>& problems) {
    if (auto it = entry.find("name"); it != entry.end() && it->is_string())
        object.SetName(it->get<std::string>());
    if (auto it = entry.find("tag"); it != entry.end() && it->is_string())
        object.SetTag(it->get<std::string>());
    if (auto it = entry.find("layer"); it != entry.end()) {
        // The -1 stays for a value that is neither an integer nor text, and NameToLayer gives the
        // same for an unknown name, so the one range test below refuses both and the object keeps
        // its layer.
        int layer = -1;
        if (it->is_number_integer()) layer = static_cast<int>(it->get<std::int64_t>());
        if (it->is_string()) layer = LayerMask::NameToLayer(it->get<std::string>());
        if (layer < 0 || layer > 31) {
            problems.push_back("unknown layer " + it->dump());
        } else {
            object.SetLayer(layer);
        }
    }
    Transform& t = object.transform();
    t.SetLocalPosition(ReadVector(entry, "position", t.localPosition(), problems));
    // Position and scale fall back to what the object already has, but the fallback here is zero
    // angles, so the key is tested first. Without the test, the root of a nested template would
    // lose its own rotation when the entry does not mention one.
    if (entry.contains("rotation")) t.SetLocalEulerAngles(ReadVector(entry, "rotation", {}, problems));
    t.SetLocalScale(ReadVector(entry, "scale", t.localScale(), problems));
}

}  // namespace

/// One Create call: the file's entries, the objects made for them (by id), and the problems found,
/// reported per object.
class Template::Creation final : public SceneResolver {
public:
    Creation(Engine& engine, std::string file, const JsonValue& entries, Chain& chain)
        : engine_(engine),
          file_(std::move(file)),
          entries_(entries),
          chain_(chain),
          objects_(entries.size()),
          instances_(entries.size()),
          ids_(entries.size()),
          components_(entries.size()) {}

    GameObject* Resolve(std::string_view id) override {
        auto it = byId_.find(id);
        return it != byId_.end() ? it->second : nullptr;
    }

    bool Bind(AuthoredCall& call, std::string& reason) override;
    bool CheckTemplate(std::string_view path, std::string& reason) override;

    void Report(const std::string& object, const std::string& problem) const {
        Log::Error(file_ + ": object '" + object + "': " + problem);
    }

    void CreateObjects(int scene);
    /// Parents every object; returns those without a parent in the file, placed under `parent` if given.
    std::vector<GameObject*> Arrange(Transform* parent);
    void AddComponents();
    void ReadFields();
    void ApplyOverrides();
    void ApplyActiveFlags();

private:
    GameObject* CreateObject(const JsonValue& entry, std::size_t index, int scene);
    void AddComponents(std::size_t index, const JsonValue& list);
    void ReadInto(Component& component, const JsonValue& fields, const std::string& object,
                  const std::string& what);
    void ApplyOverride(std::size_t index, const JsonValue& entry);

    Engine& engine_;
    std::string file_;
    // Refers to the template's own list, which must stay unchanged while this object lives,
    // because components_ keeps pointers to its elements.
    const JsonValue& entries_;
    Chain& chain_;
    // The vectors run parallel to entries_ and are sized once. A null here marks an entry that
    // gave no object, and later passes skip it.
    std::vector<GameObject*> objects_;
    /// Per template entry, its instance; objects_ holds the instance's first root.
    std::vector<TemplateInstance> instances_;
    std::vector<std::string> ids_;
    std::vector<std::vector<std::pair<Component*, const JsonValue*>>> components_;
    std::map<std::string, GameObject*, std::less<>> byId_;
};

// Goes from object id to registered type to operation, then to the component of exactly that type
// on the object, and stops at the first gap with a reason. On success the call carries both the
// component and the function. It relies on AddComponents having run, since a component not yet
// added would count as missing.
bool Template::Creation::Bind(AuthoredCall& call, std::string& reason) {
    GameObject* target = Resolve(call.target);
    if (target == nullptr) {
        reason =
            "call " + call.component + "." + call.operation + ": dangling reference to '" + call.target + "'";
        return false;
    }
    const ComponentType* type = engine_.registry().Find(call.component);
    if (type == nullptr) {
        reason = "call on '" + call.target + "': unknown component type '" + call.component + "'";
        return false;
    }
    const ComponentOperation* operation = type->FindOperation(call.operation);
    if (operation == nullptr) {
        reason = "unknown operation '" + call.operation + "' of " + call.component;
        return false;
    }
    call.resolved = ComponentOfType(*target, type->type);
    if (!call.resolved) {
        reason = "object '" + call.target + "' has no " + call.component + " for " + call.operation;
        return false;
    }
    call.invoke = *operation;
    return true;
}

bool Template::Creation::CheckTemplate(std::string_view path, std::string& reason) {
    // Loading parses the file and creates no objects, so a field may name the very template being
    // created without recursion. A success also stays in the resource cache.
    if (engine_.resources().LoadHere<Template>(path)) return true;
    reason = "template '" + std::string(path) + "' cannot be loaded";
    return false;
}

void Template::Creation::CreateObjects(int scene) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const JsonValue& entry = entries_[i];
        ids_[i] = entry.is_object() ? IdOf(entry, i) : "#" + std::to_string(i);
        if (!entry.is_object()) {
            Report(ids_[i], "expected an object");
            continue;
        }
        if (byId_.contains(ids_[i])) Report(ids_[i], "the id is used twice; references find the first");
        objects_[i] = CreateObject(entry, i, scene);
        if (objects_[i] == nullptr) continue;
        byId_.emplace(ids_[i], objects_[i]);
        const Transform& first = objects_[i]->transform();
        // Copied before the entry's settings move the transform, because Follow is given the pose
        // the first root had when it was created.
        const glm::vec3 position = first.position();
        const glm::quat rotation = first.rotation();
        std::vector<std::string> problems;
        ApplyObjectSettings(*objects_[i], entry, problems);
        for (const auto& problem : problems) Report(ids_[i], problem);
        instances_[i].Follow(position, rotation);
    }
}

GameObject* Template::Creation::CreateObject(const JsonValue& entry, std::size_t index, int scene) {
    const std::string path = Text(entry, "template");
    if (path.empty()) return engine_.CreateObject(Text(entry, "name", ids_[index]), scene);
    auto source = engine_.resources().LoadHere<Template>(path);
    // The nested Create gets no parent, since Arrange places the roots later, and shares chain_ so
    // that a cycle is caught: if A holds B and B holds A, the inner A is refused and its entry in
    // B is reported as giving no object.
    if (source) instances_[index].roots = source->Create(engine_, scene, nullptr, chain_);
    if (instances_[index].empty()) {
        Report(ids_[index], "template '" + path + "' gave no object");
        return nullptr;
    }
    return instances_[index].root();
}

std::vector<GameObject*> Template::Creation::Arrange(Transform* parent) {
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        const std::string parentId = Text(entries_[i], "parent");
        GameObject* parentObject = parentId.empty() ? nullptr : Resolve(parentId);
        if (!parentId.empty() && parentObject == nullptr)
            Report(ids_[i], "dangling parent '" + parentId + "'");
        // An object whose named parent is not found is reported, then treated like one without a
        // parent: it goes under the caller's parent and counts as a root.
        Transform* placeUnder = parentObject != nullptr ? &parentObject->transform() : parent;
        // A nested template may have several roots and objects_ has only the first, so the whole
        // set is taken from the instance to be parented together.
        const std::vector<GameObject*> made =
            instances_[i].empty() ? std::vector<GameObject*>{objects_[i]} : instances_[i].roots;
        for (GameObject* object : made) {
            if (placeUnder != nullptr) object->transform().SetParent(placeUnder, false);
            if (parentObject == nullptr) roots.push_back(object);
        }
    }
    return roots;
}

void Template::Creation::AddComponents() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        auto list = entries_[i].find("components");
        if (list == entries_[i].end()) continue;
        if (!list->is_array()) {
            Report(ids_[i], "\"components\" must be a list");
            continue;
        }
        AddComponents(i, *list);
    }
}

void Template::Creation::AddComponents(std::size_t index, const JsonValue& list) {
    for (const auto& declared : list) {
        const std::string typeName = declared.is_object() ? Text(declared, "type") : std::string{};
        const ComponentType* type = engine_.registry().Find(typeName);
        if (type == nullptr) {
            Report(ids_[index], "unknown component type '" + typeName + "'");
            continue;
        }
        Component* component = objects_[index]->AddComponent(type->create(), type->callbacks);
        if (auto enabled = declared.find("enabled"); enabled != declared.end() && enabled->is_boolean()) {
            component->SetEnabled(enabled->get<bool>());
        }
        components_[index].emplace_back(component, &declared);
    }
}

void Template::Creation::ReadFields() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Entries without an object were skipped by AddComponents and have an empty list here, so
        // no null test is needed.
        for (auto [component, declared] : components_[i]) {
            auto fields = declared->find("fields");
            if (fields != declared->end()) ReadInto(*component, *fields, ids_[i], {});
        }
    }
}

// Serves both an entry's own components and overrides; `what` is the message prefix, empty for the
// former. The type's field function drives the reader, which has this object as its resolver, and
// the problems gathered are reported once it is done. A type without such a function has its
// fields passed over silently.
void Template::Creation::ReadInto(Component& component, const JsonValue& fields, const std::string& object,
                                  const std::string& what) {
    const ComponentType* type = engine_.registry().TypeOf(component);
    if (!type->fields) return;
    std::vector<std::string> problems;
    JsonFieldReader::Context context{&problems, this, {}};
    JsonFieldReader reader(fields, context);
    type->fields(component, reader);
    for (const auto& problem : problems) Report(object, what + type->name + " " + problem);
}

// Runs after the nested template has read its own fields inside CreateObjects, so a field given
// here is written last and wins. References in an override resolve against the ids of this file
// and not those of the nested one, because this object is the resolver.
void Template::Creation::ApplyOverrides() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        auto list = entries_[i].find("overrides");
        if (list == entries_[i].end()) continue;
        if (instances_[i].empty() || !list->is_array()) {
            Report(ids_[i], "\"overrides\" must be a list, on an entry with a \"template\"");
            continue;
        }
        for (const auto& entry : *list) ApplyOverride(i, entry);
    }
}

void Template::Creation::ApplyOverride(std::size_t index, const JsonValue& entry) {
    const std::string path = entry.is_object() ? Text(entry, "object") : std::string{};
    const std::string typeName = entry.is_object() ? Text(entry, "component") : std::string{};
    const std::string what = "override of '" + path + "' " + typeName + ": ";
    auto fields = entry.is_object() ? entry.find("fields") : entry.end();
    if (fields == entry.end()) return Report(ids_[index], what + "expected \"component\" and \"fields\"");
    GameObject* object = instances_[index].Find(path);
    if (object == nullptr) return Report(ids_[index], what + "the instance has no such object");
    const ComponentType* type = engine_.registry().Find(typeName);
    Component* component = type != nullptr ? ComponentOfType(*object, type->type) : nullptr;
    if (component == nullptr) return Report(ids_[index], what + "the object has no such component");
    ReadInto(*component, *fields, ids_[index], what);
}

// A missing or non-boolean flag changes nothing, so the root of a nested template keeps the state
// its own file gave it.
void Template::Creation::ApplyActiveFlags() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        if (auto active = entries_[i].find("active"); active != entries_[i].end() && active->is_boolean()) {
            objects_[i]->SetActive(active->get<bool>());
        }
    }
}

Template::Template(std::unique_ptr<Document> document, std::string displayName)
    : document_(std::move(document)), displayName_(std::move(displayName)) {}

// Defined here because unique_ptr needs the complete Document to delete it.
Template::~Template() = default;

std::shared_ptr<Template> Template::Read(const std::filesystem::path& file, std::string displayName) {
    auto text = FileSystem::ReadText(file);
    if (!text) return nullptr;
    return Parse(*text, std::move(displayName));
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string displayName) {
    auto root = ContentFile::Parse(text, displayName, kExpected);
    if (!root) return nullptr;
    auto objects = root->find("objects");
    if (objects == root->end() || !objects->is_array()) {
        Log::Error(displayName + ": expected " + std::string(kExpected));
        return nullptr;
    }
    auto document = std::make_unique<Document>();
    document->objects = std::move(*objects);
    return std::shared_ptr<Template>(new Template(std::move(document), std::move(displayName)));
}

// LoadHere calls this on a cache miss and stores only a non-null result, so a path without a file
// is searched for, and warned about, on each request.
std::shared_ptr<Template> Template::FromResource(Resources& resources, std::string_view path) {
    auto file = resources.Locate(path, {".json"});
    if (!file) {
        Log::Warning("Resource '" + std::string(path) + "' not found");
        return nullptr;
    }
    return Read(*file, "Resources/" + std::string(path) + ".json");
}

std::vector<GameObject*> Template::Create(Engine& engine, int scene, Transform* parent) const {
    Chain chain;
    return Create(engine, scene, parent, chain);
}

// Compares addresses, which works for nested templates because the resource cache hands out the
// same Template for a path it holds. With A > B on the chain and A asked for again, the message
// ends in "A > B > A". Once the chain holds kMaxNesting templates, one more is refused.
bool Template::MayNestIn(const Chain& chain) const {
    const bool cycle = std::ranges::find(chain, this) != chain.end();
    if (!cycle && chain.size() < kMaxNesting) return true;
    std::string names;
    for (const Template* outer : chain) names += outer->displayName_ + " > ";
    Log::Error(displayName_ + ": refused, " +
               (cycle ? std::string("it contains itself")
                      : "templates nest deeper than " + std::to_string(kMaxNesting)) +
               ": " + names + displayName_);
    return false;
}

std::vector<GameObject*> Template::Create(Engine& engine, int scene, Transform* parent, Chain& chain) const {
    if (!MayNestIn(chain)) return {};
    // The chain lists just the templates now under construction, and the matching pop_back keeps
    // it so: two entries side by side may use the same template, while one inside itself is
    // refused.
    chain.push_back(this);
    Creation creation(engine, displayName_, document_->objects, chain);
    // The batch stays open through all passes, so Awake sees parents, fields, overrides and active
    // flags in place. Nested creations open theirs inside it.
    engine.BeginBatch();
    // Objects first, so that parents, references and calls can name any object of the file; components of
    // every object exist before any field is read, because fields may reference them.
    creation.CreateObjects(scene);
    std::vector<GameObject*> roots = creation.Arrange(parent);
    creation.AddComponents();
    creation.ReadFields();
    creation.ApplyOverrides();
    creation.ApplyActiveFlags();
    engine.EndBatch();
    chain.pop_back();
    return roots;
}

}  // namespace platform
