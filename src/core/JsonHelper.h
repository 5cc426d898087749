#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Json.h"

namespace VantrelInteractive::Tavrik {

/// JSON arrays wrapped in an object {"Data": [...]}, the form the authors' server replies in, because
/// records are read and written as objects at the top level.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(std::span<const T> array, bool prettyPrint = false) {
        const Wrapper<T> wrapper{std::vector<T>(array.begin(), array.end())};
        return platform::ToJson(wrapper, prettyPrint);
    }

    /// The array under "Data" (empty when the key is missing); none when the text is not a JSON object.
    /// Values of the wrong kind are skipped and, when `problems` is given, described there.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json,
                                                  std::vector<std::string>* problems = nullptr) {
        Wrapper<T> wrapper;
        if (!platform::FromJson(json, wrapper, problems)) return std::nullopt;
        return std::move(wrapper.Data);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Data;

        template <class V>
        void Fields(V& v) {
            v("Data", Data);
        }
    };
};

}  // namespace VantrelInteractive::Tavrik
