/*
 * Converts records to JSON text and back by passing a field visitor to the record's own visit
 * function, with a JsonValue tree in between. Reading parses the whole text first, so a failed
 * read leaves the record untouched.
 */
#include "platform/object/Json.h"

#include "platform/object/JsonFieldReader.h"
#include "platform/object/JsonFieldWriter.h"

namespace platform {

std::string WriteJson(const RecordAccess& record, bool pretty) {
    JsonValue object = JsonValue::object();
    JsonFieldWriter writer(object);
    record.visit(record.record, writer);
    return object.dump(pretty ? 4 : -1);
}

bool ReadJson(std::string_view text, const RecordAccess& record, std::vector<std::string>* problems) {
    std::string error;
    const auto parsed = ParseJson(text, error);
    if (!parsed) {
        if (problems != nullptr) problems->push_back(error);
        return false;
    }
    const JsonValue& object = *parsed;
    if (!object.is_object()) {
        if (problems != nullptr) problems->push_back("expected a JSON object");
        return false;
    }
    // The reader keeps a reference to this context, so it must outlive the visit.
    JsonFieldReader::Context context{problems, nullptr, {}};
    JsonFieldReader reader(object, context);
    record.visit(record.record, reader);
    // Still true when single fields were skipped; only `problems` tells.
    return true;
}

bool JsonHasKey(std::string_view text, std::string_view key) {
    std::string error;
    const auto parsed = ParseJson(text, error);
    // Looks at top-level keys only, and a null value counts as present: {"a":null} has "a".
    return parsed && parsed->is_object() && parsed->contains(std::string(key));
}

}  // namespace platform
