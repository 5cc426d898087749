#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/FieldVisitor.h"

namespace platform {

/// Writes a record's fields as a JSON object, keys in declaration order. Identical records give
/// identical text; `pretty` only adds line breaks and indentation.
std::string WriteJson(const RecordAccess& record, bool pretty);

/// Reads a JSON object into a record: missing keys keep their value, unknown keys are ignored, a value
/// of the wrong kind is skipped and described in `problems`. False when the text is not a JSON object.
bool ReadJson(std::string_view text, const RecordAccess& record,
              std::vector<std::string>* problems = nullptr);

/// Whether the text is a JSON object with this key: a reader can tell a missing key from one that holds
/// the field's initial value.
bool JsonHasKey(std::string_view text, std::string_view key);

template <HasFields T>
std::string ToJson(const T& record, bool pretty = false) {
    return WriteJson(MakeRecordAccess(const_cast<T&>(record)), pretty);
}

template <HasFields T>
bool FromJson(std::string_view text, T& record, std::vector<std::string>* problems = nullptr) {
    return ReadJson(text, MakeRecordAccess(record), problems);
}

}  // namespace platform
