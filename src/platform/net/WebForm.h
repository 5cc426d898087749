#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The fields of a form post, sent in the order they were added: the publisher's scripts read some
/// fields by position (ProjectId1, ProjectId2 …), so the order is part of what a request says.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value);
    const std::vector<Field>& fields() const { return fields_; }

    /// The body as application/x-www-form-urlencoded over the fields' UTF-8 bytes: "name=value&…".
    std::string Encode() const;
    /// One name or value: letters, digits and "*-._" stay, a space becomes "+", every other byte is
    /// "%XX" with upper-case hex, so text in any language travels unchanged.
    static std::string EncodeComponent(std::string_view text);

private:
    std::vector<Field> fields_;
};

}  // namespace platform
