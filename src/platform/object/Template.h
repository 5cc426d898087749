#pragma once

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
class Template {
public:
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
    /// the file, in file order. They get Awake and OnEnable once all of them exist and are wired.
    std::vector<GameObject*> Create(Engine& engine, int scene, Transform* parent) const;

private:
    struct Document;
    Template(std::unique_ptr<Document> document, std::string displayName);

    std::unique_ptr<Document> document_;
    std::string displayName_;
};

}  // namespace platform
