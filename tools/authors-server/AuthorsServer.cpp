/*
 * Answers the game's sync from a content folder: form posts get JSON or text, GET paths get files
 * and the region reply. The constructor sets the limits, registers the routes and has replies
 * logged before they are sent. Project handlers go through CheckedProject, which tests field
 * presence, then the signature, then loads the project and compares its values; the first failure
 * writes a short text and ends the request. A refused form is told by that text, as its status is
 * left alone unless the project cannot be read. ServeWeb adds a catch-all route and relies on the
 * others being registered already.
 */
#include "AuthorsServer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace authors_server {
namespace {

// WriteLogLine also uses this type to recognise refusals, so a short one-line reply sent with it
// is quoted in the log.
constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json";
// ServeAdFile cuts exactly this many characters off the path, so the closing slash must stay.
constexpr const char* kAdsPrefix = "/vantrelads/ads/";
// The game's forms are a few hundred bytes; anything near this is not the game.
constexpr std::size_t kMaxFormBytes = 64 * 1024;
// The platforms FetchAdFiles accepts. The other handlers go by the "Platforms" list of the project
// itself.
constexpr std::array kPlatforms = {"Google", "Apple", "Amazon", "UDP"};

// Sets the body and type but not the status; a caller that wants an error status sets it as well.
void Refuse(httplib::Response& response, const std::string& text) {
    response.set_content(text, kText);
}

void ReplyJson(httplib::Response& response, const ContentFolder::Json& json) {
    response.set_content(json.dump(), kJson);
}

// Gives {"Data": [...]}. The array is taken by value, so a caller that is finished with its own
// can move it in.
ContentFolder::Json Wrapped(ContentFolder::Json array) {
    ContentFolder::Json wrapped = ContentFolder::Json::object();
    wrapped["Data"] = std::move(array);
    return wrapped;
}

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// them apart.
std::string Text(const ContentFolder::Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The match is exact and depends on case; entries that are not strings are passed over, and a
// missing list contains nothing.
bool Lists(const ContentFolder::Json& json, const char* key, const std::string& value) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return false;
    return std::ranges::any_of(*it, [&](const auto& entry) { return entry.is_string() && entry == value; });
}

// Accepts a whole positive number and nothing else: "12" gives 12, while "", "0", "-1", "3x" and a
// number too large for int give no value. Comparing `end` with the end of the text is what refuses
// "3x".
std::optional<int> Count(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

/// A value as it may appear in a log line: control characters replaced, long values cut.
std::string LogSafe(std::string_view value) {
    constexpr std::size_t kMaxLength = 64;
    std::string safe;
    // Without the cast, bytes from 0x80 up would be negative where char is signed, fall below 0x20
    // and turn accented letters into question marks.
    for (const char c : value.substr(0, kMaxLength)) safe += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (value.size() > kMaxLength) safe += "…";
    return safe;
}

/// Fields shown in the log: the game's own, none of them secret. A field under any other name is only
/// counted, for it may be the credential misnamed ("signature", "UserSignature", "Signature ").
bool IsLoggedField(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kLogged = {"ProjectId", "Version",  "Platform",
                                                                "Brand",     "Category", "Count"};
    if (std::ranges::find(kLogged, name) != kLogged.end()) return true;
    // ProjectId1, ProjectId2… of the house-ad file request.
    const std::string_view position =
        name.substr(std::min(name.size(), std::string_view("ProjectId").size()));
    // "ProjectId12" leaves "12" and is logged; "ProjectIdX" and "ProjectId12345" are merely
    // counted. Taking the smaller length above keeps substr from throwing on names shorter than
    // "ProjectId".
    return name.starts_with("ProjectId") && !position.empty() && position.size() <= 4 &&
           position.find_first_not_of("0123456789") == std::string_view::npos;
}

// Looks at the text from the last dot on, so "a.min.js" counts as ".js". The comparison depends on
// case, and an extension not in the table is sent as plain bytes.
const char* ContentTypeOf(const std::filesystem::path& file) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 10> kTypes = {{
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".webm", "video/webm"},
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".data", "application/octet-stream"},
    }};
    const std::string extension = file.extension().string();
    const auto type = std::ranges::find(kTypes, extension, &std::pair<std::string_view, const char*>::first);
    return type != kTypes.end() ? type->second : "application/octet-stream";
}

// `link` is a path relative to the folder. The folder's Find decides whether it may be served and
// fills in `file`; the cases differ in status so that a path leading outside gets 403 and an
// absent file 404.
void ServeFile(const ServedFolder& folder, std::string_view link, httplib::Response& response) {
    std::filesystem::path file;
    switch (folder.Find(link, file)) {
        case ServedFolder::Lookup::Outside:
            response.status = 403;
            return Refuse(response, "Forbidden");
        case ServedFolder::Lookup::Missing:
            response.status = 404;
            return Refuse(response, "Not Found");
        case ServedFolder::Lookup::Found:
            break;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The body is read after this function has returned, so the stream must outlive it. The shared
    // pointer does that and also keeps the lambda copyable, which a stream held by value would
    // not.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    // The file may have gone or be unreadable since the lookup. This has to be settled before a
    // size is promised to the client.
    if (error || !*in) {
        response.status = 404;
        return Refuse(response, "Not Found");
    }
    // Read as it is sent, so a page's large files cost each request a buffer, not their size.
    response.set_content_provider(
        size, ContentTypeOf(file), [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // Sends at most 64 KiB per call, and httplib calls again with a later offset until the
            // declared size is reached: a file of 200,000 bytes takes four calls.
            std::vector<char> buffer(std::min<std::size_t>(length, 64 * 1024));
            in->seekg(static_cast<std::streamoff>(offset));
            in->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // False breaks off the transfer, either because the client stopped taking data or
            // because the file became shorter than its declared size and has no more bytes to
            // give.
            return in->gcount() > 0 && sink.write(buffer.data(), static_cast<std::size_t>(in->gcount()));
        });
}

}  // namespace

AuthorsServer::AuthorsServer(std::filesystem::path content, LogSink log)
    : content_(std::move(content)), log_(std::move(log)) {
    // Bounds for a client that is slow or hostile; a player's phone sends each request whole within
    // moments of the last (see GuardedServer for how each is applied).
    server_.set_payload_max_length(kMaxFormBytes);
    server_.set_read_timeout(std::chrono::seconds(5));
    server_.set_write_timeout(std::chrono::seconds(5));
    server_.set_keep_alive_timeout(5);
    server_.set_keep_alive_max_count(100);
    // Turns a member function into the kind of handler httplib takes. The lambda keeps `this`, so
    // the object must stay at its address while the server runs.
    const auto route = [this](auto handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            (this->*handler)(request, response);
        };
    };
    server_.Post("/tvk/fetchproject.php", route(&AuthorsServer::FetchProject));
    server_.Post("/tvk/fetchadplacements.php", route(&AuthorsServer::FetchPlacements));
    server_.Post("/vantrelads/scripts/fetchnetworkdata.php", route(&AuthorsServer::FetchNetworkData));
    server_.Post("/vantrelads/scripts/fetchcpproject.php", route(&AuthorsServer::FetchPromotedProjects));
    server_.Post("/vantrelads/scripts/fetchcpadurl.php", route(&AuthorsServer::FetchAdFiles));
    server_.Get(std::string(kAdsPrefix) + ".*", route(&AuthorsServer::ServeAdFile));
    server_.Get(kRegionPath, route(&AuthorsServer::ServeRegion));
    // Logged before the reply goes out, not after: a client holding its reply can count on the line being
    // in the log already (the tests read the log as soon as their request completes).
    server_.set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        WriteLogLine(request, response);
    });
}

void AuthorsServer::FetchProject(const httplib::Request& request, httplib::Response& response) const {
    const auto project = CheckedProject(request, response, {"ProjectId", "Signature", "Version", "Platform"});
    // An empty result means that CheckedProject has already written the refusal, so the handler
    // leaves the response as it is.
    if (!project) return;
    const auto record = project->find("Project");
    // A project can pass the checks and still lack this part, which gets its own text so that an
    // author can tell it from a wrong id or signature.
    if (record == project->end() || !record->is_object())
        return Refuse(response, "Sorry, no project record synced for this project");
    ReplyJson(response, *record);
}

void AuthorsServer::FetchPlacements(const httplib::Request& request, httplib::Response& response) const {
    const auto project = CheckedProject(request, response, {"ProjectId", "Signature", "Platform"});
    if (!project) return;
    const auto placements = project->find("Placements");
    if (placements == project->end() || !placements->is_array())
        return Refuse(response, "Sorry, no ad placements synced for this project");
    ReplyJson(response, Wrapped(*placements));
}

void AuthorsServer::FetchNetworkData(const httplib::Request& request, httplib::Response& response) const {
    const auto project =
        CheckedProject(request, response, {"ProjectId", "Signature", "Platform", "Brand"}, {"Brand"});
    if (!project) return;
    const auto networks = project->find("Networks");
    if (networks == project->end() || !networks->is_array())
        return Refuse(response, "Sorry, no network data synced for this project");
    // The scripts answer in the order the game builds its sequences from: by sequence, then by the
    // author's sort index within it.
    Json records = *networks;
    // Missing fields count as 0, and records with equal keys keep the order of the content. Pairs
    // compare the list id first: (2,1), (1,5), (1,2) become (1,2), (1,5), (2,1).
    std::stable_sort(records.begin(), records.end(), [](const Json& a, const Json& b) {
        const auto key = [](const Json& r) {
            return std::pair(r.value("NetworkListId", 0), r.value("SortIndex", 0));
        };
        return key(a) < key(b);
    });
    ReplyJson(response, Wrapped(std::move(records)));
}

void AuthorsServer::FetchPromotedProjects(const httplib::Request& request,
                                          httplib::Response& response) const {
    const auto project =
        CheckedProject(request, response, {"ProjectId", "Signature", "Platform", "Brand", "Category"},
                       {"Brand", "Category"});
    if (!project) return;
    Json ids = Json::array();
    Json texts = Json::array();
    for (const Json& id : project->value("CrossPromo", Json::array())) {
        if (!id.is_number_integer()) continue;
        // Asks the content directly and not through LoadProject, which would write a refusal: a
        // promoted id without a project is skipped and the others are still sent.
        const auto promoted = content_.Project(std::to_string(id.get<std::int64_t>()));
        if (!promoted) continue;
        ids.push_back(Json{{"Id", id}});
        // Each text becomes an entry of its own. A project with three texts gives one id and three
        // messages; one with none still gives its id.
        for (const Json& text : promoted->value("PromoTexts", Json::array()))
            texts.push_back(Json{{"Project", id}, {"PromoMessage", text}});
    }
    if (ids.empty()) return Refuse(response, "No Promo Message Synced");
    // Two JSON documents separated by one line break. dump() without indentation writes no line
    // break itself, so the reader can split there. The break also keeps WriteLogLine from taking a
    // short reply for a refusal.
    response.set_content(Wrapped(ids).dump() + "\n" + Wrapped(texts).dump(), kText);
}

void AuthorsServer::FetchAdFiles(const httplib::Request& request, httplib::Response& response) const {
    // CheckedProject does not fit here, because the form names several projects in numbered
    // fields. The field and signature checks are therefore called directly, still ahead of the
    // first project lookup.
    if (!HasFields(request, response, {"Signature", "Platform", "Count"}) ||
        !SignatureAccepted(request, response))
        return;
    const std::string platform = request.get_param_value("Platform");
    // `platform` is a std::string, so the names are compared by their characters although the
    // table holds pointers.
    if (std::ranges::find(kPlatforms, platform) == kPlatforms.end())
        return Refuse(response, "Invalid Platform");
    const auto count = Count(request.get_param_value("Count"));
    if (!count) return Refuse(response, "Invalid Count");
    Json records = Json::array();
    // Positions start at 1 and the loop returns at the first one without a field: Count=1000 with
    // two ids sent is refused at ProjectId3. A refusal drops the records gathered so far.
    for (int position = 1; position <= *count; ++position) {
        const std::string field = "ProjectId" + std::to_string(position);
        if (!request.has_param(field)) return Refuse(response, "Invalid Count: no " + field);
        const auto project = LoadProject(request.get_param_value(field), response);
        if (!project) return;
        // A game not in this platform's store has nothing to link to there.
        const std::string link = Text(project->value("StoreLinks", Json::object()), platform.c_str());
        if (link.empty()) continue;
        for (const Json& ad : project->value("Ads", Json::array())) {
            records.push_back(Json{{"Name", Text(*project, "Name")},
                                   {"Project", std::stoll(request.get_param_value(field))},
                                   {"AdType", ad.value("AdType", 0)},
                                   {"FileLink", ad.value("FileLink", "")},
                                   {"DownloadLink", link}});
        }
    }
    ReplyJson(response, Wrapped(std::move(records)));
}

void AuthorsServer::ServeAdFile(const httplib::Request& request, httplib::Response& response) const {
    // The route matches paths that begin with the prefix, so the cut stays in range:
    // "/vantrelads/ads/2001/banner.png" gives "2001/banner.png".
    ServeFile(content_.ads(), std::string_view(request.path).substr(std::string_view(kAdsPrefix).size()),
              response);
}

void AuthorsServer::ServeWeb(std::filesystem::path folder) {
    // Last, so the sync's own paths keep their handlers.
    server_.Get("/.*", [web = ServedFolder(std::move(folder))](const httplib::Request& request,
                                                               httplib::Response& response) {
        const std::string_view link = std::string_view(request.path).substr(1);
        // Just the root falls back to index.html; "/assets/" leaves "assets/" and goes to the
        // lookup like any other link.
        ServeFile(web, link.empty() ? "index.html" : link, response);
    });
}

void AuthorsServer::ServeRegion(const httplib::Request&, httplib::Response& response) const {
    const auto reply = content_.RegionReply();
    if (!reply) {
        response.status = 404;
        return Refuse(response, "Not Found");
    }
    response.set_content(*reply, kJson);
}

// Returns the project, or nothing once the refusal is written. `fields` need only be present,
// while those in `matching` must equal the project's own values. A name in `matching` belongs in
// `fields` too, since an absent field reads as an empty string. "Platform" is read for each
// caller, so it belongs there as well.
std::optional<ContentFolder::Json> AuthorsServer::CheckedProject(
    const httplib::Request& request, httplib::Response& response, std::initializer_list<const char*> fields,
    std::initializer_list<const char*> matching) const {
    // The credential first: without it nobody learns which project ids exist.
    if (!HasFields(request, response, fields) || !SignatureAccepted(request, response)) return std::nullopt;
    auto project = LoadProject(request.get_param_value("ProjectId"), response);
    if (!project) return std::nullopt;
    if (!Lists(*project, "Platforms", request.get_param_value("Platform"))) {
        Refuse(response, "Invalid Platform");
        return std::nullopt;
    }
    for (const char* field : matching) {
        if (Text(*project, field) != request.get_param_value(field)) {
            Refuse(response, std::string(field) + " mismatch");
            return std::nullopt;
        }
    }
    return project;
}

bool AuthorsServer::HasFields(const httplib::Request& request, httplib::Response& response,
                              std::initializer_list<const char*> fields) const {
    // The first absent name in the caller's order decides the message. A field sent with an empty
    // value counts as present.
    for (const char* field : fields) {
        if (!request.has_param(field)) {
            Refuse(response, std::string("Invalid request: no ") + field);
            return false;
        }
    }
    return true;
}

bool AuthorsServer::SignatureAccepted(const httplib::Request& request, httplib::Response& response) const {
    if (content_.SignatureMatches(request.get_param_value("Signature"))) return true;
    Refuse(response, "Invalid Signature");
    return false;
}

std::optional<ContentFolder::Json> AuthorsServer::LoadProject(const std::string& id,
                                                              httplib::Response& response) const {
    std::string problem;
    auto project = content_.Project(id, &problem);
    // Tested before the project itself, so content that cannot be read gives status 500 and is not
    // mistaken for an unknown id. The details go to the log, and the client gets a general
    // sentence.
    if (!problem.empty()) {
        log_("content error: " + problem);
        response.status = 500;
        Refuse(response, "Sorry, the server cannot read this project");
        return std::nullopt;
    }
    if (!project) Refuse(response, "Invalid Project ID");
    return project;
}

void AuthorsServer::WriteLogLine(const httplib::Request& request, const httplib::Response& response) const {
    // A file's reply is sent from the file, so its size is the declared one.
    const std::size_t size = response.content_provider_ ? response.content_length_ : response.body.size();
    std::string line = request.remote_addr + " " + request.method + " " + LogSafe(request.path) + " " +
                       std::to_string(response.status) + " " + std::to_string(size) + " bytes";
    std::size_t unlisted = 0;
    // Query parameters of a GET are among these as well, so "/assets/splash.png?v=2" adds one to
    // the count of fields not logged.
    for (const auto& [name, value] : request.params) {
        // The credential is a secret: only its length, which is what an author checks first.
        if (name == "Signature") {
            line += " Signature=(hidden, " + std::to_string(value.size()) + " characters)";
        } else if (IsLoggedField(name)) {
            // The name needs no cleaning, since IsLoggedField lets through just the listed names
            // and "ProjectId" followed by digits.
            line += " " + name + "=" + LogSafe(value);
        } else {
            ++unlisted;
        }
    }
    if (unlisted > 0) line += " (" + std::to_string(unlisted) + " other fields not logged)";
    // Refused forms usually keep the status of a success, so the log quotes their text to tell
    // them apart. A reply counts as a refusal when it is plain text on a single line of at most 80
    // bytes.
    const bool refusal = response.get_header_value("Content-Type") == kText &&
                         response.body.find('\n') == std::string::npos && response.body.size() <= 80;
    if (refusal) line += " -> \"" + response.body + "\"";
    log_(line);
}

}  // namespace authors_server
