/*
 * Drives the mediation's consent step against an HTTP endpoint on the loopback address and checks
 * the stored answer, the dialogue and whether the mediation started. The fixture's constructor
 * puts up the server and points the region address at it. A test sets the reply and any stored
 * preference first, then calls RunConsent, which creates the mediation object and steps frames
 * until a region status is logged. After that the tests work the dialogue's toggles and buttons
 * directly. While the dialogue is up the time scale is 0.001; it is 1 again once the dialogue is
 * gone.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <optional>
#include <string>

#include "AdsFixture.h"
#include "HttpListener.h"
#include "ads/CV_PrivacyConsent.h"
#include "ads/ConsentDialogue.h"
#include "platform/input/InputSystem.h"
#include "platform/native/Screen.h"
#include "platform/native/UrlOpener.h"
#include "platform/net/ServerAddress.h"
#include "platform/net/WebRequests.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Canvas.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::Prefs;
using VantrelInteractive::Shared::Brands;
using VantrelInteractive::Shared::SharedUtils;

namespace {

/// The mediation object with its consent step, beside a region endpoint on 127.0.0.1 that answers
/// `reply` (or nothing listens at all).
class CV_PrivacyConsentTest : public ads_testing::AdsFixture {
protected:
    // The handler reads `reply` when a request arrives, so a test can change it after
    // construction. Port 0 lets the system pick a free port, which is why the region address is
    // taken from the listener after Listen.
    CV_PrivacyConsentTest() {
        engine().Start<platform::WebRequests>();
        server.set_keep_alive_max_count(1);
        server.Get("/region", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "application/json");
        });
        const int port = listener.Listen("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        platform::ServerAddress::SetRegion(listener.Address() + "/region");
    }

    /// Runs the consent step until the region's reply has been handled.
    Coinvale& RunConsent() {
        // Set `reply` and the preferences before calling this. The wait ends at the first status
        // line in the log, so a line left from an earlier run would end it at once. After 600
        // frames it gives up, and the caller's own checks then fail instead of the test hanging.
        Coinvale& coinvale = CreateCoinvale();
        coinvale.Init();
        for (int frame = 0; frame < 600 && !LinesWith("Region Status : ").size(); ++frame) Step(1);
        Step(1);
        return coinvale;
    }
    // Dereferences the instance and the component unchecked, so call it after RunConsent and
    // before the object is destroyed.
    CV_PrivacyConsent& privacy() const {
        return *Coinvale::Instance()->gameObject()->GetComponent<CV_PrivacyConsent>();
    }
    // The dialogue can be reached even where nobody is asked: the tests outside the EEA use it
    // without it being shown.
    ConsentDialogue& dialogue() const { return *privacy()._consent; }
    bool DialogueShown() const {
        return privacy().ConsentDialogue && privacy().ConsentDialogue->activeSelf();
    }

    // Members are destroyed in reverse order, so the listener goes before the server it was given,
    // and both go before `reply`, which the handler reads.
    std::string reply = R"({"is_request_in_eea_or_unknown": false})";
    httplib::Server server;
    authors_server::HttpListener listener{server};
};

}  // namespace

TEST_F(CV_PrivacyConsentTest, TheRegionDecidesWhetherToAskAndTheMediationStartsWhenNoOneIsAsked) {
    struct Case {
        const char* name;
        std::string reply;
        // ConsentGiven before the run; nullopt leaves the key absent, as on a first launch.
        std::optional<int> stored;
        const char* status;
        bool asked;
        // ConsentGiven after the run: 1 given, 0 refused, 2 while the question is still open.
        int consent;
        const char* wrong = nullptr;  ///< what the warning says is wrong with a reply it cannot read
    };
    // The rows with an unreadable reply start from a stored 0, so the 1 expected afterwards shows
    // that the run itself wrote it. In the "refused before" row the 0 has to survive, because a
    // readable "inside" reply respects an earlier answer and does not ask again.
    const Case cases[] = {
        {"outside", R"({"is_request_in_eea_or_unknown": false})", std::nullopt, "NotInEEA", false, 1},
        {"inside, first launch", R"({"is_request_in_eea_or_unknown": true})", std::nullopt, "InEEA", true, 2},
        {"inside, refused before", R"({"is_request_in_eea_or_unknown": true})", 0, "InEEA", false, 0},
        {"empty reply", "", 0, "Unknown", false, 1, "an empty body"},
        {"not JSON", "<html>busy</html>", 0, "Unknown", false, 1, "not valid JSON: "},
        {"not an object", "[true]", 0, "Unknown", false, 1, "expected a JSON object"},
        {"a text for the flag", R"({"is_request_in_eea_or_unknown": "yes"})", 0, "Unknown", false, 1,
         "field 'is_request_in_eea_or_unknown': expected true or false"},
        // Read as "outside" this would skip the question on a guess.
        {"another answer", R"({"error": "quota exceeded"})", 0, "Unknown", false, 1,
         "no \"is_request_in_eea_or_unknown\" key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply = c.reply;
        // The previous case left its own ConsentGiven behind, which would turn a first launch into
        // a repeated one.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("ConsentGiven", *c.stored);
        Coinvale& coinvale = RunConsent();
        EXPECT_EQ(LinesWith("Coinvale: Region Status : "),
                  std::vector<std::string>{std::string("Coinvale: Region Status : ") + c.status});
        EXPECT_EQ(DialogueShown(), c.asked);
        EXPECT_EQ(coinvale.IsInitialized, !c.asked) << "the mediation waits only for an answer it asks for";
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.asked ? 0.001f : 1.0f);
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(Prefs::GetInt("ConsentGiven", -1), c.consent);
        // The text stops after the opening bracket when no fault is expected, so a warning with
        // any reason at all would match it and fail the row.
        const std::string warning = "Web request GET " + listener.Address() +
                                    "/region: the reply is not what was expected (" +
                                    (c.wrong ? c.wrong : "");
        EXPECT_EQ(log.Contains(warning, platform::LogLevel::Warning), c.wrong != nullptr) << warning;
        if (c.wrong) {
            EXPECT_TRUE(log.Contains("); the region counts as Unknown", platform::LogLevel::Warning));
        }
        // The object goes and a frame passes before the next case creates its own. Clearing the
        // log matters as well: RunConsent waits for a status line and would otherwise stop on this
        // case's.
        platform::Object::Destroy(coinvale.gameObject());
        Step(1);
        log.Clear();
    }
}

TEST_F(CV_PrivacyConsentTest, WithoutANetworkConsentIsRecordedAsGivenAndTheMediationStarts) {
    listener.Stop();
    // A stored refusal makes the result visible: the failed request has to turn this 0 into 1.
    Prefs::SetInt("ConsentGiven", 0);
    Coinvale& coinvale = RunConsent();
    EXPECT_EQ(
        LinesWith("Coinvale: Region Status : Validate EEA region status via Google service error: ").size(),
        1u);
    EXPECT_EQ(Prefs::GetInt("ConsentGiven", -1), 1);
    EXPECT_TRUE(coinvale.IsInitialized);
    EXPECT_FALSE(DialogueShown());
}

TEST_F(CV_PrivacyConsentTest, InTheEEATheDialogueWaitsForThePolicyThenStoresTheAnswerAndStartsOnce) {
    reply = R"({"is_request_in_eea_or_unknown": true})";
    Coinvale& coinvale = RunConsent();
    ConsentDialogue& d = dialogue();
    EXPECT_EQ(d.PrivacyText->text, "I accept <color=#000080ff>Tundravox's</color> Privacy Policy.");
    EXPECT_EQ(d.ConsentText->text,
              "I consent to Tundravox's use of my data to optimize the services offered to me and to show me "
              "relevant ads.");
    EXPECT_TRUE(d.ConsentToggle->isOn());
    EXPECT_FALSE(d.PrivacyToggle->isOn()) << "the template leaves the policy unaccepted";
    // Inside the EEA both ways out stay locked until the policy toggle is on, so the player cannot
    // dismiss the question unanswered.
    EXPECT_FALSE(d.AcceptButton->interactable);
    EXPECT_FALSE(d.CloseButton->interactable);

    d.PrivacyToggle->SetIsOn(true);
    EXPECT_TRUE(d.AcceptButton->interactable);
    EXPECT_TRUE(d.CloseButton->interactable);
    // The consent toggle does not affect the buttons; its state at the moment of accepting is what
    // gets stored, here 0.
    d.ConsentToggle->SetIsOn(false);
    d.AcceptButton->onClick.Invoke();
    EXPECT_EQ(Prefs::GetInt("ConsentGiven", -1), 0);
    EXPECT_FALSE(SharedUtils::GDPRConsent());
    EXPECT_FALSE(DialogueShown());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(coinvale.IsInitialized);

    // Clears the first start's lines so that the check below can tell whether closing the reopened
    // dialogue starts the mediation a second time.
    log.Clear();
    coinvale.ShowConsentDialogue();
    EXPECT_TRUE(DialogueShown());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.001f);
    d.CloseButton->onClick.Invoke();
    EXPECT_FALSE(DialogueShown());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(LinesWith("Initializing Coinvale!").empty()) << "hiding again starts nothing";
    EXPECT_EQ(Prefs::GetInt("ConsentGiven", -1), 0) << "closing stores nothing";
}

// The dialogue is drawn over whatever screen is up; the back key must leave the dialogue as its close
// button would, never reach the screen under it.
TEST_F(CV_PrivacyConsentTest, TheBackKeyClosesTheDialogueOnlyWhenItsCloseIsAllowed) {
    reply = R"({"is_request_in_eea_or_unknown": true})";
    RunConsent();
    int screenBacks = 0;
    engine().CreateObject("Screen")->AddComponent<platform::BackKey>()->onBack.AddListener(
        [&screenBacks] { ++screenBacks; });
    // Press and release each get a frame of their own, so that every call counts as a new press.
    const auto pressBack = [this] {
        auto& input = engine().Service<platform::InputSystem>();
        input.Feed(platform::KeyEvent{platform::KeyCode::Escape, true});
        Step(1);
        input.Feed(platform::KeyEvent{platform::KeyCode::Escape, false});
        Step(1);
    };

    pressBack();
    EXPECT_TRUE(DialogueShown()) << "the policy is not accepted yet";
    dialogue().PrivacyToggle->SetIsOn(true);
    pressBack();
    EXPECT_FALSE(DialogueShown());
    // Covers both earlier presses: the one refused by the locked close button must not fall
    // through to the screen either.
    EXPECT_EQ(screenBacks, 0);
    pressBack();
    EXPECT_EQ(screenBacks, 1) << "with the dialogue gone the screen has the key again";
}

TEST_F(CV_PrivacyConsentTest, OutsideTheEEAThePolicyLocksOnlyTheAcceptButton) {
    RunConsent();
    ConsentDialogue& d = dialogue();
    // Switching on and then off guarantees a change of value whatever the toggle started at, and
    // it is the change to off that has to lock the button.
    d.PrivacyToggle->SetIsOn(true);
    d.PrivacyToggle->SetIsOn(false);
    EXPECT_FALSE(d.AcceptButton->interactable);
    EXPECT_TRUE(d.CloseButton->interactable);
}

TEST_F(CV_PrivacyConsentTest, ThePrivacyButtonOpensTheBrandsPageWhereItHasOne) {
    RunConsent();
    dialogue().PrivacyButton->onClick.Invoke();
    CVSettings::Instance().Brand = Brands::Ivorystep;
    dialogue().OpenPrivacyURL();
    CVSettings::Instance().Brand = Brands::Sorrelgrid;
    dialogue().OpenPrivacyURL();
    // Three openings leave two addresses: the brand set for the second call has no page, so that
    // call opens nothing.
    EXPECT_EQ(platform::UrlOpener::Recorded(),
              (std::vector<std::string>{"https://www.tundravox.com/privacy.html",
                                        "https://www.sorrelgrid.com/privacy.html"}));
}

TEST_F(CV_PrivacyConsentTest, APortraitScreenGetsThePortraitDialogue) {
    // Set before RunConsent, because the dialogue is already up by the time that returns.
    platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
    reply = R"({"is_request_in_eea_or_unknown": true})";
    RunConsent();
    ASSERT_TRUE(DialogueShown());
    EXPECT_EQ(privacy().ConsentDialogue->name(), "Consent-Dialogue");
    EXPECT_EQ(privacy().ConsentDialogue->GetComponent<platform::Canvas>()->referenceResolution,
              glm::vec2(720, 1280));
}
