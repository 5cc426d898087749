#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class GameObject;
class Resources;
class Transform;

/// Objects described in a JSON file — a scene, or a template loaded by resource path — ready to be
/// created any number of times. Content errors are logged with the file and the object, and the rest of
/// the file still loads.
///
/// An entry may be an instance of another template (`"template": "<resource path>"`): the entry's name,
/// tag, layer and pose go to the instance's first root, and its other roots keep their places beside it
/// under the entry's parent. `"overrides"` sets fields on the instance's components after its own file
/// set them: `[{"object": "Label", "component": "Text", "fields": {"text": "Hi"}}]`, where "object" is a
/// root's name or a path of names below the first root ("Frame/Label"), and absent means the first root.
/// A template that contains itself, directly or through others, or nests deeper than `kMaxNesting`, is
/// refused with the chain of files named.
class Template {
public:
    static constexpr std::size_t kMaxNesting = 16;

    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// Reads and parses a file; none (with the reason logged) when it is missing or not valid JSON.
    static std::shared_ptr<Template> Read(const std::filesystem::path& file, std::string displayName);
    /// Parses text; `displayName` names it in messages.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string displayName);
    /// Resource loading: "<assets>/Resources/<path>.json".
    static std::shared_ptr<Template> FromResource(Resources& resources, std::string_view path);

    const std::string& displayName() const { return displayName_; }

    /// Creates the objects in `scene`, under `parent` when given; returns the objects without a parent in
    /// the file (with every root of the template instances among them), in file order. They get Awake and
    /// OnEnable once all of them exist and are wired.
    std::vector<GameObject*> Create(Engine& engine, int scene, Transform* parent) const;

private:
    struct Document;
    class Creation;
    /// The templates being created around this one, outermost first.
    using Chain = std::vector<const Template*>;

    Template(std::unique_ptr<Document> document, std::string displayName);
    std::vector<GameObject*> Create(Engine& engine, int scene, Transform* parent, Chain& chain) const;
    /// False (logged) when this template is in the chain already or the chain is as deep as allowed.
    bool MayNestIn(const Chain& chain) const;

    std::unique_ptr<Document> document_;
    std::string displayName_;
};

}  // namespace platform
