/*
 * Sends real HTTP requests to a server on the loopback address and checks what the game's code
 * sees of the replies. A test registers its handlers, calls Listen and sends a request, either
 * directly or from a Fetcher component whose routine awaits it. Most tests run on the fixture's
 * simulated clock, where a frame waits for a due reply, so results fall on exact frame numbers.
 * Others build a second engine with that clock off, where stepping goes on without waiting.
 * Handlers run on the server's side and share the test's local variables, which therefore have to
 * outlive the exchange.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "LoopbackFixture.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequests.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

using namespace platform;
using testing_support::LoopbackFixture;

namespace {

/// Awaits one GET from a routine, as the game's routines do, and notes when it resumed.
class Fetcher final : public Component {
public:
    std::string url;
    double timeout = 0.0;  ///< seconds; 0 keeps the default
    bool resumed = false;
    std::uint64_t sentFrame = 0;
    std::uint64_t resumedFrame = 0;
    std::string error;

    void Start() override { StartCoroutine(Fetch()); }

private:
    // The request is a local of the routine, so it lives in the coroutine's frame and goes when
    // the routine is destroyed. Awaiting it also sends it, which is why there is no call to Send
    // and why the frame number is noted just before.
    Routine Fetch() {
        WebRequest request = WebRequest::Get(url);
        if (timeout > 0.0) request.SetTimeout(timeout);
        sentFrame = Time::frameCount();
        co_await request;
        resumed = true;
        resumedFrame = Time::frameCount();
        error = request.error();
    }
};

// Binary mode keeps line endings as they are, so the result can be compared byte for byte. A file
// that cannot be opened reads as empty.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lists whatever is in the folder, so a leftover partial file would show up. The names are sorted
// because the directory iterator promises no order.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

/// A certificate for 127.0.0.1 that nobody vouches for: what a server in the middle would show.
struct SelfSignedCertificate {
    SelfSignedCertificate() : key(EVP_RSA_gen(2048)), certificate(X509_new()) {
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from now for an hour, so its dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Naming the subject as issuer and signing with its own key is what makes the certificate
        // self-signed: no known authority stands behind it.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key;
    X509* certificate;
};

class WebRequestTest : public LoopbackFixture {
protected:
    /// Sends the request and steps the frames a headless run needs for it: the send's and the next.
    void Complete(WebRequest& request) {
        // A fatal assertion leaves only this helper, so after a failure here the caller's checks
        // still run.
        request.Send();
        Step(1);
        ASSERT_TRUE(request.isDone());
    }

    // Start does not run until the next step, so a test can still set the time-out on the returned
    // component before the request leaves.
    Fetcher* AddFetcher(std::string url) {
        auto* fetcher = engine().CreateObject("Fetcher")->AddComponent<Fetcher>();
        fetcher->url = std::move(url);
        return fetcher;
    }
};

TEST_F(WebRequestTest, AFormPostSendsItsFieldsInOrderPercentEncodedAsUtf8) {
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> parsed;
    server.Post("/form", [&](const httplib::Request& request, httplib::Response& response) {
        contentType = request.get_header_value("Content-Type");
        body = request.body;
        // The server keeps parameters in a multimap sorted by name, so this list comes out as
        // Name, ProjectId, Signature. The order the form was sent in is checked on the raw body
        // instead.
        for (const auto& [name, value] : request.params) parsed.emplace_back(name, value);
        response.set_content("ok", "text/plain");
    });
    Listen();

    WebForm form;
    form.AddField("ProjectId", "1001");
    form.AddField("Name", "Café über 東京");
    // Holds the characters that would break a form body if left bare: & and = would split the
    // field, + would be read back as a space and % would start an escape.
    form.AddField("Signature", "a&b=c+d e%");
    WebRequest request = WebRequest::Post(Url("/form"), form);
    Complete(request);

    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "ok");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(body,
              "ProjectId=1001&Name=Caf%C3%A9+%C3%BCber+%E6%9D%B1%E4%BA%AC&Signature=a%26b%3Dc%2Bd+e%25");
    // The server reads back exactly the text that was sent.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Name", "Café über 東京"}, {"ProjectId", "1001"}, {"Signature", "a&b=c+d e%"}};
    EXPECT_EQ(parsed, expected);
}

// The 256 values include the zero byte and both line-break characters, so a body handled as a C
// string or as text would come back short or altered.
TEST_F(WebRequestTest, AGetReceivesEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    server.Get("/bytes", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(all, "application/octet-stream");
    });
    Listen();

    WebRequest request = WebRequest::Get(Url("/bytes"));
    Complete(request);

    EXPECT_EQ(request.error(), "");
    ASSERT_EQ(request.bytes().size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(std::to_integer<int>(request.bytes()[i]), i) << i;
}

// The status line serves as the error text, while the code and the body stay readable, so a caller
// can still show what the server wrote.
TEST_F(WebRequestTest, AnErrorStatusIsAnErrorThatKeepsItsBody) {
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("Sorry, no such file", "text/plain");
    });
    Listen();

    WebRequest request = WebRequest::Get(Url("/missing"));
    Complete(request);

    EXPECT_EQ(request.error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request.responseCode(), 404);
    EXPECT_EQ(request.text(), "Sorry, no such file");
    EXPECT_TRUE(log.Contains("failed: HTTP/1.1 404 Not Found", LogLevel::Warning));
}

// No reply ever starts, so the response code stays 0, which sets a transport failure apart from an
// error status such as 404.
TEST_F(WebRequestTest, ARefusedConnectionIsATransportError) {
    const std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/anything";
    WebRequest request = WebRequest::Get(url);
    Complete(request);

    EXPECT_NE(request.error().find("Couldn't connect"), std::string::npos) << request.error();
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_TRUE(request.text().empty());
    EXPECT_TRUE(log.Contains("Web request GET " + url + " failed", LogLevel::Warning));
}

TEST_F(WebRequestTest, AServerWhoseCertificateCannotBeVerifiedIsRefused) {
    SelfSignedCertificate certificate;
    httplib::SSLServer tls(certificate.certificate, certificate.key);
    tls.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("should not be read", "text/plain");
    });
    // Declared after the server it refers to, so it is destroyed first.
    authors_server::HttpListener listener(tls);
    const int port = listener.Listen("127.0.0.1", 0);
    ASSERT_GT(port, 0);

    WebRequest request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/");
    Complete(request);

    EXPECT_NE(request.error().find("SSL certificate problem"), std::string::npos) << request.error();
    // The handler would have answered with text, so an empty body shows that the request ended
    // before any reply was read.
    EXPECT_TRUE(request.text().empty());
}

TEST_F(WebRequestTest, AReplyReachesItsWaiterAtTheLatencyOrFailsAtTheTimeOutInSimulatedTime) {
    server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("here", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        response.set_content("late but there", "text/plain");
    });
    server.Get("/stall", Stall());
    Listen();

    struct Case {
        const char* path;
        int latencyMs;
        double timeout;
        // Each figure is the deciding time multiplied by 60: a latency of 500 ms is 30 frames, 100
        // ms is 6, and a time-out of 0.3 s is 18. With no latency the reply still takes one frame,
        // since a request is not answered in the frame that sends it.
        std::uint64_t framesToReply;  ///< from the frame the request left, at 60 frames a second
        bool timesOut;
    };
    const Case cases[] = {
        {"/quick", 0, 30.0, 1, false},
        {"/quick", 500, 30.0, 30, false},
        // The frame that finds the reply due waits for the server, however long the clock ran ahead.
        {"/slow", 100, 30.0, 6, false},
        // Due after its time-out: the reply, however quick, is too late.
        {"/quick", 500, 0.3, 18, true},
        // A server that never answers: the frame gives up once no reply could beat the time-out, and the
        // request fails at the time-out, not at the frame that gave up.
        {"/stall", 0, 0.2, 12, true},
        {"/stall", 100, 0.2, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.latencyMs) + " ms");
        engine().SetNetLatency(std::chrono::milliseconds(c.latencyMs));
        // The cases share one log, so a time-out warning from an earlier case could otherwise
        // satisfy the check below.
        log.Clear();
        Fetcher* fetcher = AddFetcher(Url(c.path));
        fetcher->timeout = c.timeout;
        Step(1);
        const std::uint64_t sent = fetcher->sentFrame;
        ASSERT_EQ(sent, Time::frameCount());

        // Stops one frame short to prove that the routine does not resume early. For a reply due
        // in one frame this takes no step at all.
        Step(static_cast<int>(c.framesToReply) - 1);
        EXPECT_FALSE(fetcher->resumed) << "resumed a frame early";
        Step(1);
        ASSERT_TRUE(fetcher->resumed);
        EXPECT_EQ(fetcher->resumedFrame, sent + c.framesToReply);
        if (c.timesOut) {
            const std::string expected = "Operation timed out after " +
                                         std::to_string(std::lround(c.timeout * 1000)) + " milliseconds";
            EXPECT_EQ(fetcher->error, expected);
            EXPECT_TRUE(
                log.Contains("Web request GET " + Url(c.path) + " failed: " + expected, LogLevel::Warning));
        } else {
            EXPECT_EQ(fetcher->error, "");
        }
        // Removes this case's object, so the next case starts with a single new fetcher.
        engine().Destroy(*fetcher->gameObject());
    }
}

TEST_F(WebRequestTest, AWindowHoldsAReplyForTheLatencyWithoutWaitingForIt) {
    server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("here", "text/plain");
    });
    Listen();
    // Switching the simulated clock off makes this engine behave like a windowed run, which must
    // not block on the network. The latency of 200 ms comes to 12 frames of game time.
    Engine windowed(
        EngineSettings{
            .assets = assetsDir(), .simulatedClock = false, .netLatency = std::chrono::milliseconds(200)},
        registry);
    windowed.Start<WebRequests>();
    WebRequest request = WebRequest::Get(Url("/quick"));
    request.Send();

    // The clock moves 1/60 s a frame; real time more, so the server has long answered.
    for (int frame = 1; frame < 12; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        windowed.Step(kFrame);
        ASSERT_FALSE(request.isDone()) << "frame " << frame << " is before the latency";
    }
    // From frame 12 on the reply may arrive. The bound of 300 lets a request that never finishes
    // fail the test instead of hanging it.
    for (int frame = 12; frame < 300 && !request.isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        windowed.Step(kFrame);
    }
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.text(), "here");
}

// The server needs 150 ms of real time, far longer than a headless step, so finishing on the very
// next frame shows that the step waited for the reply.
TEST_F(WebRequestTest, ARequestSentInOneFrameIsCompleteWhenTheNextFramePollsIt) {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        response.set_content("late but there", "text/plain");
    });
    Listen();
    Fetcher* fetcher = AddFetcher(Url("/slow"));

    Step(1);  // Start sends the request
    const std::uint64_t sent = Time::frameCount();
    Step(1);

    EXPECT_TRUE(fetcher->resumed);
    EXPECT_EQ(fetcher->resumedFrame, sent + 1);
    EXPECT_EQ(fetcher->error, "");
}

TEST_F(WebRequestTest, AWindowedRunNeverWaitsForAReply) {
    server.Get("/stall", Stall());
    Listen();
    Engine windowed(EngineSettings{.assets = assetsDir(), .simulatedClock = false}, registry);
    windowed.Start<WebRequests>();
    WebRequest request = WebRequest::Get(Url("/stall"));
    request.Send();

    // The handler holds its reply, so a step that waited for it would block here. All five return
    // and the request is still counted as in flight.
    for (int frame = 0; frame < 5; ++frame) windowed.Step(kFrame);

    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(windowed.Service<WebRequests>().InFlight(), 1u);
}

TEST_F(WebRequestTest, ARequestEndsWithTheObjectOrSceneOfItsRoutine) {
    struct Case {
        const char* name;
        // Ends the routine's owner in its own way; the request must be dropped alike after each of
        // them.
        std::function<void(GameObject&)> end;
    };
    const Case cases[] = {
        {"object destroyed", [this](GameObject& object) { engine().Destroy(object); }},
        {"object deactivated", [](GameObject& object) { object.SetActive(false); }},
        {"scene unloaded", [this](GameObject&) { LoadSceneText(R"({"objects": []})"); }},
    };
    server.Get("/stall", Stall());
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fetcher* fetcher = AddFetcher(Url("/stall"));
        Step(1);
        // Checked before the owner is ended, so the zero at the bottom means that this request was
        // dropped and not that it was never sent. A count of exactly one also shows that the
        // previous case left nothing behind.
        ASSERT_EQ(engine().Service<WebRequests>().InFlight(), 1u);

        log.Clear();
        c.end(*fetcher->gameObject());
        Step(1);

        // Aborted in the poll, before the frame could wait for a reply nobody will read.
        EXPECT_TRUE(log.Contains("aborted: the routine waiting for it stopped", LogLevel::Info));
        EXPECT_EQ(engine().Service<WebRequests>().InFlight(), 0u);
    }
}

TEST_F(WebRequestTest, TheEngineShuttingDownAbortsWhatIsInFlight) {
    server.Get("/stall", Stall());
    Listen();
    // Held by pointer so that the engine can be destroyed in the middle of the test while the
    // request object lives on.
    auto own =
        std::make_unique<Engine>(EngineSettings{.assets = assetsDir(), .simulatedClock = false}, registry);
    own->Start<WebRequests>();
    WebRequest request = WebRequest::Get(Url("/stall"));
    request.Send();
    own->Step(kFrame);  // connected, waiting for the reply

    // Destroying the engine has to settle the open request: the handle remains usable afterwards
    // and reports itself done, with the reason as its error.
    own.reset();

    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "aborted: the engine shut down");
}

TEST_F(WebRequestTest, ADownloadLandsWholeOrNotAtAll) {
    // One MiB, 1048576 bytes, so half is 524288, the two figures that the expected messages quote.
    const std::string payload(1 << 20, 'x');
    const std::size_t half = payload.size() / 2;
    server.Get("/whole", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(payload, "application/octet-stream");
    });
    server.Get("/cut", [&](const httplib::Request&, httplib::Response& response) {
        // Announces the full length and is then called for the data. The first call, at offset 0,
        // writes half; the second, at offset 524288, returns false and the connection drops.
        response.set_content_provider(payload.size(), "application/octet-stream",
                                      [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // Half the promised length, then the connection drops.
                                          if (offset >= half) return false;
                                          sink.write(payload.data(), half);
                                          return true;
                                      });
    });
    // Chunks carry the body's end themselves: a connection that drops before the last one cuts it too.
    const auto chunked = [&](bool finish) {
        // `finish` is a parameter of the enclosing lambda and is gone once that returns, so it is
        // copied into the handler. The payload and its half belong to the test and can be captured
        // by reference.
        return [&, finish](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [&, finish](std::size_t offset, httplib::DataSink& sink) {
                                                      // With `finish` set the calls come at offsets 0,
                                                      // 524288 and 1048576: two halves and then done(),
                                                      // which sends the last chunk. Without it the call at
                                                      // 524288 fails, so the body ends with no closing
                                                      // chunk.
                                                      if (offset >= payload.size()) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      if (offset > 0 && !finish) return false;
                                                      sink.write(payload.data() + offset, half);
                                                      return true;
                                                  });
        };
    };
    server.Get("/chunked", chunked(true));
    server.Get("/chunked-cut", chunked(false));
    server.Get("/gone", [](const httplib::Request&, httplib::Response& response) { response.status = 410; });
    Listen();
    const auto folder = dataDir() / "ads";
    std::filesystem::create_directories(folder);
    const auto target = folder / "video.webm";

    struct Case {
        const char* path;
        const char* error;  // empty: the file lands
    };
    for (const Case c : {Case{"/cut", "the reply ended after 524288 of the 1048576 bytes announced"},
                         Case{"/chunked-cut", "the reply ended after 524288 bytes, before its last chunk"},
                         Case{"/gone", "HTTP/1.1 410 Gone"}, Case{"/chunked", ""}, Case{"/whole", ""}}) {
        SCOPED_TRACE(c.path);
        // Clears the file of the previous case, so one found afterwards was written by this
        // request.
        std::filesystem::remove(target);
        WebRequest request = WebRequest::Get(Url(c.path));
        // The target has to be set before Complete, which sends the request.
        request.SetDownloadFile(target);
        Complete(request);

        const bool lands = std::string_view(c.error).empty();
        EXPECT_EQ(request.error(), c.error);
        // The folder is compared as a whole, so a failed download may leave neither the target nor
        // a partial file under another name.
        EXPECT_EQ(FolderNames(folder),
                  lands ? std::vector<std::string>{"video.webm"} : std::vector<std::string>{});
        if (lands) {
            EXPECT_EQ(ReadFile(target), payload);
        }
    }
}

// Both routes send 4000 bytes against a limit of 3000 and have to end in the same error with no
// text kept, whether the excess is announced or found on the way.
TEST_F(WebRequestTest, ABodyAboveTheLimitEndsTheRequest) {
    const std::string payload(4000, 'y');
    server.Get("/sized", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(payload, "text/plain");
    });
    // Without a length up front, the limit can only be noticed while the body arrives.
    server.Get("/chunked", [&](const httplib::Request&, httplib::Response& response) {
        // Sends 1000 bytes a call, so the limit is reached by the third piece and passed by the
        // fourth.
        response.set_chunked_content_provider("text/plain", [&](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= payload.size()) {
                sink.done();
                return true;
            }
            sink.write(payload.data() + offset, 1000);
            return true;
        });
    });
    Listen();

    for (const char* path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        WebRequest request = WebRequest::Get(Url(path));
        request.SetBodyLimit(3000);
        Complete(request);

        EXPECT_EQ(request.error(), "reply body larger than the limit of 3000 bytes");
        EXPECT_TRUE(request.text().empty());
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedFiveTimesAndOnlyToWebAddresses) {
    // Each hop redirects to a number one lower and 0 answers with text, so /hop/5 takes exactly
    // five redirects and /hop/6 would need a sixth.
    server.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const int left = std::stoi(request.matches[1]);
        if (left == 0) return response.set_content("arrived", "text/plain");
        response.set_redirect("/hop/" + std::to_string(left - 1));
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        // Sends the client from a web address to a local file; the request must end in an error
        // and hand back no text.
        response.set_redirect("file:///etc/passwd");
    });
    Listen();

    struct Case {
        const char* path;
        bool arrives;
    };
    for (const Case c : {Case{"/hop/5", true}, Case{"/hop/6", false}, Case{"/to-file", false}}) {
        SCOPED_TRACE(c.path);
        WebRequest request = WebRequest::Get(Url(c.path));
        Complete(request);

        EXPECT_EQ(request.error().empty(), c.arrives) << request.error();
        // A failed chain must not pass off a redirect's own body as the reply, so the text has to
        // be empty.
        EXPECT_EQ(request.text(), c.arrives ? "arrived" : "");
    }
}

// Letters, digits and the four signs * - . _ pass unchanged, and a space becomes a plus. Other
// bytes become % and two upper-case hex digits; encoding works on bytes, so é, two bytes in UTF-8,
// gives two escapes.
TEST(WebFormTest, EncodesEveryByteThatIsNotPlainText) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"Az09*-._", "Az09*-._"}, {"a b", "a+b"}, {"+&=%/?#", "%2B%26%3D%25%2F%3F%23"},
        {"é", "%C3%A9"},          {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WebForm::EncodeComponent(c.text), c.encoded) << c.text;
}

}  // namespace
