#pragma once

#include <memory>
#include <string>

namespace platform {

class Template;

/// A field that names a template by resource path, for components that create objects at run time (a
/// list's row, a house-ad view). Scene and template files give the path as text; while such a file loads,
/// the template is loaded and a missing or broken one is reported with the field. An empty path names none.
struct TemplateReference {
    std::string path;

    /// The template, from the current engine's resource cache; none for an empty path, and none (logged)
    /// when it cannot be loaded.
    std::shared_ptr<const Template> Get() const;
};

}  // namespace platform
