#include "platform/object/Template.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/JsonFieldReader.h"
#include "platform/object/JsonValue.h"
#include "platform/object/LayerMask.h"
#include "platform/object/SceneResolver.h"

namespace platform {

struct Template::Document {
    JsonValue objects;  ///< the "objects" array
};

namespace {

std::string Text(const JsonValue& entry, const char* key, std::string fallback = {}) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string IdOf(const JsonValue& entry, std::size_t index) {
    return Text(entry, "id", Text(entry, "name", "#" + std::to_string(index)));
}

/// One Create call: the file's entries, the objects made for them (by id), and the problems found,
/// reported per object.
class Creation final : public SceneResolver {
public:
    Creation(Engine& engine, std::string file, const JsonValue& entries)
        : engine_(engine),
          file_(std::move(file)),
          entries_(entries),
          objects_(entries.size()),
          ids_(entries.size()),
          components_(entries.size()) {}

    GameObject* Resolve(std::string_view id) override {
        auto it = byId_.find(id);
        return it != byId_.end() ? it->second : nullptr;
    }

    bool Bind(AuthoredCall& call, std::string& reason) override;

    void Report(const std::string& object, const std::string& problem) const {
        Log::Error(file_ + ": object '" + object + "': " + problem);
    }

    void CreateObjects(int scene);
    /// Parents every object; returns those without a parent in the file, placed under `parent` if given.
    std::vector<GameObject*> Arrange(Transform* parent);
    void AddComponents();
    void ReadFields();
    void ApplyActiveFlags();

private:
    GameObject* CreateObject(const JsonValue& entry, const std::string& id, int scene);
    void AddComponents(std::size_t index, const JsonValue& list);

    Engine& engine_;
    std::string file_;
    const JsonValue& entries_;
    std::vector<GameObject*> objects_;
    std::vector<std::string> ids_;
    std::vector<std::vector<std::pair<Component*, const JsonValue*>>> components_;
    std::map<std::string, GameObject*, std::less<>> byId_;
};

glm::vec3 ReadVector(const JsonValue& entry, const char* key, glm::vec3 fallback, const Creation& creation,
                     const std::string& id) {
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        creation.Report(id, std::string("'") + key + "' must be a list of 3 numbers");
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

void ApplyObjectSettings(GameObject& object, const JsonValue& entry, const Creation& creation,
                         const std::string& id) {
    if (auto it = entry.find("name"); it != entry.end() && it->is_string())
        object.SetName(it->get<std::string>());
    if (auto it = entry.find("tag"); it != entry.end() && it->is_string())
        object.SetTag(it->get<std::string>());
    if (auto it = entry.find("layer"); it != entry.end()) {
        int layer = -1;
        if (it->is_number_integer()) layer = static_cast<int>(it->get<std::int64_t>());
        if (it->is_string()) layer = LayerMask::NameToLayer(it->get<std::string>());
        if (layer < 0 || layer > 31) {
            creation.Report(id, "unknown layer " + it->dump());
        } else {
            object.SetLayer(layer);
        }
    }
    Transform& t = object.transform();
    t.SetLocalPosition(ReadVector(entry, "position", t.localPosition(), creation, id));
    if (entry.contains("rotation")) t.SetLocalEulerAngles(ReadVector(entry, "rotation", {}, creation, id));
    t.SetLocalScale(ReadVector(entry, "scale", t.localScale(), creation, id));
}

bool Creation::Bind(AuthoredCall& call, std::string& reason) {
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
    for (const auto& component : target->components()) {
        const Component& candidate = *component;
        if (std::type_index(typeid(candidate)) == type->type) {
            call.resolved = component.get();
            break;
        }
    }
    if (!call.resolved) {
        reason = "object '" + call.target + "' has no " + call.component + " for " + call.operation;
        return false;
    }
    call.invoke = *operation;
    return true;
}

void Creation::CreateObjects(int scene) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const JsonValue& entry = entries_[i];
        ids_[i] = entry.is_object() ? IdOf(entry, i) : "#" + std::to_string(i);
        if (!entry.is_object()) {
            Report(ids_[i], "expected an object");
            continue;
        }
        if (byId_.contains(ids_[i])) Report(ids_[i], "the id is used twice; references find the first");
        objects_[i] = CreateObject(entry, ids_[i], scene);
        if (objects_[i] == nullptr) continue;
        byId_.emplace(ids_[i], objects_[i]);
        ApplyObjectSettings(*objects_[i], entry, *this, ids_[i]);
    }
}

GameObject* Creation::CreateObject(const JsonValue& entry, const std::string& id, int scene) {
    const std::string path = Text(entry, "template");
    if (path.empty()) return engine_.CreateObject(Text(entry, "name", id), scene);
    auto source = engine_.resources().LoadHere<Template>(path);
    auto roots = source ? source->Create(engine_, scene, nullptr) : std::vector<GameObject*>{};
    if (roots.empty()) {
        Report(id, "template '" + path + "' gave no object");
        return nullptr;
    }
    return roots.front();
}

std::vector<GameObject*> Creation::Arrange(Transform* parent) {
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        const std::string parentId = Text(entries_[i], "parent");
        GameObject* parentObject = parentId.empty() ? nullptr : Resolve(parentId);
        if (!parentId.empty() && parentObject == nullptr)
            Report(ids_[i], "dangling parent '" + parentId + "'");
        if (parentObject != nullptr) {
            objects_[i]->transform().SetParent(&parentObject->transform(), false);
            continue;
        }
        if (parent != nullptr) objects_[i]->transform().SetParent(parent, false);
        roots.push_back(objects_[i]);
    }
    return roots;
}

void Creation::AddComponents() {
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

void Creation::AddComponents(std::size_t index, const JsonValue& list) {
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

void Creation::ReadFields() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (auto [component, declared] : components_[i]) {
            const ComponentType* type = engine_.registry().TypeOf(*component);
            auto fields = declared->find("fields");
            if (fields == declared->end() || !type->fields) continue;
            std::vector<std::string> problems;
            JsonFieldReader::Context context{&problems, this, {}};
            JsonFieldReader reader(*fields, context);
            type->fields(*component, reader);
            for (const auto& problem : problems) Report(ids_[i], type->name + " " + problem);
        }
    }
}

void Creation::ApplyActiveFlags() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (objects_[i] == nullptr) continue;
        if (auto active = entries_[i].find("active"); active != entries_[i].end() && active->is_boolean()) {
            objects_[i]->SetActive(active->get<bool>());
        }
    }
}

}  // namespace

Template::Template(std::unique_ptr<Document> document, std::string displayName)
    : document_(std::move(document)), displayName_(std::move(displayName)) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::Read(const std::filesystem::path& file, std::string displayName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(displayName + ": cannot be read (" + file.string() + ")");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), std::move(displayName));
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string displayName) {
    std::string error;
    auto parsed = ParseJson(text, error);
    if (!parsed) {
        Log::Error(displayName + ": " + error);
        return nullptr;
    }
    JsonValue& root = *parsed;
    auto document = std::make_unique<Document>();
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        Log::Error(displayName + ": expected an object with an \"objects\" list");
        return nullptr;
    }
    document->objects = std::move(root["objects"]);
    return std::shared_ptr<Template>(new Template(std::move(document), std::move(displayName)));
}

std::shared_ptr<Template> Template::FromResource(Resources& resources, std::string_view path) {
    auto file = resources.Locate(path, {".json"});
    if (!file) {
        Log::Warning("Resource '" + std::string(path) + "' not found");
        return nullptr;
    }
    return Read(*file, "Resources/" + std::string(path) + ".json");
}

std::vector<GameObject*> Template::Create(Engine& engine, int scene, Transform* parent) const {
    Creation creation(engine, displayName_, document_->objects);
    engine.BeginBatch();
    // Objects first, so that parents, references and calls can name any object of the file; components of
    // every object exist before any field is read, because fields may reference them.
    creation.CreateObjects(scene);
    std::vector<GameObject*> roots = creation.Arrange(parent);
    creation.AddComponents();
    creation.ReadFields();
    creation.ApplyActiveFlags();
    engine.EndBatch();
    return roots;
}

}  // namespace platform
